#pragma once
#include <QString>

#include "cal_tables.h"

namespace shell {
class AppContext;
class ControlRecord;
}

namespace devices {

// The grid of a cell ("StringGrid1".."StringGrid3") and its text.
QString GridName(const CalCell& cell);
QString CellText(const shell::ControlRecord& rec, const CalCell& cell);
void SetCellText(shell::ControlRecord& rec, const CalCell& cell, const QString& text);

// Colour (0xRRGGBB) of chart curve n; the 13 colours repeat.
quint32 CurveColourJLR(int n);

// Both JLR grids from CoefTabJLR: titles, point numbers, Qw, Kq and their percent.
void FillGridJLR(shell::AppContext& ctx);
// The chart's ranges from the 14 percent cells (0 always inside, half a percent of margin),
// then the first curve.
void DrawChartJLR(shell::AppContext& ctx);
// One curve of the 14 percent cells in the colour of CurveNoJLR, which moves on.
void AddCurveJLR(shell::AppContext& ctx);
// The three Z-300 grids from CoefTabK300: names and constants, titles, Ref and Kq.
void FillGridK300(shell::AppContext& ctx);
// Timer1 of TMet_K300: the file menu only at access level 5, the password item hidden while
// the settings' "RS-232 (кабель или модем)" is ticked, the grids filled.
void OpenK300Window(shell::AppContext& ctx);

}  // namespace devices
