#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The quick choice of the discrete sensor of the editor (cbDis_Sens): index 0 no sensor,
// 1..6 the flooding, opening and magnetic sensors "A".."F".
constexpr int kQuickDiChoices = 7;
QString QuickDiName(int index, int lang);

// At the editor's start: the first of positions 1..6 of lDis_Sens holding "0" or "A".."F"
// fixes the choice and its position; cbDis_Sens gets the seven names and shows the choice.
void FindQuickDiChoice(shell::AppContext& ctx, TmRecord& tm);

// A click on cbDis_Sens: the chosen name puts its letter at the position, "7" (channel) at
// the position + 8 and "2" (GPRS/base) at the position + 16; no sensor puts "0" at all three.
// A name that is none of the seven is refused with a message; without a position found at
// the start, or a text too short for it, nothing changes.
void ApplyQuickDiChoice(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
