#include "report_csv_hooks.h"

namespace dbreports {

bool CsvOpen(const ReportCsvHooks& hooks) { return hooks.RepCsvOpen && hooks.RepCsvOpen(); }

bool CsvTotalsOn(const ReportCsvHooks& hooks) {
  return CsvOpen(hooks) && hooks.RepCsvTotals && hooks.RepCsvTotals();
}

}  // namespace dbreports
