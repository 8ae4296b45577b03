#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// The invalid-value mark of the archive grids; such a cell is copied, never summed.
inline const QString kInvalidCell = QStringLiteral("*****");

// Flag bits of a flag cell: bit 1 for "И" in character 2, bit 2 for "В" in character 3.
quint8 FlagBits(const QString& text, quint8 value);
// The two flag columns: "|-|-|", "|*|-|", "|-|*|", "|*|*|".
QString FlagCols(quint8 bits);
// The grid column of the alarm working volume: 4 in edition 5, else 5.
quint8 AlarmVolCol(const shell::AppContext& ctx);
// A cell as a number: 0 for the invalid mark, an empty or non-numeric text.
double CellValue(shell::AppContext& ctx, const QString& cell);
// Volumes: width 9 with VolDecimals places; averaged pressure (by unit) and temperature.
QString VolText(shell::AppContext& ctx, double v);
QString PressAvgText(shell::AppContext& ctx, double v);
QString TempAvgText(double v);
// The report's unit captions in the interface language.
QString PressUnitCaption(shell::AppContext& ctx);
QString StdVolUnitCaption(shell::AppContext& ctx);
// The line and the rule line under it.
void WrTableRow(shell::AppContext& ctx, const QString& line);

}  // namespace reports
