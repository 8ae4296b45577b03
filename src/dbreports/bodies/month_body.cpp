/*
 * Prints one line per gas day built from hourly rows, then the totals. Each pass finds where the
 * next gas day starts, sums the rows up to there, and adds the result to PeriodSums; a change of
 * contract hour found on the way shifts the days that follow. DaySums and RowFlags belong to one
 * day, PeriodSums and PeriodFlags to the whole period.
 */
#include "bd_fields.h"
#include "contract_hour_bd.h"
#include "database/kinds.h"
#include "database/unit_conv.h"
#include "database/walk_rows.h"
#include "day_lines_body.h"
#include "day_lines_cells.h"
#include "dbreports/queries/archive_builders.h"
#include "reports/cor_report_state.h"
#include "reports/day_table.h"
#include "reports/gas_day.h"
#include "reports/report_state.h"
#include "reports/table_cells.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

// The hourly rows of the day's query added to the day's sums and marks.
void SumDayHours(shell::AppContext& ctx, BdNumbers& num, reports::CorReportState& s) {
  database::WalkRows(ctx, database::kind::nHour, [&] {
    if (!IsBdDate(ctx, num.Text(kHourSlot, 7))) return false;
    for (int pos = 9; pos <= 12; ++pos) s.DaySums[pos - 6] += num.Value(kHourSlot, pos);
    s.DaySums[7] += database::ConvPressToCurUnit(ctx, num.Text(kHourSlot, 22), float(num.Value(kHourSlot, 13)));
    s.DaySums[8] += num.Value(kHourSlot, 14);
    s.DaySums[12] += 1;
    // The same marks go into both sets, as RowFlags is cleared for the next day and PeriodFlags is
    // not.
    s.RowFlags = reports::FlagBits(num.Text(kHourSlot, 17), s.RowFlags);
    s.PeriodFlags = reports::FlagBits(num.Text(kHourSlot, 17), s.PeriodFlags);
    return false;
  });
}

}  // namespace

void PrBdMonthRep(shell::AppContext& ctx) {
  auto& r = ctx.Part<reports::ReportState>();
  if (r.RepStopFlag) return;
  if (!reports::SetTablePeriod(ctx)) return;
  ContrHourOfDayBD(ctx, ctx.shell.PeriodStart);
  const ContrHourRestore restore(ctx);
  reports::SetRepPeriodTexts(ctx);
  auto& s = ctx.Part<reports::CorReportState>();
  s.PeriodSums.fill(0);
  s.PeriodFlags = 0;
  double running = 0;
  const QString ident = BdIdent(ctx);
  BdNumbers num(ctx);
  int days = 0;
  for (QDateTime day = ctx.shell.PeriodStart; day <= ctx.shell.PeriodEnd && !r.RepStopFlag; day = day.addDays(1)) {
    if (++days % 11 == 0) shell::DelayMs(1);
    // Sets NextDayStart from the row of the current day; this precedes GasDayEnd and the query
    // that uses its result.
    ContrHourNextDayBD(ctx, day.addDays(1));
    const QDateTime dayEnd = reports::GasDayEnd(ctx);
    s.DaySums.fill(0);
    s.RowFlags = 0;
    if (SelHourRangeBD(ctx, ident, BdStamp(day), BdStamp(dayEnd))) {
      // Carries a new contract hour into the loop, after the query has used the old start: with
      // the hour changed from 9 to 10, 01.05 09:00 becomes 01.05 10:00, and the next pass begins
      // on 02.05 at 10:00.
      day = s.NextDayStart.addDays(-1);
      SumDayHours(ctx, num, s);
    }
    const double n = s.DaySums[12];
    if (n == 0) continue;
    for (int i = 3; i <= 6; ++i) s.PeriodSums[i] += s.DaySums[i];
    running += s.DaySums[4] + s.DaySums[6];
    // Each day counts alike, whatever its number of hours: averages of 2 from 24 rows and 4 from
    // one row give 3 for the period.
    s.PeriodSums[7] += s.DaySums[7] / n;
    s.PeriodSums[8] += s.DaySums[8] / n;
    s.PeriodSums[12] += 1;
    reports::WrTableRow(ctx, DateCell(shell::DateToText(ctx.shell, day.date())) + VolumeCells(ctx, s.DaySums, false) +
                                 WideCell(reports::VolText(ctx, s.DaySums[4] + s.DaySums[6])) +
                                 WideCell(reports::VolText(ctx, running)) + AverageCells(ctx, s.DaySums) +
                                 reports::FlagCols(s.RowFlags));
  }
  s.RepVolWork = s.PeriodSums[3];
  s.RepVolStd = s.PeriodSums[4];
  s.RepVolAlarm = s.PeriodSums[5];
  s.RepVolStdAlarm = s.PeriodSums[6];
  // The running total closes the daily standard volume column, being the sum of it; the running
  // column itself gets dashes.
  WrDayLinesTotal(ctx,
                  VolumeCells(ctx, s.PeriodSums, true) + WideCell(reports::VolText(ctx, running).remove(u' ')) +
                      WideCell(QStringLiteral("   ---")) + AverageCells(ctx, s.PeriodSums),
                  s.PeriodFlags);
}

}  // namespace dbreports
