/*
 * Prints the hourly table of one gas day: the header, a line for each hourly record and a total
 * line. PrHourTabRows has to run before PrHourTabTotal, because it clears and then fills DaySums
 * and DayFlags in CorReportState, and the total line draws on them. ProgEdition picks the columns
 * in both the hour lines and the total. PrHourTabRows also moves PeriodStart and PeriodEnd in
 * ctx.shell to the contract hours found in the daily grid.
 */
#include "hour_table.h"

#include <vector>

#include "cor_report_state.h"
#include "gas_day.h"
#include "page_geom.h"
#include "params/correct_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/report_periods.h"
#include "shell/report_pieces.h"
#include "table_cells.h"

namespace reports {
namespace {

constexpr int kMaxDayRows = 54;
constexpr int kFlagCol = 11, kComprCol = 9;

QString Cell(const QString& text, int width) { return shell::CellLeft(text, width); }

struct HourRow {
  QDateTime stamp;
  QStringList cells;  // grid columns 1 .. ColCount - 1 at indexes 1 ..
};

// DaySums is indexed by grid column, except slot 12, which counts the rows that go into the
// averages. Volumes (3 to 6) are added for every row passed in, but columns 7, 8 and 10 only when
// the coefficient cell is valid. With three rows, one of them invalid, the volumes cover three
// rows and the averages are divided by 2.
void AddToDay(shell::AppContext& ctx, const HourRow& r, CorReportState& s) {
  for (int col = 3; col <= 6; ++col) s.DaySums[col] += CellValue(ctx, r.cells.value(col));
  if (r.cells.value(kComprCol) == kInvalidCell) return;
  s.DaySums[12] += 1;
  for (int col : {7, 8, 10}) s.DaySums[col] += CellValue(ctx, r.cells.value(col));
}

// Builds the line and also adds the row to the day's sums, so it must be called once for each
// printed row. Editions 5 and 6 return before AddToDay: in them only slots 3 and 4 grow, and
// DaySums[12] and DayFlags stay at zero.
QString HourLine(shell::AppContext& ctx, const HourRow& h, CorReportState& s) {
  // value() gives an empty string for an index past the end, so a grid with fewer columns causes
  // no out-of-range access.
  auto cell = [&h](int col) { return h.cells.value(col); };
  QString line = Cell(cell(1), 10) + Cell(cell(2), 6);
  const quint8 flags = FlagBits(cell(kFlagCol), 0);
  switch (ctx.shell.ProgEdition) {
    case 5:
    case 6:
      s.DaySums[3] += CellValue(ctx, cell(3));
      s.DaySums[4] += CellValue(ctx, cell(4));
      if (ctx.shell.ProgEdition == 6) return line + Cell(cell(5), 18) + QStringLiteral("|");
      return line + Cell(cell(3), 10) + Cell(cell(4), 10) +
             Cell(VolText(ctx, CellValue(ctx, cell(3)) + CellValue(ctx, cell(4))), 10) + QStringLiteral("|");
    case 3: {
      const int alarmCol = AlarmVolCol(ctx);
      line += Cell(cell(3), 10) + Cell(cell(alarmCol), 10) +
              Cell(VolText(ctx, CellValue(ctx, cell(3)) + CellValue(ctx, cell(alarmCol))), 10);
      break;
    }
    default:
      for (int col : {3, 4, 5, 6, 7, 8, 10}) line += Cell(cell(col), 10);
      break;
  }
  AddToDay(ctx, h, s);
  // The bits are joined with OR, so a flag raised in a single hour shows in the day total.
  s.DayFlags |= flags;
  return line + FlagCols(flags);
}

// The day total of editions 3 and 5: working volume, alarm working volume and their sum.
QString ShortTotal(shell::AppContext& ctx, double work, double alarm) {
  return Cell(VolText(ctx, work), 10) + Cell(VolText(ctx, alarm), 10) + Cell(VolText(ctx, work + alarm), 10);
}

// The computed day total outside editions 3 and 5: the four volumes and the averages.
QString FullTotal(shell::AppContext& ctx, const std::array<double, 13>& sums, double n) {
  QString values;
  for (int col = 3; col <= 6; ++col) values += Cell(VolText(ctx, sums[col]), 10);
  // Guards the divisions below when no row had a valid coefficient. The volumes are printed all
  // the same, as they are summed without regard to it.
  if (n == 0) return values + Cell(kInvalidCell, 10) + Cell(kInvalidCell, 10) + Cell(kInvalidCell, 10);
  return values + Cell(PressAvgText(ctx, sums[7] / n), 10) + Cell(TempAvgText(sums[8] / n), 10) +
         Cell(shell::FloatToText95(sums[10] / n), 10);
}

}  // namespace

void PrHourTabHead(shell::AppContext& ctx) {
  auto T = [&ctx](const char* ua, const char* ru, const char* en) { return RepText(ctx, ua, ru, en); };
  // leftJustified pads to 10 characters but does not cut, so a longer unit caption would push the
  // following bars out of line.
  const QString stdUnit = StdVolUnitCaption(ctx).leftJustified(10);
  const QString volUnit = T("м.куб", "м.куб", "m.cube").leftJustified(10);
  WrRepLine(ctx, T("                             Погодинні  дані", "                             Почасовые данные",
                   "                             Hourly data"));
  WrRepLine(ctx, QString());
  WrRepLine(ctx, shell::Dashes(100));
  WrRepLine(ctx,
            T("| Дата     |Поча- |Об’єм газу раб.      |Об’єм газу авр.      |    Середнє значення            | | |",
              "| Дата     |Нача- |Объем газа раб.      |Объем газа авр.      |     Среднее значение           | | |",
              "| Date     |Start |Gas volume working   |Error gas volume     |     Average value              | | |"));
  WrRepLine(
      ctx, QStringLiteral(
               "|          |      |---------------------|---------------------|--------------------------------| | |"));
  WrRepLine(ctx,
            T("|          |ток   |при       |при       |при       |при       |тиску     |тем-ри    |к-та      |И|В|",
              "|          |ло    |при       |при       |при       |при       |давления  |тем-ри    |к-та      |И|В|",
              "|          |      |at        |at        |at        |at        |pressure  |temp-re   |coeff .   |И|В|"));
  WrRepLine(ctx,
            T("|          |      |р.у.      |ст.у.     |р.у.      |ст.у.     |(абс)     |град.С    |привед.   | | |",
              "|          |      |р.у.      |ст.у.     |р.у.      |ст.у.     |(абс)     |град.С    |привед.   | | |",
              "|          |      |w.c.      |st.c.     |w.c.      |st.c      |(abs)     |deg.С     |reduct.   | | |"));
  WrRepLine(ctx, QStringLiteral("|          |      |") + volUnit + QStringLiteral("|") + stdUnit + QStringLiteral("|") +
                     volUnit + QStringLiteral("|") + stdUnit + QStringLiteral("|") +
                     PressUnitCaption(ctx).leftJustified(10) + QStringLiteral("|          |          | | |"));
  WrRepLine(ctx, shell::Dashes(99));
}

void PrHourTabRows(shell::AppContext& ctx) {
  auto& s = ctx.Part<CorReportState>();
  ReportState& r = ctx.Part<ReportState>();
  // Cleared ahead of the early returns, so a day without rows does not carry over the sums and
  // flags of the day printed before it.
  s.DayFlags = 0;
  s.DaySums.fill(0);
  if (!shell::SetGasDayPeriod(ctx, r.RepDateBeg)) return;
  r.RepDateEnd = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
  const auto& grid = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid6"));
  std::vector<HourRow> rows;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(1, row));
    const QTime time = shell::TextToTime(ctx.shell, grid.Cell(2, row));
    if (!date.isValid() || !time.isValid()) continue;
    const QDateTime stamp(date, time);
    if (stamp < ctx.shell.PeriodStart || stamp > ctx.shell.PeriodEnd) continue;
    // The 55th matching row ends the function with a message and no printed lines. MaskEdit3 has
    // not been changed at this point, so there is nothing to restore.
    if (int(rows.size()) == kMaxDayRows) {
      ctx.ui().Message(QStringLiteral(u"Превышено кол-во строк за сутки в часовом архиве !!!!"),
                       shell::UiPort::Icon::Error);
      return;
    }
    // The one empty string takes index 0, so grid column 1 lands at cells[1] and column numbers
    // serve as indexes.
    HourRow h{stamp, {QString()}};
    for (int col = 1; col < grid.ColCount(); ++col) h.cells << grid.Cell(col, row).left(32);
    rows.push_back(std::move(h));
  }
  if (rows.empty()) return;
  const ContractHours hours(ctx);
  // The order matters: this call may move PeriodStart, the next one starts from the moved value
  // plus a day, and GasDayEnd reads the NextDayStart it leaves. With 9 recorded for the day before
  // and 7 for the day itself, the day runs from 09:00 to 06:59 on the next date.
  GasDayStartFromArc(ctx, hours, ctx.shell.PeriodStart);
  NextGasDayStart(ctx, hours, ctx.shell.PeriodStart.addDays(1));
  ctx.shell.PeriodEnd = GasDayEnd(ctx);
  SetRepPeriodTexts(ctx);
  // Going hour by hour puts the lines in time order by hour whatever the order of the grid;
  // records within one hour keep grid order. From 09:00 to 08:59 there are 24 slots, and an hour
  // without records prints nothing.
  for (QDateTime slot = ctx.shell.PeriodStart; slot <= ctx.shell.PeriodEnd; slot = slot.addSecs(3600)) {
    const QDateTime slotEnd = slot.addSecs(3600);
    for (const HourRow& h : rows) {
      // The slot excludes its end, so a record stamped 10:00 goes to the 10:00 slot and is not
      // printed twice.
      if (h.stamp < slot || h.stamp >= slotEnd) continue;
      WrTableRow(ctx, HourLine(ctx, h, s));
    }
  }
  // An early return added between GasDayStartFromArc and this line would leave the report's hour
  // in the parameters window.
  RestoreContractText(ctx);
}

void PrHourTabTotal(shell::AppContext& ctx) {
  auto& s = ctx.Part<CorReportState>();
  const bool shortEd = ctx.shell.ProgEdition == 3 || ctx.shell.ProgEdition == 5;
  QString values;
  if (ctx.Part<PageSetupState>().RepTotalsByHour == 1) {
    s.RepVolWork = s.DaySums[3];
    s.RepVolStd = s.DaySums[4];
    s.RepVolAlarm = s.DaySums[5];
    s.RepVolStdAlarm = s.DaySums[6];
    const double n = s.DaySums[12];
    if (shortEd)
      values = ShortTotal(ctx, s.DaySums[3], s.DaySums[AlarmVolCol(ctx)]);
    else
      values = FullTotal(ctx, s.DaySums, n);
  } else {
    const auto& daily = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid1"));
    const QString day = ctx.Part<ReportState>().RepDateBeg;
    for (int row = 1; row < daily.RowCount(); ++row) {
      // Dates are compared as text, so RepDateBeg must be written just as the grid writes it. The
      // first match is used; without one, values stays empty.
      if (daily.Cell(1, row) != day) continue;
      s.RepVolWork = CellValue(ctx, daily.Cell(3, row));
      s.RepVolAlarm = CellValue(ctx, daily.Cell(AlarmVolCol(ctx), row));
      s.RepVolStd = CellValue(ctx, daily.Cell(4, row));
      s.RepVolStdAlarm = CellValue(ctx, daily.Cell(6, row));
      if (shortEd)
        values = ShortTotal(ctx, s.RepVolWork, s.RepVolAlarm);
      else
        for (int col : {3, 4, 5, 6, 7, 8, 10}) values += Cell(daily.Cell(col, row), 10);
      break;
    }
  }
  const QString label =
      RepText(ctx, "| Того за добу :  ", "|Итого за сутки:  ", "|Total per day :  ").leftJustified(18);
  // Hour lines of edition 5 end in a bar without flag columns, and its total does the same.
  WrTableRow(ctx, label + values + (ctx.shell.ProgEdition == 5 ? QStringLiteral("|") : FlagCols(s.DayFlags)));
}

}  // namespace reports
