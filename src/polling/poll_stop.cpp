/*
 * Brings a poll to rest in small steps on the context's clock, so nothing blocks while the line
 * hangs up or the database writes. StopPolling either finishes at once or opens the stop window;
 * Timer_StopInit then picks the telephone or the direct-line sequence, which asks for a database
 * write, waits for it and ends in FinishStop. StopState holds the step number between calls, and
 * its open flag keeps the sequence alive.
 */
#include "poll_stop.h"

#include "database/write_request.h"
#include "database/write_state.h"
#include "console_hooks.h"
#include "debug_port.h"
#include "dial_layer.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "poll_events.h"
#include "shell/poll_flags.h"
#include "poll_machine.h"
#include "poll_timers.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace polling {
namespace {

PollFlags& Poll(shell::AppContext& ctx) { return ctx.Part<PollFlags>(); }
bool WritePending(shell::AppContext& ctx) { return ctx.Part<database::WriteState>().DbWritePending != 0; }

// Runs the step routine every kStepMs of the context's clock while it asks for more.
void RunSteps(shell::AppContext& ctx, bool (*step)(shell::AppContext&)) {
  // One shot is armed per call, and the next only after the step has returned true, so the steps
  // of a sequence never overlap. A cleared open flag ends the chain without running the step.
  ctx.clock().CallAfter(StopState::kStepMs, &ctx, [&ctx, step] {
    if (ctx.Part<StopState>().open && step(ctx)) RunSteps(ctx, step);
  });
}

void TurnOff(shell::AppContext& ctx) {
  auto& p = Poll(ctx);
  CloseAllBD(ctx);
  shell::Call(ctx.Part<shell::Hooks>().SetPollControls, true);
  p.StepTimerOn = false;
  // A tick already armed belongs to the old generation and is void, even if a new poll turns the
  // timer on before it fires.
  ++ctx.Part<PollTimers>().stepGeneration;
  p.PollMode = 0;
  p.PollStopped = true;
}

}  // namespace

QString StopModeText(int mode) {
  switch (mode) {
    case 1: return QStringLiteral("Останов выборочного опроса - прибора");
    case 2: return QStringLiteral("Останов выборочного опроса - группа");
    case 3: return QStringLiteral("Останов группового опроса по времени");
    default: return {};
  }
}

void StopPolling(shell::AppContext& ctx, quint8 kind) {
  auto& p = Poll(ctx);
  p.PollStopFlag = kind;
  if (kind == 2) shell::Call(ctx.Part<ConsoleHooks>().ShowCorrectWindow);
  if (p.PollMode == 3 && ctx.Part<Schedule>().SchedState == 0) {
    FinishStop(ctx, false);
    // FinishStop closes the port only together with the window, so this path closes it itself.
    devlink::ClosePortCor(ctx);
    return;
  }
  if (p.PollMode == 0) {
    p.PollStopFlag = 0;
    TurnOff(ctx);
    devlink::ClosePortCor(ctx);
    return;
  }
  ShowStopQ(ctx);
}

void FinishStop(shell::AppContext& ctx, bool closeWindow) {
  Poll(ctx).PollStopFlag = 0;
  LogPollEvent(ctx, 6);
  TurnOff(ctx);
  if (!closeWindow) return;
  StopState& s = ctx.Part<StopState>();
  // Cleared before the window closes, so a step still armed finds it false and does nothing.
  s.open = false;
  if (s.closeWindow) s.closeWindow();
  devlink::ClosePortCor(ctx);  // the window's FormClose
}

void ShowStopQ(shell::AppContext& ctx) {
  StopState& s = ctx.Part<StopState>();
  s.StopStepNo = 0;
  s.open = true;
  s.Label_Reg.clear();
  ctx.clock().CallAfter(StopState::kInitMs, &ctx, [&ctx] {
    if (ctx.Part<StopState>().open) Timer_StopInit(ctx);
  });
  ctx.ui().OpenWindow(QStringLiteral("TfStopQ"), 0);
}

void Timer_StopInit(shell::AppContext& ctx) {
  StopState& s = ctx.Part<StopState>();
  auto& p = Poll(ctx);
  s.Label_Reg = StopModeText(p.PollMode);
  s.StopStepNo = 0;
  ctx.Part<devlink::ClassicLink>().ReplyDone = 0;
  if (p.PhoneLink()) RunSteps(ctx, &Timer_StopMod);
  else if (p.LinkKind == QStringLiteral("прямое соединение")) RunSteps(ctx, &Timer_StopLine);
  else FinishStop(ctx, true);
}

bool Timer_StopMod(shell::AppContext& ctx) {
  StopState& s = ctx.Part<StopState>();
  auto& p = Poll(ctx);
  switch (s.StopStepNo) {
    case 0:
      s.StopStepNo = 1;
      s.DebugPortWait = DebugPortOn(ctx);
      if (s.DebugPortWait) SwitchToDebugPort(ctx);
      return true;
    case 1:
      // With the debug option the hang-up waits for the debug port's set-up or the abort.
      if (s.DebugPortWait && !p.PortReadyFlag && !p.PollStopped && p.StepTimerOn) return true;
      // The dial layer runs on the step timer: without it there is nothing to hang up.
      if (!p.StepTimerOn) {
        s.StopStepNo = 3;
        return true;
      }
      StartDialScenario(ctx, p.LinkDataMode == 1 ? 2 : 3);
      s.StopStepNo = 2;
      return true;
    case 2:
      // The step timer going off also ends the wait, since the dial layer could then make no
      // further progress towards idle.
      if (p.StepTimerOn && !DialIdle(ctx.Part<DialLayer>())) return true;
      // Raised only after the hang-up: the step timer's tick turns the timer off once it sees this
      // flag, and the dial layer needs that timer to finish.
      p.PollStopped = true;
      s.StopStepNo = 3;
      return true;
    case 3:
      database::StartWrBD(ctx, 1);
      s.StopStepNo = 4;
      return true;
    default:
      if (WritePending(ctx)) return true;  // the tables close only once the write has ended
      FinishStop(ctx, true);
      return false;
  }
}

bool Timer_StopLine(shell::AppContext& ctx) {
  StopState& s = ctx.Part<StopState>();
  switch (s.StopStepNo) {
    case 0:
      // This sequence has no hang-up to wait for, so the abort flag goes up in the first step and
      // the database write is asked for one step (100 ms) later.
      Poll(ctx).PollStopped = true;
      s.StopStepNo = 1;
      return true;
    case 1:
      database::StartWrBD(ctx, 2);
      s.StopStepNo = 2;
      return true;
    default:
      if (WritePending(ctx)) return true;
      FinishStop(ctx, true);
      return false;
  }
}

}  // namespace polling
