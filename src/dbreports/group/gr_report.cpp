/*
 * Chooses which form of the group report to write from the window's settings; with neither form
 * chosen it writes nothing. Totals are not cleared here, and the group table adds to Per.
 */
#include "gr_report.h"

#include "gr_spec_csv.h"
#include "reports/print_ku_record.h"
#include "select_record.h"
#include "shell/app_context.h"

namespace dbreports {

void BuildGrReport(shell::AppContext& ctx) {
  using PK = reports::PrintKuRecord;
  const SelectBDRecord& rec = ctx.Part<SelectBDRecord>();
  if (rec.Checked(SelectBDRecord::rdAllTabl)) {
    if (!ctx.Part<PK>().Checked(PK::cbSpecTab)) {
      PrGrTabHead(ctx);
      PrGrTable(ctx);
    } else {
      CsvSpecHead(ctx);
      CsvSpecTable(ctx);
    }
  } else if (rec.Checked(SelectBDRecord::rdCorr)) {
    PrGrByCor(ctx);
  }
}

}  // namespace dbreports
