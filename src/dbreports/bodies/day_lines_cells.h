#pragma once
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace dbreports {

// Cells and lines shared by the day-line bodies, in the columns of the daily table head that
// the report writes above them: date 10, four volumes 10 each, the day's standard volume
// (standard plus standard in alarm state) 11, the running total or the heat energy 11,
// pressure 9, temperature 7, then the two flag columns.
QString DateCell(const QString& text);
QString VolCell(const QString& text);
QString WideCell(const QString& text);
// The four volume sums at [3..6] as volume cells; with noBlanks the numbers lose their blanks.
QString VolumeCells(shell::AppContext& ctx, const std::array<double, 13>& sums, bool noBlanks);
// The average pressure and temperature of n days summed at [7] and [8]; "*****" in both when
// no day was counted.
QString AverageCells(shell::AppContext& ctx, const std::array<double, 13>& sums);
// The totals line: the label of the report language padded to 11, the body, the flag columns;
// written with its rule line.
void WrDayLinesTotal(shell::AppContext& ctx, const QString& body, quint8 flags);

}  // namespace dbreports
