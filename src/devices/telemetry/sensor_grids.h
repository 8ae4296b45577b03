#pragma once
#include <QString>

namespace shell {
class AppContext;
class GridModel;
}

namespace devices {

class TmRecord;

// Row 0 := the titles of an analog (7 columns) or discrete (5 columns) sensor grid in the
// language; column 0 of rows 1..RowCount-1 := the row numbers.
void SetSensorGridTitles(shell::GridModel& grid, bool analog, int lang);

// The editor's grids SG_AnS and SG_DiS: titles, row numbers, and every row normalised. A
// row's letter follows its name: it keeps its own letter when that letter carries the name,
// else it takes the first letter with that name; a name that no letter carries ("-"-",
// empty, typed) clears the row to "0" and -"-.
void SetupEditorGrids(shell::AppContext& ctx, TmRecord& tm);

// Every cell of rows 1.. and columns 1.. of sgWin_An and sgWin_Di of the parameters window
// into SG_AnS and SG_DiS.
void CopyGridsFromCorrect(shell::AppContext& ctx, TmRecord& tm);

// AnCfgTextTM and DiCfgTextTM from the editor's grids: the rows' letters padded with "0" to
// 16, then their action digits padded to 16. In edition 8 the analog text is the one built
// with the current-loop codes (wrStrAn_G).
void EncodeEditorGrids(shell::AppContext& ctx, TmRecord& tm);

// The lower (column 4) or upper (column 5) limit of analog row `row` of SG_AnS for the write
// chain: the cell text when it is a real number; otherwise "0", StepStop := 1 and the error
// box naming the row's type (an empty cell first gets the conversion error).
QString AnLimitText(shell::AppContext& ctx, TmRecord& tm, int row, bool upper);

}  // namespace devices
