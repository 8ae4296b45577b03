/*
 * Converts a printed report line to CSV with the configured delimiter and passes it to the CSV
 * hook, provided a CSV file is open and the hook is set.
 */
#include "arc_listing_csv.h"

#include "dbreports/csv/csv_line.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "polling/packs/tuning_file.h"
#include "shell/app_context.h"

namespace dbreports {

void WrRepLineCsv(shell::AppContext& ctx, const QString& line) {
  const auto& csv = ctx.Part<ReportCsvHooks>();
  if (!CsvOpen(csv) || !csv.WrCsvLine) return;
  csv.WrCsvLine(RepLineToCsv(line, ctx.Part<polling::TuningOptions>().CsvDelim));
}

}  // namespace dbreports
