/*
 * Prints the hours of one gas day and then its totals. PrBdHourRows settles the period, queries
 * each hour by itself, and leaves sums and marks in CorReportState; PrBdDayTotals must run after
 * it, since it reads DaySums, DayFlags and the period text from there. In DaySums, [3] to [6] hold
 * the volumes, [7] pressure, [8] temperature and [12] the number of rows.
 */
#include "day_body.h"

#include "bd_fields.h"
#include "contract_hour_bd.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "database/unit_conv.h"
#include "database/walk_rows.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/queries/report_period.h"
#include "reports/cor_report_state.h"
#include "reports/gas_day.h"
#include "reports/report_state.h"
#include "reports/report_stamp.h"
#include "reports/table_cells.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/number_text.h"
#include "shell/report_periods.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

namespace kind = database::kind;
constexpr int kCell = 10;

QString Cell(const QString& text) { return shell::CellLeft(text, kCell); }

// One hourly row of the query: its line, and its values added to the day's sums.
QString HourLine(shell::AppContext& ctx, BdNumbers& num, reports::CorReportState& s) {
  auto text = [&num](int pos) { return num.Text(kHourSlot, pos); };
  const double p = database::ConvPressToCurUnit(ctx, text(22), float(num.Value(kHourSlot, 13)));
  QString line = Cell(text(7)) + shell::CellLeft(shell::NormTimeTextHHMM(ctx, text(8)), 6);
  for (int pos = 9; pos <= 12; ++pos) {
    line += Cell(text(pos));
    // Positions 9 to 12 go to DaySums[3] to [6], since 9 - 6 = 3.
    s.DaySums[pos - 6] += num.Value(kHourSlot, pos);
  }
  // The converted pressure is summed, not the stored number, so the average comes out in the same
  // unit as the printed cells.
  s.DaySums[7] += p;
  for (int pos = 14; pos <= 16; ++pos) s.DaySums[pos - 6] += num.Value(kHourSlot, pos);
  line += Cell(shell::FloatToTextTrim(2, 3, p)) + Cell(text(14)) + Cell(text(16));
  // Starting from 0 keeps the marks of this row apart; the walk collects those of the whole day in
  // DayFlags.
  s.RowFlags = reports::FlagBits(text(17), 0);
  s.DaySums[12] += 1;
  return line + reports::FlagCols(s.RowFlags);
}

}  // namespace

void PrBdHourRows(shell::AppContext& ctx) {
  auto& s = ctx.Part<reports::CorReportState>();
  auto& r = ctx.Part<reports::ReportState>();
  // Cleared before the period check, so an early return leaves zeros for the totals and not the
  // sums of an earlier run.
  s.DayFlags = 0;
  s.DaySums.fill(0);
  if (!shell::SetGasDayPeriod(ctx, r.RepDateBeg)) return;
  r.RepDateEnd = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
  ContrHourOfDayBD(ctx, ctx.shell.PeriodStart);
  // Declared once the edit text is saved; from here on each way out puts it back.
  const ContrHourRestore restore(ctx);
  // Reads the row of the gas day itself, being the day before the next start, and sets
  // NextDayStart before GasDayEnd is called.
  ContrHourNextDayBD(ctx, ctx.shell.PeriodStart.addDays(1));
  ctx.shell.PeriodEnd = reports::GasDayEnd(ctx);
  reports::SetRepPeriodTexts(ctx);
  const QString ident = BdIdent(ctx);
  // The whole range is tried first, so a day without rows ends here and runs no query per hour.
  if (!SelHourRangeBD(ctx, ident, s.RepPeriodBegText, s.RepPeriodEndText)) return;
  s.DaySums.fill(0);
  BdNumbers num(ctx);
  int hours = 0;
  for (QDateTime hour = ctx.shell.PeriodStart; hour <= ctx.shell.PeriodEnd && !r.RepStopFlag;
       hour = hour.addSecs(3600)) {
    if (++hours % 11 == 0) shell::DelayMs(1);
    s.RowFlags = 0;
    // The window ends 59 minutes on, so 09:00 takes rows up to 09:59 and leaves 10:00 to the next
    // pass.
    SelHourRangeBD(ctx, ident, BdStamp(hour), BdStamp(hour.addSecs(59 * 60)));
    database::WalkRows(ctx, kind::nHour, [&] {
      if (!IsBdDate(ctx, num.Text(kHourSlot, 7))) return false;
      reports::WrTableRow(ctx, HourLine(ctx, num, s));
      s.DayFlags = reports::FlagBits(num.Text(kHourSlot, 17), s.DayFlags);
      return false;
    });
  }
}

void PrBdDayTotals(shell::AppContext& ctx) {
  auto& s = ctx.Part<reports::CorReportState>();
  QString line;
  if (TotalsFromHours(ctx)) {
    s.RepVolWork = s.DaySums[3];
    s.RepVolStd = s.DaySums[4];
    s.RepVolAlarm = s.DaySums[5];
    s.RepVolStdAlarm = s.DaySums[6];
    for (int i = 3; i <= 6; ++i) line += Cell(reports::VolText(ctx, s.DaySums[i]));
    const double n = s.DaySums[12];
    // Averages divide by the rows counted, not by 24; this test keeps an empty day from dividing
    // by zero.
    if (n == 0) {
      for (int i = 0; i < 4; ++i) line += Cell(reports::kInvalidCell);
    } else {
      line += Cell(reports::PressAvgText(ctx, s.DaySums[7] / n)) + Cell(reports::TempAvgText(s.DaySums[8] / n)) +
              Cell(shell::FloatToText95(s.DaySums[10] / n));
    }
  } else if (SelDayOfDateBD(ctx, BdIdent(ctx), s.RepPeriodBegText.left(10))) {
    // If the date has several daily rows, the last one gives the totals.
    database::NavLast_nDay(ctx);
    BdNumbers num(ctx);
    auto text = [&num](int pos) { return num.Text(kDaySlot, pos); };
    if (IsBdDate(ctx, text(7))) {
      s.RepVolWork = num.Value(kDaySlot, 9);
      s.RepVolAlarm = num.Value(kDaySlot, 11);
      s.RepVolStd = num.Value(kDaySlot, 10);
      s.RepVolStdAlarm = num.Value(kDaySlot, 12);
      for (double v : {s.RepVolWork, s.RepVolStd, s.RepVolAlarm, s.RepVolStdAlarm})
        line += Cell(reports::VolText(ctx, v));
      const double p = database::ConvPressToCurUnit(ctx, text(24), float(num.Value(kDaySlot, 13)));
      line += Cell(shell::FloatToTextTrim(2, 3, p)) + Cell(text(14)) + Cell(text(16));
    }
  }
  const QString label = reports::RepText(ctx, "| Того за добу :  ", "|Итого за сутки:  ", "|Total per day :  ");
  reports::WrTableRow(ctx, label + line + reports::FlagCols(s.DayFlags));
}

}  // namespace dbreports
