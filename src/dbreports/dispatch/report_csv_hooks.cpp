/*
 * Passes report lines and plain texts to the CSV writer behind the hooks, and drops them without a
 * message when no file is open or no writer is set.
 */
#include "report_csv_hooks.h"

#include "dbreports/csv/csv_line.h"
#include "polling/packs/tuning_file.h"
#include "shell/app_context.h"

namespace dbreports {

// The slot is tested before it is called, because calling an empty std::function throws.
bool CsvOpen(const ReportCsvHooks& hooks) { return hooks.RepCsvOpen && hooks.RepCsvOpen(); }

bool CsvTotalsOn(const ReportCsvHooks& hooks) {
  return CsvOpen(hooks) && hooks.RepCsvTotals && hooks.RepCsvTotals();
}

namespace {

QChar Delim(shell::AppContext& ctx) { return ctx.Part<polling::TuningOptions>().CsvDelim; }

}  // namespace

void WrCsvRepLine(shell::AppContext& ctx, const QString& line, bool totals) {
  const auto& csv = ctx.Part<ReportCsvHooks>();
  if (!(totals ? CsvTotalsOn(csv) : CsvOpen(csv)) || !csv.WrCsvLine) return;
  csv.WrCsvLine(RepLineToCsv(line, Delim(ctx)));
}

void WrCsvText(shell::AppContext& ctx, const QString& text) {
  const auto& csv = ctx.Part<ReportCsvHooks>();
  if (CsvOpen(csv) && csv.WrCsvLine) csv.WrCsvLine(CsvField(text, Delim(ctx)));
}

}  // namespace dbreports
