/*
 * Writes the summary table straight to the CSV output, one field per corrector and a last one for
 * the group. Each slot row adds to the day and period sums before its line is written, and
 * GrSlotRun calls for the day totals. Index 0 of the sums is the group and 1 to kSpecPages are the
 * corrector pages.
 */
#include "gr_spec_csv.h"

#include <QStringList>

#include "dbreports/dispatch/report_csv_hooks.h"
#include "gr_lines.h"
#include "gr_totals.h"
#include "reports/table_cells.h"
#include "select_record.h"
#include "select_state.h"
#include "shell/app_context.h"
#include "spec_cells.h"

namespace dbreports {
namespace {

using R = SelectBDRecord;
const QString kDash = QStringLiteral("--");
constexpr int kStdSumCol = 7;  // "Vстд.+ст.внш" of sgSelArc and the pages
constexpr int kStdSum = kGrVolCount - 1;

QString OrDash(const QString& cell) { return cell.isEmpty() || cell == kDash ? kDash : cell; }

int Correctors(shell::AppContext& ctx) { return ctx.Part<SelectState>().GrCorCount; }

void ToCsv(shell::AppContext& ctx, const QStringList& fields, bool total) {
  WrCsvRepLine(ctx, fields.join(u'|') + u'|', total);
}

// The corrector fields of a totals line from the sums of the pages, then the group's.
QStringList SumFields(shell::AppContext& ctx, const std::array<GrVolSums, kSpecPages + 1>& sums) {
  QStringList fields;
  // The test also guards the array, which ends at kSpecPages. With 12 correctors and 10 pages, the
  // line has ten sums, two "--" and then the group's sum.
  for (int k = 1; k <= Correctors(ctx); ++k) fields << (k <= kSpecPages ? GrVolText(sums[k][kStdSum]) : kDash);
  return fields << GrVolText(sums[0][kStdSum]);
}

}  // namespace

void CsvSpecHead(shell::AppContext& ctx) {
  const shell::GridModel& cor = ctx.Part<R>().sgSelCor();
  QStringList fields = {QStringLiteral("дата"), QStringLiteral("время")};
  for (int k = 1; k <= Correctors(ctx); ++k) fields << cor.Cell(5, k);
  ToCsv(ctx, fields << QStringLiteral("итого по группе"), false);
}

void CsvSpecTable(shell::AppContext& ctx) {
  GrReportTotals& t = ctx.Part<GrReportTotals>();
  // Both sets are cleared here, so a repeated run starts from zero whatever the other report
  // totals hold.
  t.SpecDay = {};
  t.SpecPer = {};
  GrSlotRun(
      ctx, [&ctx](int row) { CsvSpecRow(ctx, row); },
      [&ctx, &t](const QString& date) {
        CsvSpecDayTotal(ctx, date);
        // Cleared only after the line is written; SpecPer keeps adding to the end of the table.
        t.SpecDay = {};
      });
  CsvSpecPerTotal(ctx);
}

void CsvSpecRow(shell::AppContext& ctx, int row) {
  R& rec = ctx.Part<R>();
  GrReportTotals& t = ctx.Part<GrReportTotals>();
  // The group is added from the unrounded sums, not from the grid's one-decimal text. A row beyond
  // SlotSums counts as zeros.
  const GrVolSums group = row < rec.SlotSums.size() ? rec.SlotSums[row] : GrVolSums{};
  for (int i = 0; i < kGrVolCount; ++i) {
    t.SpecDay[0][i] += group[i];
    t.SpecPer[0][i] += group[i];
  }
  // Correctors beyond the last page add nothing to the page sums, but their volumes are still in
  // the group sums, so the group's total can exceed the sum of the corrector fields shown.
  for (int page = 1; page <= qMin(Correctors(ctx), kSpecPages); ++page)
    for (int i = 0; i < kGrVolCount; ++i) {
      // Cells 2 to 7 of a page hold the six volumes in the same order as the sums, so i = 5 reads
      // kStdSumCol.
      const double v = reports::CellValue(ctx, GetSpecCell(ctx, page, 2 + i, row));
      t.SpecDay[page][i] += v;
      t.SpecPer[page][i] += v;
    }
  const shell::GridModel& grid = rec.sgSelArc();
  QStringList fields = {OrDash(grid.Cell(0, row)), OrDash(grid.Cell(1, row))};
  for (int k = 1; k <= Correctors(ctx); ++k)
    fields << (k <= kSpecPages ? OrDash(GetSpecCell(ctx, k, kStdSumCol, row)) : kDash);
  ToCsv(ctx, fields << grid.Cell(kStdSumCol, row), false);
}

void CsvSpecDayTotal(shell::AppContext& ctx, const QString& date) {
  QStringList fields;
  if (!date.isEmpty() && date != kDash) fields << date << kDash;
  ToCsv(ctx, fields + SumFields(ctx, ctx.Part<GrReportTotals>().SpecDay), true);
}

void CsvSpecPerTotal(shell::AppContext& ctx) {
  const QStringList fields = {QStringLiteral("итого за период"), kDash};
  ToCsv(ctx, fields + SumFields(ctx, ctx.Part<GrReportTotals>().SpecPer), true);
}

}  // namespace dbreports
