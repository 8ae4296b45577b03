/*
 * Starts a poll by putting the mode and device index into the shared PollFlags, resetting the
 * machine and only then turning the step timer on, so the first tick sees the new state. The
 * schedule path hands over to BuildPollSchedule instead.
 */
#include "poll_events.h"
#include "shell/poll_flags.h"
#include "poll_machine.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/ui_port.h"

namespace polling {
namespace {

void Begin(shell::AppContext& ctx, quint8 mode, int index) {
  auto& p = ctx.Part<PollFlags>();
  p.PollMode = mode;
  if (mode == 2) LogPollEvent(ctx, 1);
  p.PollDevIdx = index;
  ResetPollStep(ctx);
  shell::Call(ctx.Part<shell::Hooks>().SetPollControls, false);
  StartStepTimer(ctx);
}

}  // namespace

void BeginGroupPoll(shell::AppContext& ctx) { Begin(ctx, 2, 0); }

void BeginCorPoll(shell::AppContext& ctx, int index) { Begin(ctx, 1, index); }

bool StartSchedulePoll(shell::AppContext& ctx) {
  if (!AnyPendingSchedRow(ctx)) {
    // Refused before a flag is touched, so the current mode stays.
    ctx.ui().Message(QStringLiteral("Нет заданий"), shell::UiPort::Icon::Info);
    return false;
  }
  ctx.Part<PollFlags>().PollMode = 3;
  ctx.Part<Schedule>().SchedState = 0;
  shell::Call(ctx.Part<shell::Hooks>().SetPollControls, false);
  BuildPollSchedule(ctx, false);
  return true;
}

}  // namespace polling
