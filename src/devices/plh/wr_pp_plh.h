#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

class WrPpRecord;

// The PLH group write window TfWrPP_PLH over its record (ctx.Part<WrPpRecord>()): in file
// mode the subscriber comes from a list exported as CSV, in hand mode the values are typed
// for the device in hand (PlhHandMode).

// tInit: PlhFormOpen and ParEditorOpen raised; the mode's settings file, panels and values;
// the meter models; the clock fields of the parameters window; captions by language.
void StartWrPpPLH(shell::AppContext& ctx, WrPpRecord& rec);
// The window closes: both flags cleared, the mode's settings file written.
void CloseWrPpPLH(shell::AppContext& ctx, WrPpRecord& rec);

// The text of field 1, 2, 3, 5 or 9 for the write: from the hand-mode fields, or from the
// grid's current row by the list kind (the address built from its parts). An empty result
// becomes "0"; a longer one than its field takes stays whole, for the write's check to refuse.
QString FieldTextPLH(shell::AppContext& ctx, int field);

// lCurSost and lValue: the write in progress (not in editions 4, 5, 6 and 8).
void SetStateTextPLH(shell::AppContext& ctx, const QString& text, const QString& value);

// The ten fields the write needs, in the order 4, 6, 7, 8, 11, 12, 13, 14, 15, 16: the first
// empty one is named in the "Ошибка данных" box and the answer is false.
bool CheckFieldsPLH(shell::AppContext& ctx, WrPpRecord& rec);

// TB_WrPP_PLH: the question, the fields checked, then the write chain.
void WrPpStartPLH(shell::AppContext& ctx, WrPpRecord& rec);

// chSetTM_IBM: the date and time fields are shown exactly when it is not ticked.
void ShowClockFieldsPLH(WrPpRecord& rec);

// The open buttons sbPhysical, sbCommunal, sbMeter: the file chosen in PLH_CSV\ goes into
// the field beside the button; nothing is loaded again.
void OpenFileButtonPLH(shell::AppContext& ctx, WrPpRecord& rec, int button);

// The modem stop's countdown in lStopMod while the window is open.
void ShowPlhStopSec(shell::AppContext& ctx, int seconds);

}  // namespace devices
