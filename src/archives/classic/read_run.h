#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

// The reading run of the classic link (the logic of the reading window TRdWrCor): the plan
// of read kinds still pending, one kind after another in ascending order with the
// parameter block first, progress, stop and end.

// Title of a read kind; the null text for kinds without one.
QString RdKindTitle(quint8 kind);
inline constexpr quint8 kSelRdKind = 26;  // run kind of selective reading

// Opens the reading window for a run kind (24 read all, 26 selective, or one kind); every
// kind but the selective one ends a selective reading that was set up.
void OpenRdWrCor(shell::AppContext& ctx, quint8 kind);
void SetRdWrCaption(shell::AppContext& ctx, quint8 kind);
void ClearRdKindFlags(shell::AppContext& ctx);
// ClearRdKindFlags, then the grids' column counts.
void ResetRdKinds(shell::AppContext& ctx);
void PlanRdKinds(shell::AppContext& ctx, quint8 kind);
// Schedules the lowest pending kind (true: none is left). Kinds that send no request are
// cleared from the plan at once, without being marked as read.
bool NextRdKind(shell::AppContext& ctx);
void StartRdKindStep(shell::AppContext& ctx);
void SendRdKindReq(shell::AppContext& ctx);
// The run proper (RdNext 5): plan, buttons running, first kind.
void RunReading(shell::AppContext& ctx);

// The window's controls.
void RdWrYes(shell::AppContext& ctx);     // "ДА "
void RdWrStop(shell::AppContext& ctx);    // "СТОП "
void RdWrNo(shell::AppContext& ctx);      // "НЕТ"
void RdWrEnter(shell::AppContext& ctx);   // Enter on "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ"
void RdWrEscape(shell::AppContext& ctx);  // Escape on it
// Closing: the database write of the corrector just read when a device read asked for it.
void RdWrClose(shell::AppContext& ctx);
// The window closes, by the run or by the user: RdWrClose once per opening.
void CloseRdWr(shell::AppContext& ctx);
// After the last kind: the window closes 200 ms later.
void StartRdWrTimer2(shell::AppContext& ctx);

// The parameters window's controls back to "not read" before a new read.
void ClearParCor(shell::AppContext& ctx);

}  // namespace archives
