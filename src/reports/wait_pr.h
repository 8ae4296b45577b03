#pragma once
#include "wait_pr_record.h"

namespace shell {
class AppContext;
}

namespace reports {

// The progress window TWaitPr of a report run, on its record WaitPrRecord. Its timers run on
// the context's clock; the window only shows the record and hands keys and clicks here.
inline constexpr int kWaitPrTimerMs = 100;

// The record reset, TimerInit started, then the window "TWaitPr" opens (modally in the
// program).
void OpenWaitPr(shell::AppContext& ctx, quint8 mode);
// The captions of the interface language: "ЧЕКАЙТЕ" / "ОЖИДАЙТЕ" / "WAIT" and the stop hint.
void SetWaitPrCaptions(shell::AppContext& ctx);
// A timer of the record switched on (one tick after kWaitPrTimerMs) or off.
void EnableWaitPrTimer(shell::AppContext& ctx, WaitPrRecord::Id timer, bool on);

// TimerInit: runs the builders the report window chose, then TimerClose.
void WaitPrInit(shell::AppContext& ctx);
// TimerClose: one tick closes the window.
void WaitPrCloseTick(shell::AppContext& ctx);
// tAlarmGr: the group alarm table after the alarm mask window, then the run ends.
void WaitPrAlarmGrTick(shell::AppContext& ctx);

// F10 or Space while the stop hint shows; the stop button after "Остановить?" answered Yes.
// Both set RepStopFlag.
void WaitPrKey(shell::AppContext& ctx, int key);
void WaitPrExitClick(shell::AppContext& ctx);
// The window closed: a run that was stopped leaves an empty preview, and the flag is cleared.
void WaitPrClosed(shell::AppContext& ctx);

}  // namespace reports
