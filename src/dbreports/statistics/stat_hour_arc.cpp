/*
 * Builds the hourly statistics for a month or a free period, grouped by gas day. Once the period
 * is set and its records are sorted into days, two sets of sums run side by side: one restarts
 * with each day for the subtotal row, the other runs through the whole period for the cumulative
 * columns and the final totals. The meter also runs on across the days, from a start value by the
 * working volume of each record.
 */
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/statistics/stat_builders.h"
#include "dbreports/statistics/stat_gas_days.h"
#include "dbreports/statistics/stat_record.h"
#include "dbreports/statistics/stat_start_meter.h"
#include "reports/print_ku_record.h"
#include "reports/report_stamp.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/report_periods.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

// PeriodStart and PeriodEnd of the hourly statistics; false when they cannot be formed.
bool SetStatHourPeriod(shell::AppContext& ctx) {
  shell::State& s = ctx.shell;
  const R& rec = ctx.Part<R>();
  const QTime begTime = shell::TextToTime(s, rec.Text(R::TimePickerBeg));
  if (!begTime.isValid()) return false;
  if (reports::ChosenPeriod(ctx) == reports::PeriodKind::Month) {
    auto& r = ctx.Part<reports::ReportState>();
    if (!shell::SetMonthPeriod(ctx, r.RepDateBeg)) return false;
    // Taken before the hour is subtracted below, which can move the end to the previous date.
    r.RepDateEnd = shell::DateToText(s, s.PeriodEnd.date());
    s.PeriodStart = shell::ProgDateTime(s.PeriodStart.date(), begTime);
    // With a start time of 07:00 the last hour is 06:00 on the end date; with 00:00 it becomes
    // 23:00 of the day before.
    s.PeriodEnd = shell::ProgDateTime(s.PeriodEnd.date(), begTime).addSecs(-3600);
    return true;
  }
  const QDate from = shell::TextToDate(s, rec.Text(R::DatePickerBeg)), to = shell::TextToDate(s, rec.Text(R::DatePickerEnd));
  const QTime endTime = shell::TextToTime(s, rec.Text(R::TimePickerEnd));
  if (!from.isValid() || !to.isValid() || !endTime.isValid()) return false;
  s.PeriodStart = shell::ProgDateTime(from, begTime);
  s.PeriodEnd = shell::ProgDateTime(to, endTime);
  return true;
}

}  // namespace

// One selection of the whole period, its records handed to their gas days, does the work of a
// selection per gas day.
bool PrStatHourArc(shell::AppContext& ctx) {
  auto& r = ctx.Part<reports::ReportState>();
  shell::State& s = ctx.shell;
  if (r.RepStopFlag || !SetStatHourPeriod(ctx)) return false;
  if (!SelHourRangeBD(ctx, BdIdent(ctx), BdStamp(s.PeriodStart), BdStamp(s.PeriodEnd))) return false;
  BdNumbers num(ctx);
  QList<QList<StatRecord>> days = HourRecordsByGasDay(ctx, num);
  double meter = StatStartMeter(ctx);
  const StatLayout layout(ctx);
  const bool hourRows = r.PrintHourRows == 1;
  StatSums total;
  // A stop during the sorting above leaves this loop unentered, so nothing is counted and the
  // result is false.
  for (qsizetype d = 0; d < days.size() && !r.RepStopFlag; ++d) {
    // Lets a stop request come in; the day at hand is still printed, and the loop ends before the
    // next one.
    shell::DelayMs(0);
    StatSums daySums;
    for (StatRecord& rec : days[d]) {
      ReadStatValues(ctx, num, rec);
      daySums.Add(rec);
      total.Add(rec);
      meter += rec.Work();
      // The sums and the meter are brought up to date even when hour rows are off, since the
      // subtotals need them.
      if (hourRows) layout.WrRow(BuildStatHourRow(layout, rec, s.VolDecimals, meter, total.vstd, total.vwork), false);
    }
    // A gas day without valid records gets no subtotal row.
    if (daySums.count == 0) continue;
    StatCells cells = StatTotalCells(daySums, s.VolDecimals, meter);
    // The date on which the gas day starts: index 0 is the date of PeriodStart.
    cells[1] = shell::DateToText(s, s.PeriodStart.addDays(d).date());
    // Columns 12 and 13 hold the day's own volumes, while 14 and 15 show what has accumulated
    // since the start of the period.
    cells[14] = StatVolText(s.VolDecimals, total.vwork);
    cells[15] = StatVolText(s.VolDecimals, total.vstd);
    layout.WrRow(layout.Row(cells), true);
  }
  if (total.count == 0) return false;
  PrStatTotalCaption(ctx);
  layout.WrRow(layout.Row(StatTotalCells(total, s.VolDecimals, meter)), true);
  return true;
}

}  // namespace dbreports
