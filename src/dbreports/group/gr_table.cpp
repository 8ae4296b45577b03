/*
 * Prints the group table, one row per time slot, followed by its totals. Each row first adds its
 * slot to the shared totals and then prints, and GrSlotRun calls for the day totals in between.
 * Per, PerMark and the day totals must be clear before the first row, because nothing here resets
 * them at the start.
 */
#include "dbreports/bodies/bd_fields.h"
#include "gr_lines.h"
#include "gr_marks.h"
#include "gr_report.h"
#include "gr_totals.h"
#include "gr_vol_cols.h"
#include "reports/print_ku_record.h"
#include "select_record.h"
#include "select_state.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using R = SelectBDRecord;
constexpr int kRunWorkCol = 14, kRunStdCol = 15;
const QString kDash = QStringLiteral("--");

// A totals line: the first two cells, the six sums, "--" for the running totals, the mark.
QString TotalLine(shell::AppContext& ctx, const QString& first, const GrVolSums& sums, quint8 mark) {
  return GrTabLine(GrTabCols(ctx), [&](int k) {
    if (k == 1) return first;
    if (k == kMarkCol) return MarkText(mark);
    const int v = GrVolIndex(k);
    // Columns 2, 14 and 15 have no volume index and get "--": a time or a running total means
    // nothing on a totals line.
    return v >= 0 ? GrVolText(sums[v]) : kDash;
  });
}

}  // namespace

void PrGrTabHead(shell::AppContext& ctx) { GrTabHead(ctx, GrTabCols(ctx)); }

void PrGrTable(shell::AppContext& ctx) {
  GrSlotRun(
      ctx, [&ctx](int row) { PrGrTabRow(ctx, row); },
      [&ctx](const QString& date) {
        PrGrTabDayTotal(ctx, date);
        // The next run of slots must start from zero. Per and PerMark stay, as they feed the
        // running columns and the last line.
        ClearGrTotDay(ctx);
      });
  PrGrTabPerTotal(ctx);
}

void PrGrTabRow(shell::AppContext& ctx, int row) {
  R& rec = ctx.Part<R>();
  GrReportTotals& t = ctx.Part<GrReportTotals>();
  const shell::GridModel& grid = rec.sgSelArc();
  const bool hourly = ctx.Part<SelectState>().SelArcKind == 0;
  if (row < rec.SlotSums.size())
    for (int i = 0; i < kGrVolCount; ++i) {
      // Added before the line is built, so the running columns include this slot: with "Vраб+авр"
      // sums of 5.0 and 7.0, column 14 shows 5.0 and then 12.0.
      t.Per[i] += rec.SlotSums[row][i];
      if (hourly) t.Day[i] += rec.SlotSums[row][i];
    }
  const quint8 bits = MarkBits(DashToZero(grid.Cell(kSlotMarkCol, row)));
  t.DayMark |= bits;
  t.PerMark |= bits;
  const QList<int> cols = GrTabCols(ctx);
  GrOutCsv(ctx, GrTabLine(cols, [&](int k) {
             // The two running columns have to be caught before the grid lookup, since sgSelArc
             // has no cell for them and GrSlotCol would give -1.
             if (k == kRunWorkCol) return GrVolText(t.Per[4]);
             if (k == kRunStdCol) return GrVolText(t.Per[5]);
             return grid.Cell(GrSlotCol(k), row);
           }));
  GrOut(ctx, GrTabRule(cols));
}

void PrGrTabDayTotal(shell::AppContext& ctx, const QString& date) {
  const GrReportTotals& t = ctx.Part<GrReportTotals>();
  GrOutTotal(ctx, TotalLine(ctx, date, t.Day, t.DayMark));
  GrOut(ctx, GrTabRule(GrTabCols(ctx)));
}

void PrGrTabPerTotal(shell::AppContext& ctx) {
  const GrReportTotals& t = ctx.Part<GrReportTotals>();
  const quint8 lang = BdLangRep(ctx);
  // Language 3 leaves the first cell blank; any value other than 1 and 3 gets the Russian caption.
  const QString caption = lang == 1 ? QStringLiteral("підсумок") : lang == 3 ? QString() : QStringLiteral("итог");
  GrOutTotal(ctx, TotalLine(ctx, caption, t.Per, t.PerMark));
  GrOut(ctx, GrTabRule(GrTabCols(ctx)));
}

}  // namespace dbreports
