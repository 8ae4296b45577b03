#pragma once
#include <QString>

namespace shell {
class ControlRecord;
class GridModel;
}  // namespace shell

namespace archives {

// The archive grids as the window is designed: column counts and widths.
void SetArcGridDesign(shell::ControlRecord& rec);

// Classic heads of the archive grids of TCorrect in the UI language (1 UA, 2 RU, 3 EN).
void SetArcGridHeads(shell::ControlRecord& rec, int lang);

// Newer-line column counts (when newCor), then ClearArcGrid 2, 3, 4, 5, 6, 9 and 11.
void SetArcGridCols(shell::ControlRecord& rec, bool newCor);

// Empties the grid of a clear number (2 hourly, 3 daily, 4 monthly, 5 alarm, 6 operational,
// 9 interventions, 11 service, 12 hourly alarms); other numbers do nothing.
void ClearArcGrid(shell::ControlRecord& rec, int number);

// The grid of a pointer kind (1 alarm, 2 hourly, 3 operational, 4 interventions, 5 daily,
// 6 monthly, 7 service); empty name for other kinds.
QString ArcGridOfPointerKind(int kind);

// F3: selects the row that holds record `pointer` (the record the corrector writes next)
// when the grid shows it; the first row's record number must be a decimal number.
void GoToLastArcRecord(shell::GridModel& grid, int pointer);

// Selects row 1 in every archive grid.
void ArcGridsToFirstRow(shell::ControlRecord& rec);

// Tool-bar moves on the archive page shown (0..6); on page 3 first and last act on both
// alarm grids, the steps on the daily alarm grid only.
enum class ArcMove { First, Last, Down, Up };
void MoveArcRow(shell::ControlRecord& rec, int page, ArcMove move);

// Pointer kind of F3 on an archive page (0..6), 0 for others.
int PointerKindOfPage(int page);

}  // namespace archives
