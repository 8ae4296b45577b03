/*
 * Builds and writes the table lines shared by the group table, the breakdown and the summary
 * table. A list of statistics column numbers drives both the line and the rule, so callers must
 * pass the same list to both to keep them aligned. GrSlotRun walks the time slots and decides when
 * a day total is due, leaving the sums to its callbacks.
 */
#include "gr_lines.h"

#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/statistics/stat_columns.h"
#include "reports/report_run.h"
#include "select_record.h"
#include "select_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

QList<int> ChosenOf(shell::AppContext& ctx, std::initializer_list<int> ks) {
  QList<int> cols;
  for (int k : ks)
    if (IsStatColOn(ctx, k)) cols << k;
  return cols;
}

}  // namespace

QList<int> GrTabCols(shell::AppContext& ctx) {
  QList<int> cols = ChosenOf(ctx, {1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16});
  // Column 2 is the time, which a daily slot does not need.
  if (ctx.Part<SelectState>().SelArcKind != 0) cols.removeAll(2);
  return cols;
}

QList<int> GrCorCols(shell::AppContext& ctx) { return ChosenOf(ctx, {3, 4, 5, 6, 12, 13, 16}); }

QString GrTabLine(const QList<int>& cols, const std::function<QString(int k)>& cell) {
  // A cell longer than its width is kept whole and pushes the later bars right, past the end of
  // the rule.
  QString line = QStringLiteral("|");
  for (int k : cols) line += cell(k).leftJustified(kStatColumns[k].width) + u'|';
  return line;
}

QString GrTabRule(const QList<int>& cols) {
  // The 1 is the opening bar: columns of widths 10 and 9 give 1 + 11 + 10 = 22 dashes.
  int width = 1;
  for (int k : cols) width += kStatColumns[k].width + 1;
  return shell::Dashes(width);
}

QString GrVolText(double v) { return shell::FloatToTextTrim(9, 1, v); }

void GrOut(shell::AppContext& ctx, const QString& line) { reports::WrRepLine(ctx, line); }

void GrOutCsv(shell::AppContext& ctx, const QString& line) {
  GrOut(ctx, line);
  WrCsvRepLine(ctx, line);
}

void GrOutTotal(shell::AppContext& ctx, const QString& line) {
  GrOut(ctx, line);
  WrCsvRepLine(ctx, line, true);
}

void GrSlotRun(shell::AppContext& ctx, const std::function<void(int row)>& row,
               const std::function<void(const QString& date)>& dayTotal) {
  constexpr int kHoursOfDay = 24;
  SelectBDRecord& rec = ctx.Part<SelectBDRecord>();
  const shell::GridModel& grid = rec.sgSelArc();
  const bool dayTotals = ctx.Part<SelectState>().SelArcKind == 0 && rec.Checked(SelectBDRecord::chSumDay);
  int n = 0;
  QString day;
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (n == 0) day = grid.Cell(0, r);
    row(r);
    rec.StepValue(SelectBDRecord::stepGauge, rec.GaugeMax);
    // Counts slots, not calendar days: 50 slots give totals after the 24th and 48th, and the last
    // 2 get theirs after the loop. A run starting at 10:00 therefore crosses midnight under its
    // first date. The row callback comes first so the total includes this slot.
    if (dayTotals && ++n == kHoursOfDay) {
      dayTotal(day);
      n = 0;
    }
  }
  if (dayTotals && n > 0) dayTotal(day);
}

void GrTabHead(shell::AppContext& ctx, const QList<int>& cols) {
  const QString rule = GrTabRule(cols);
  GrOut(ctx, rule);
  GrOutCsv(ctx, GrTabLine(cols, [](int k) { return StatColTitle(k); }));
  GrOut(ctx, rule);
}

}  // namespace dbreports
