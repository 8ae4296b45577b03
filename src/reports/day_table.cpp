/*
 * Prints the daily table of a month or period report, either by adding hourly-grid rows up into
 * gas days or by writing out the rows of the daily grid. Both row builders fix PeriodStart and
 * PeriodEnd through SetTablePeriod, then print line by line while adding to PeriodSums and
 * PeriodFlags in CorReportState, from which the total line is made. That state outlives the call:
 * the volume totals, the period's energy and the last meter texts stay there after the table is
 * written. The header is a separate call, so its column widths have to be kept equal to those of
 * the rows.
 */
#include "day_table.h"

#include <QMultiHash>
#include <algorithm>
#include <vector>

#include "cor_report_state.h"
#include "gas_day.h"
#include "page_geom.h"
#include "page_setup.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/energy_units.h"
#include "shell/number_text.h"
#include "shell/report_periods.h"
#include "shell/report_pieces.h"
#include "table_cells.h"

namespace reports {
namespace {

// Date and correction factor sit in the same columns of both grids, but kFlagCol holds for the
// hourly grid only: in the daily grid column 11 is the meter volume and the flags are in column
// 12.
constexpr int kDateCol = 1, kTimeCol = 2, kFlagCol = 11, kComprCol = 9;

// Decides whether the last volume column is headed as energy. RepTotalsByHour must be 0 because
// PrDayTabFromHours puts the running standard volume in that column, not energy.
bool EnergyColumns(shell::AppContext& ctx) {
  return ctx.Part<params::ModelProfile>().Flag(2) && ctx.Part<PrintKuRecord>().Checked(PrintKuRecord::CheckBox_Es) &&
         ctx.Part<PageSetupState>().RepTotalsByHour == 0;
}

bool ShortEdition(const shell::AppContext& ctx) { return ctx.shell.ProgEdition == 3 || ctx.shell.ProgEdition == 5; }

// The label brings its own left bar, so 11 characters cover the bar and the 10-wide date column.
QString TotalLabel(shell::AppContext& ctx) {
  return RepText(ctx, "| Того  :", "| Итого :", "| Total :").leftJustified(11);
}

// One hourly-grid row by its time stamp; rows without a valid stamp are left out.
struct Stamped {
  QDateTime stamp;
  int row;
};

// Starts at row 1, so row 0 is not read. A row whose date or time cannot be read also drops out of
// the sums, as PrDayTabFromHours sees the grid only through this list.
std::vector<Stamped> HourStamps(shell::AppContext& ctx, const shell::GridModel& grid) {
  std::vector<Stamped> rows;
  rows.reserve(size_t(std::max(0, grid.RowCount() - 1)));
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(kDateCol, row));
    const QTime time = shell::TextToTime(ctx.shell, grid.Cell(kTimeCol, row));
    if (date.isValid() && time.isValid()) rows.push_back({QDateTime(date, time), row});
  }
  // The binary search in PrDayTabFromHours needs ascending stamps; the stable sort keeps rows with
  // equal stamps in grid order.
  std::stable_sort(rows.begin(), rows.end(), [](const Stamped& a, const Stamped& b) { return a.stamp < b.stamp; });
  return rows;
}

QString Cell(const QString& text, int width) { return shell::CellLeft(text, width); }

// sums[7] and sums[8] are sums over sums[12] entries; with no entry both cells show the invalid
// mark, which also avoids a division by zero.
QString Averages(shell::AppContext& ctx, const std::array<double, 13>& sums) {
  if (sums[12] == 0) return Cell(kInvalidCell, 9) + Cell(kInvalidCell, 7);
  return Cell(PressAvgText(ctx, sums[7] / sums[12]), 9) + Cell(TempAvgText(sums[8] / sums[12]), 7);
}

void AddHourRow(shell::AppContext& ctx, const shell::GridModel& grid, int row, CorReportState& s) {
  // Volumes are added even from a row whose correction factor is invalid; only the averages below
  // leave such a row out.
  for (int col = 3; col <= 6; ++col) s.DaySums[col] += CellValue(ctx, grid.Cell(col, row));
  if (grid.Cell(kComprCol, row) != kInvalidCell) {
    s.DaySums[12] += 1;
    s.DaySums[7] += CellValue(ctx, grid.Cell(7, row));
    s.DaySums[8] += CellValue(ctx, grid.Cell(8, row));
  }
  // The bits gathered so far are passed in with each row, so the day's flags build up over its
  // hours and the period's over all days.
  s.RowFlags = FlagBits(grid.Cell(kFlagCol, row), s.RowFlags);
  s.PeriodFlags = FlagBits(grid.Cell(kFlagCol, row), s.PeriodFlags);
}

}  // namespace

bool SetTablePeriod(shell::AppContext& ctx) {
  ReportState& r = ctx.Part<ReportState>();
  if (ChosenPeriod(ctx) == PeriodKind::Month) {
    if (!shell::SetMonthPeriod(ctx, r.RepDateBeg)) return false;
    // The end date is written back from the computed PeriodEnd; for a period it is an input
    // instead and stays as given.
    r.RepDateEnd = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
    return true;
  }
  return shell::SetDaysPeriod(ctx, r.RepDateBeg, r.RepDateEnd);
}

void PrDayTabHead(shell::AppContext& ctx) {
  auto T = [&ctx](const char* ua, const char* ru, const char* en) { return RepText(ctx, ua, ru, en); };
  const QString blank11(11, QLatin1Char(' '));
  // b and a hold the four header lines of the two 11-wide columns: the day's standard volume, and
  // the running total or energy. Each text must stay 11 characters long in all languages or the
  // bars shift.
  const QStringList b = {T("Vст.у+     ", "Vст.у+     ", "Vst.c+     "), T("Vст.у.авр. ", "Vст.у.авр. ", "Vst.c.alr. "),
                         T("за добу    ", "за день    ", "for day    "), blank11};
  QStringList a;
  if (EnergyColumns(ctx))
    a = {T("Обсяг      ", "Объем      ", "Volume     "), T("енергії    ", "энергии    ", "energy     "), blank11,
         ctx.Part<params::ParamState>().EnergyUnitText.leftJustified(11)};
  else
    a = {T("Vст.у+     ", "Vст.у+     ", "Vst.c+     "), T("Vст.у.авр. ", "Vст.у.авр. ", "Vst.c.alr. "),
         T("нарастаючим", "нарастающим", "accrue     "), T("підсумком  ", "итогом     ", "total      ")};
  const QString stdUnit = StdVolUnitCaption(ctx).leftJustified(10);
  WrRepLine(ctx, T("                           Добові  дані", "                        Суточные данные",
                   "                        Daily data"));
  WrRepLine(ctx, QString());
  // 102 is the full row width: cells of 10, four times 10, twice 11, 9, 7 and two flags of 1 make
  // 90, plus 12 bars.
  WrRepLine(ctx, shell::Dashes(102));
  WrRepLine(ctx, T("| Дата     |Об’єм газу раб.      |Об’єм газу авр.      |",
                   "| Дата     |Объем газа раб.      |Объем газа авр.      |",
                   "| Date     |Gas volume work      |Gas volume alarm     |") +
                     b[0] + QStringLiteral("|") + a[0] +
                     T("|Середнє значення |И|В|", "|Среднее значение |И|В|", "|Average value    |И|В|"));
  WrRepLine(ctx, QStringLiteral("|          |-------------------------------------------|") + b[1] +
                     QStringLiteral("|") + a[1] + QStringLiteral("|-----------------| | |"));
  WrRepLine(ctx, T("|          |при р.у.  |при ст.у. |при р.у.  |при ст.у. |",
                   "|          |при р.у.  |при ст.у. |при р.у.  |при ст.у. |",
                   "|          |at w.c.   |at std.c. |at w.c..  |at std.c. |") +
                     b[2] + QStringLiteral("|") + a[2] +
                     T("|тиск. абс|тем-ри | | |", "|давл. абс|тем-ри | | |", "|pres. abs|tem-re | | |"));
  WrRepLine(ctx, T("|          |м.куб     |", "|          |м.куб     |", "|          |m.cube    |") + stdUnit +
                     T("| м.куб    |", "| м.куб    |", "| m.cube   |") + stdUnit + QStringLiteral("|") + b[3] +
                     QStringLiteral("|") + a[3] + QStringLiteral("|") + PressUnitCaption(ctx).leftJustified(9) +
                     T("|град.С | | |", "|град.С | | |", "|deg.С  | | |"));
  WrRepLine(ctx, QStringLiteral("|") + shell::Dashes(100) + QStringLiteral("|"));
}

// Goes through the period gas day by gas day, sums the hourly rows of each into DaySums and adds
// these to PeriodSums.
void PrDayTabFromHours(shell::AppContext& ctx) {
  auto& s = ctx.Part<CorReportState>();
  // Cleared before the period is set, so a failed period leaves zero sums and not those of an
  // earlier table.
  s.PeriodFlags = 0;
  s.PeriodSums.fill(0);
  double cumulative = 0;
  if (!SetTablePeriod(ctx)) return;
  const auto& grid = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid6"));
  const std::vector<Stamped> rows = HourStamps(ctx, grid);
  const ContractHours hours(ctx);
  GasDayStartFromArc(ctx, hours, ctx.shell.PeriodStart);
  SetRepPeriodTexts(ctx);
  const bool shortEd = ShortEdition(ctx);
  double running = 0;
  auto next = rows.begin();
  for (QDateTime dayStart = ctx.shell.PeriodStart; dayStart < ctx.shell.PeriodEnd; dayStart = s.NextDayStart) {
    // Sets NextDayStart, which the loop header uses as its step; it has to run before the
    // `continue` below, or the loop would not move on.
    NextGasDayStart(ctx, hours, dayStart.addDays(1));
    const QDateTime dayEnd = GasDayEnd(ctx);
    s.DaySums.fill(0);
    s.RowFlags = 0;
    // Day starts only grow, so the search can begin where the previous day's did. Rows stamped
    // before this day are skipped.
    next =
        std::lower_bound(next, rows.end(), dayStart, [](const Stamped& r, const QDateTime& t) { return r.stamp < t; });
    int taken = 0;
    // The day's end is inclusive: a row stamped exactly at dayEnd still belongs to this day.
    for (auto it = next; it != rows.end() && it->stamp <= dayEnd; ++it, ++taken) AddHourRow(ctx, grid, it->row, s);
    // A day without hourly rows gets no line at all, not a line of zeros.
    if (taken == 0) continue;
    for (int col = 3; col <= 6; ++col) s.PeriodSums[col] += s.DaySums[col];
    cumulative += s.DaySums[4] + s.DaySums[6];
    QString line = Cell(shell::DateToText(ctx.shell, dayStart.date()), 10);
    if (shortEd) {
      // The short editions accumulate working-condition volumes, columns 3 and 5, while the full
      // layout accumulates the standard ones, 4 and 6.
      running += s.DaySums[3] + s.DaySums[5];
      line += Cell(VolText(ctx, s.DaySums[3]), 10) + Cell(VolText(ctx, s.DaySums[5]), 10) +
              Cell(VolText(ctx, s.DaySums[3] + s.DaySums[5]), 10) + Cell(VolText(ctx, running), 11);
    } else {
      for (int col = 3; col <= 6; ++col) line += Cell(VolText(ctx, s.DaySums[col]), 10);
      line += Cell(VolText(ctx, s.DaySums[4] + s.DaySums[6]), 11) + Cell(VolText(ctx, cumulative), 11);
      // The period's averages are means of daily means, so each day weighs the same. With 24 hours
      // at 5 and 12 hours at 8 the total line shows (5 + 8) / 2 = 6.5, not the hourly mean of 6.
      if (s.DaySums[12] != 0) {
        s.PeriodSums[7] += s.DaySums[7] / s.DaySums[12];
        s.PeriodSums[8] += s.DaySums[8] / s.DaySums[12];
        s.PeriodSums[12] += 1;
      }
      line += Averages(ctx, s.DaySums);
    }
    WrTableRow(ctx, line + FlagCols(s.RowFlags));
  }
  s.RepVolWork = s.PeriodSums[3];
  s.RepVolAlarm = s.PeriodSums[5];
  s.RepVolStd = s.PeriodSums[4];
  s.RepVolStdAlarm = s.PeriodSums[6];
  QString line = TotalLabel(ctx);
  if (shortEd) {
    // The running sum moves one column left here: after the last day it equals the work and alarm
    // volumes together, which is what the third column totals.
    line += Cell(VolText(ctx, s.PeriodSums[3]), 10) + Cell(VolText(ctx, s.PeriodSums[5]), 10) +
            Cell(VolText(ctx, running), 10) + Cell(QStringLiteral("   ---"), 11);
  } else {
    for (int col = 3; col <= 6; ++col) line += Cell(VolText(ctx, s.PeriodSums[col]), 10);
    line += Cell(VolText(ctx, cumulative), 11) + Cell(QStringLiteral("   ---"), 11) + Averages(ctx, s.PeriodSums);
  }
  WrTableRow(ctx, line + FlagCols(s.PeriodFlags));
  // Puts back the contract-hour text that was saved at the start of the table, so it must come
  // after the last gas-day computation.
  RestoreContractText(ctx);
}

// Writes the daily grid's own cell texts and uses their numeric values only for sums, so printed
// volumes keep the grid's decimals.
void PrDayTabFromDaily(shell::AppContext& ctx) {
  auto& s = ctx.Part<CorReportState>();
  s.PeriodSums.fill(0);
  s.EnergySum = 0;
  s.PeriodFlags = 0;
  double cumulative = 0, running = 0;
  if (!SetTablePeriod(ctx)) return;
  const auto& grid = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid1"));
  const quint8 ed = ctx.shell.ProgEdition;
  const int alarmCol = AlarmVolCol(ctx);
  const bool energy =
      ctx.Part<params::ModelProfile>().Flag(2) && ctx.Part<PrintKuRecord>().Checked(PrintKuRecord::CheckBox_Es);
  // The rows of each date in grid order.
  QMultiHash<QDate, int> byDate;
  // QMultiHash returns the values of one key latest insertion first, so filling it from the bottom
  // up gives grid order back: for rows 4 and 5 of one date, 5 goes in first and 4 comes out first.
  for (int row = grid.RowCount() - 1; row >= 1; --row) {
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(kDateCol, row));
    if (date.isValid()) byDate.insert(date, row);
  }
  // The end is inclusive, and only the date part is looked up. A date may have several rows, each
  // printed on its own line, or none.
  for (QDateTime day = ctx.shell.PeriodStart; day <= ctx.shell.PeriodEnd; day = day.addDays(1)) {
    for (auto it = byDate.find(day.date()); it != byDate.end() && it.key() == day.date(); ++it) {
      const int row = it.value();
      auto cell = [&grid, row](int col) { return grid.Cell(col, row); };
      auto value = [&ctx, &cell](int col) { return CellValue(ctx, cell(col)); };
      for (int col = 3; col <= 6; ++col) s.PeriodSums[col] += value(col);
      cumulative += value(4) + value(6);
      // Each valid row counts once in the averages, so a date with two rows weighs twice.
      if (cell(kComprCol) != kInvalidCell) {
        s.PeriodSums[12] += 1;
        s.PeriodSums[7] += value(7);
        s.PeriodSums[8] += value(8);
      }
      QString accrued;
      // In energy mode an empty column 14 prints dashes and adds nothing to EnergySum. Without
      // energy the same column carries the running standard volume.
      if (energy && !cell(14).isEmpty()) {
        s.EnergySum += shell::GJToEnergyUnit(ctx, value(14));
        accrued = shell::GJTextToEnergyText(ctx, cell(14));
      } else {
        accrued = energy ? QStringLiteral("---") : VolText(ctx, cumulative);
      }
      // Overwritten by each row, so after the loop they hold the last row written; "--" is stored
      // as an empty text.
      s.VmeterText = cell(11);
      s.VstdTotalText = cell(15) == QStringLiteral("--") ? QString() : cell(15);
      QString line = Cell(cell(1), 10);
      if (ed == 6) {
        line += Cell(cell(5), 18);
      } else if (ed == 3 || ed == 5) {
        // alarmCol has to lie within 3 to 6, because the total line reads PeriodSums[alarmCol] and
        // only those volume columns are summed.
        const double sum = value(3) + value(alarmCol);
        running += sum;
        line += Cell(cell(3), 10) + Cell(cell(alarmCol), 10) + Cell(VolText(ctx, sum), 10) +
                Cell(VolText(ctx, running), 11);
      } else {
        for (int col = 3; col <= 6; ++col) line += Cell(cell(col), 10);
        line += Cell(VolText(ctx, value(4) + value(6)), 11) + Cell(accrued, 11) + Cell(cell(7), 9) + Cell(cell(8), 7);
      }
      const quint8 flags = FlagBits(cell(12), 0);
      // Editions 5 and 6 have no flag columns and just close the line with a bar; the bits are
      // still gathered in PeriodFlags.
      WrTableRow(ctx, line + (ed == 5 || ed == 6 ? QStringLiteral("|") : FlagCols(flags)));
      s.PeriodFlags |= flags;
    }
  }
  const PeriodKind kind = ChosenPeriod(ctx);
  // Leaving here also leaves the RepVol fields as they were, although PeriodSums has been filled.
  if ((kind != PeriodKind::Month && kind != PeriodKind::Period) || ed == 6) return;
  s.RepVolWork = s.PeriodSums[3];
  s.RepVolAlarm = s.PeriodSums[alarmCol];
  s.RepVolStd = s.PeriodSums[4];
  s.RepVolStdAlarm = s.PeriodSums[6];
  QString line = TotalLabel(ctx);
  if (ShortEdition(ctx)) {
    line += Cell(VolText(ctx, s.PeriodSums[3]), 10) + Cell(VolText(ctx, s.PeriodSums[alarmCol]), 10) +
            Cell(VolText(ctx, running), 10) + Cell(QStringLiteral("-\"\"-"), 11);
  } else {
    for (int col = 3; col <= 6; ++col) line += Cell(VolText(ctx, s.PeriodSums[col]), 10);
    line += Cell(VolText(ctx, cumulative), 11);
    line += Cell(energy ? shell::FloatToTextTrim(9, shell::EnergyDecimals(ctx), s.EnergySum) : QStringLiteral("   ---"),
                 11);
    line += Averages(ctx, s.PeriodSums);
  }
  WrTableRow(ctx, line + (ed == 5 ? QStringLiteral("|") : FlagCols(s.PeriodFlags)));
}

}  // namespace reports
