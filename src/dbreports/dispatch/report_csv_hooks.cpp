#include "report_csv_hooks.h"

namespace dbreports {

bool CsvOpen(const ReportCsvHooks& hooks) { return hooks.RepCsvOpen && hooks.RepCsvOpen(); }

}  // namespace dbreports
