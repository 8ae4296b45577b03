#pragma once
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace dbreports {

// Cells and lines shared by the day-line bodies.
QString Cell12(const QString& text);
// The four volume sums at [3..6], each "|" + the volume text padded to 12.
QString VolumeCells12(shell::AppContext& ctx, const std::array<double, 13>& sums);
// The average pressure (width 9) and temperature (width 7) of n days summed at [7] and [8];
// two "*****" cells of 12 when no day was counted.
QString AverageCells(shell::AppContext& ctx, const std::array<double, 13>& sums);
// The totals line: the label of the report language padded to 11, the body, the flag columns;
// written with its rule line.
void WrDayLinesTotal(shell::AppContext& ctx, const QString& body, quint8 flags);

}  // namespace dbreports
