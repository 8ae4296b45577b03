#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The interventions of the report period from the changes table, one framed line each, or
// the frame of an empty table.
void PrBdChangeRep(shell::AppContext& ctx);
// The line of the current changes row: date, time, who, parameter, old and new value; a
// longer text widens its cell, never cut.
QString ChangeRowTextBD(shell::AppContext& ctx);
// The text filled on the right with blanks to the width, never cut.
QString PadCellBD(const QString& text, int width);

}  // namespace dbreports
