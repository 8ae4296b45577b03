/*
 * Prints the daily table's rows for the period and a totals line. The loop asks for one date at a
 * time, and DayLine both formats the current row and adds it to the sums in CorReportState. The
 * totals line then goes one of two ways: a month is read from the monthly record, other periods
 * come from those sums. Heat energy joins in if EnergyOn allows it, and takes the running total's
 * column.
 */
#include "bd_fields.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/unit_conv.h"
#include "database/walk_rows.h"
#include "day_lines_body.h"
#include "day_lines_cells.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/queries/month_row.h"
#include "params/model_profile.h"
#include "reports/cor_report_state.h"
#include "reports/day_table.h"
#include "reports/gas_day.h"
#include "reports/print_ku_record.h"
#include "reports/report_stamp.h"
#include "reports/report_state.h"
#include "reports/table_cells.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/energy_units.h"
#include "shell/number_text.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

// Both the model's flag and the check box must be set; otherwise no energy query is made and the
// day lines show the running total.
bool EnergyOn(shell::AppContext& ctx) {
  return ctx.Part<params::ModelProfile>().Flag(2) && ctx.Part<R>().Checked(R::CheckBox_Es);
}

// The heat energy of the current row of an energy query in the unit in use.
double EnergyOf(shell::AppContext& ctx, BdNumbers& num, int slot) {
  return database::ConvHeatToCurUnit(ctx, num.Text(slot, 9), float(num.Value(slot, 10)));
}

// The line of the current daily row, its values added to the period.
QString DayLine(shell::AppContext& ctx, BdNumbers& num, bool energyOn, bool energyRow, double& running) {
  auto& s = ctx.Part<reports::CorReportState>();
  auto text = [&num](int pos) { return num.Text(kDaySlot, pos); };
  // Position 9 is added at [3], 10 at [4], 11 at [5] and 12 at [6].
  for (int pos = 9; pos <= 12; ++pos) s.PeriodSums[pos - 6] += num.Value(kDaySlot, pos);
  running += num.Value(kDaySlot, 10) + num.Value(kDaySlot, 12);
  s.PeriodSums[12] += 1;
  const double p = database::ConvPressToCurUnit(ctx, text(24), float(num.Value(kDaySlot, 13)));
  // Daily pressures are added up here and later divided by the number of rows in [12].
  s.PeriodSums[7] += p;
  s.PeriodSums[8] += num.Value(kDaySlot, 14);
  QString sixth;
  // Three cases share the column: the day's energy, dashes if energy is on but the day has no
  // energy row, and the running total if energy is off.
  if (energyOn && energyRow) {
    const double e = EnergyOf(ctx, num, kEdSlot);
    s.EnergySum += e;
    sixth = reports::VolText(ctx, e);
  } else {
    sixth = energyOn ? QStringLiteral("---") : reports::VolText(ctx, running);
  }
  // Overwritten by each row, so the last row's texts remain for the report.
  s.VmeterText = text(17);
  const QString total = text(27);
  // The first character is dropped, so "v125" becomes "125"; an empty text or "--" gives an empty
  // total.
  s.VstdTotalText = total.isEmpty() || total == QStringLiteral("--") ? QString() : total.mid(1);
  QString line = DateCell(text(7));
  for (int pos = 9; pos <= 12; ++pos) line += VolCell(text(pos));
  line += WideCell(reports::VolText(ctx, num.Value(kDaySlot, 10) + num.Value(kDaySlot, 12)));
  s.RowFlags = reports::FlagBits(text(18), 0);
  s.PeriodFlags = reports::FlagBits(text(18), s.PeriodFlags);
  return line + WideCell(sixth) + shell::CellLeft(shell::FloatToTextTrim(2, 3, p), 9) + shell::CellLeft(text(14), 7) +
         reports::FlagCols(s.RowFlags);
}

// The totals body from the corrector's monthly record; empty without it.
QString MonthRecordBody(shell::AppContext& ctx, BdNumbers& num, bool energyOn) {
  auto& s = ctx.Part<reports::CorReportState>();
  // Without a monthly record the body is empty, so the totals line shows only its label and the
  // marks of the days.
  if (!MonthRowExistsBD(ctx, ctx.Part<R>().Text(R::DatePickerBeg))) return {};
  // Asked for the whole period, and only after the monthly row is found.
  const bool energyRow = energyOn && SelEmRangeBD(ctx, BdIdent(ctx), s.RepPeriodBegText, s.RepPeriodEndText);
  if (!IsBdDate(ctx, num.Text(kMonSlot, 7))) return {};
  s.RepVolWork = num.Value(kMonSlot, 9);
  s.RepVolAlarm = num.Value(kMonSlot, 11);
  s.RepVolStd = num.Value(kMonSlot, 10);
  s.RepVolStdAlarm = num.Value(kMonSlot, 12);
  const auto noBlanks = [&ctx](double v) { return reports::VolText(ctx, v).remove(u' '); };
  QString body;
  for (double v : {s.RepVolWork, s.RepVolStd, s.RepVolAlarm, s.RepVolStdAlarm}) body += VolCell(noBlanks(v));
  body += WideCell(noBlanks(s.RepVolStd + s.RepVolStdAlarm));
  if (energyRow) {
    // The monthly energy replaces the sum built from the day lines; without its row that sum
    // stays.
    s.EnergySum = EnergyOf(ctx, num, kEmSlot);
    body += WideCell(reports::VolText(ctx, s.EnergySum));
  } else {
    body += WideCell(QStringLiteral("   ---"));
  }
  const double p = database::ConvPressToCurUnit(ctx, num.Text(kMonSlot, 24), float(num.Value(kMonSlot, 13)));
  return body + shell::CellLeft(shell::FloatToTextTrim(2, 3, p), 9) + shell::CellLeft(num.Text(kMonSlot, 14), 7);
}

// The volume sums are also stored as the report's totals; the averages divide by the daily rows
// counted, not by the days of the period.
QString PeriodSumsBody(shell::AppContext& ctx, bool energyOn, double running) {
  auto& s = ctx.Part<reports::CorReportState>();
  s.RepVolWork = s.PeriodSums[3];
  s.RepVolStd = s.PeriodSums[4];
  s.RepVolAlarm = s.PeriodSums[5];
  s.RepVolStdAlarm = s.PeriodSums[6];
  const QString energy = energyOn ? shell::FloatToTextTrim(9, shell::EnergyDecimals(ctx), s.EnergySum)
                                  : QStringLiteral("   ---");
  return VolumeCells(ctx, s.PeriodSums, false) + WideCell(reports::VolText(ctx, running)) + WideCell(energy) +
         AverageCells(ctx, s.PeriodSums);
}

}  // namespace

void PrBdPeriodRep(shell::AppContext& ctx) {
  if (!reports::SetTablePeriod(ctx)) return;
  reports::SetRepPeriodTexts(ctx);
  auto& s = ctx.Part<reports::CorReportState>();
  auto& r = ctx.Part<reports::ReportState>();
  s.PeriodSums.fill(0);
  s.PeriodFlags = 0;
  s.EnergySum = 0;
  double running = 0;
  const bool energyOn = EnergyOn(ctx);
  const QString ident = BdIdent(ctx);
  BdNumbers num(ctx);
  int days = 0;
  for (QDateTime day = ctx.shell.PeriodStart; day <= ctx.shell.PeriodEnd && !r.RepStopFlag; day = day.addDays(1)) {
    if (++days % 11 == 0) shell::DelayMs(1);
    s.RowFlags = 0;
    if (!SelDayOfDateBD(ctx, ident, shell::DateToText(ctx.shell, day.date()))) continue;
    // The energy window runs from the day's start stamp to 23 h 59 min later, so a 09:00 start
    // ends at 08:59 on the next date.
    const bool energyRow =
        energyOn && SelEdRangeBD(ctx, ident, BdStamp(day), BdStamp(day.addSecs(23 * 3600 + 59 * 60)));
    database::WalkRows(ctx, database::kind::nDay, [&] {
      if (IsBdDate(ctx, num.Text(kDaySlot, 7))) reports::WrTableRow(ctx, DayLine(ctx, num, energyOn, energyRow, running));
      return false;
    });
  }
  const bool month = reports::ChosenPeriod(ctx) == reports::PeriodKind::Month;
  // Just one body is built, as each may set the report's volume totals; the marks come from the
  // daily rows in either case.
  WrDayLinesTotal(ctx, month ? MonthRecordBody(ctx, num, energyOn) : PeriodSumsBody(ctx, energyOn, running), s.PeriodFlags);
}

}  // namespace dbreports
