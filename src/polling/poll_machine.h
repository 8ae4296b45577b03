#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// The polling state machine and the ways a poll starts and stops. Its state lives in
// PollFlags (the part the link reads); the step timer Timer_StepCh and the console's other
// poll timers are PollTimers (poll_timers.h), the stop window's state StopState (poll_stop.h).

// ---- the step timer and the machine ----
// One tick of Timer_StepCh: the dial layer's step, then PollStep; afterwards a set
// PollAbortFlag (PollFlags::PollStopped) disables the timer and logs "прерванный режим чтения".
void Timer_StepChTimer(shell::AppContext& ctx);
// One state of the machine: on every tick, and at once (queued) when a reply, the port set-up
// or the database write the machine waits for is done, or a state has handed on.
void PollStep(shell::AppContext& ctx);
// PollStepNo, LinkDataMode, PollAbortFlag and SelReadFlag back to 0.
void ResetPollStep(shell::AppContext& ctx);
// Timer_StepCh on / off; StopPollTimers also stops the dial pause counter and, unless the
// mode is 3, turns the mode off and the console's controls to idle.
void StartStepTimer(shell::AppContext& ctx);
void StopPollTimers(shell::AppContext& ctx);

// ---- device and task walk ----
bool NextPollDevice(shell::AppContext& ctx);
quint8 NextPollTask(shell::AppContext& ctx);
bool EndPollDevice(shell::AppContext& ctx);
// The identifier of device item `index`: its last 10 characters without blanks.
QString CorIdOfItem(shell::AppContext& ctx, int index);
// Registry and gas lists refreshed, then the registry and every archive, read-book and
// journal table closed.
void CloseAllBD(shell::AppContext& ctx);

// ---- starts (the console's buttons and menus call these after their own checks) ----
// The selected group's poll (the core of StartGroupPoll, after the group was loaded and the
// person said yes): mode 2, event 1, the first device, the step timer on.
void BeginGroupPoll(shell::AppContext& ctx);
// The selective poll of device item `index` (mode 1).
void BeginCorPoll(shell::AppContext& ctx, int index);
// Polling by schedule (ToolButton_Cycle without the synchronisation switch): false, with
// the information box "Нет заданий", when the schedule has no pending row.
bool StartSchedulePoll(shell::AppContext& ctx);

// ---- stop ----
// kind 1 the stop button, 2 the console closing. Opens the stop window TfStopQ when a device
// is being polled; the window's timers run in poll_stop.h.
void StopPolling(shell::AppContext& ctx, quint8 kind);
// Event 6, tables closed, controls idle, the step timer off, the mode off; with
// `closeWindow` the stop window closes. The stop window's steps call it only once the
// database write they asked for has ended.
void FinishStop(shell::AppContext& ctx, bool closeWindow);

// Fills the slots the machine serves: PollHooks' ResetPollStep/StopPollTimers/StartStepTimer,
// archives::Hooks' ApplyPollLinkCfg and StopPolling, the link's ShowWorkPort.
void RegisterPollMachine(shell::AppContext& ctx);

}  // namespace polling
