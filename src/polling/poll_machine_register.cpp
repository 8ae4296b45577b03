/*
 * Connects the poll machine to the slots other layers call; the lambdas capture the context by
 * reference, so the context must outlive them. Two local routines carry logic of their own: one
 * reads the polled corrector's link settings and opens its port, the other queues a machine step
 * ahead of the next timer tick.
 */
#include "archives/common/archives_hooks.h"
#include "charg_record.h"
#include "console_hooks.h"
#include "database/link_cfg.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "poll_events.h"
#include "shell/poll_flags.h"
#include "poll_hooks.h"
#include "poll_machine.h"
#include "poll_timers.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace polling {
namespace {

// Link settings entries: port, speed, reply time-out, repeats with the corrector.
enum : int { kCfgPort = 3, kCfgSpeed = 6, kCfgTimeout = 7, kCfgRepeats = 9 };

// The polled corrector's link settings into the link, and its port opened.
bool ApplyPollLinkCfg(shell::AppContext& ctx) {
  const database::LinkCfg& cfg = ctx.Part<database::LinkCfgState>().CorLinkCfg;
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& port = ctx.Part<devlink::SerialFacade>();
  port.SetSpeedRS(shell::RemoveSpaces(cfg[kCfgSpeed]));
  bool ok = false;
  const int timeout = cfg[kCfgTimeout].trimmed().toInt(&ok);
  // An empty, non-numeric or non-positive entry keeps the time-out the link already has; the
  // repeats below follow the same rule.
  if (ok && timeout > 0) L.Timer1Interval = timeout;
  port.SetPortNameRS(cfg[kCfgPort].trimmed());
  const int repeats = cfg[kCfgRepeats].trimmed().toInt(&ok);
  // RepeatRS is a byte: without the limit an entry of 300 would wrap to 44.
  if (ok && repeats > 0) ctx.shell.RepeatRS = quint8(qMin(repeats, 255));
  ctx.Part<PollFlags>().CfgRepeat = ctx.shell.RepeatRS;
  return devlink::OpenPortCor(ctx, true);
}

// An immediate step when a flag the machine waits for has changed; one at a time.
void QueueStep(shell::AppContext& ctx) {
  PollTimers& t = ctx.Part<PollTimers>();
  if (t.stepQueued || !ctx.Part<PollFlags>().StepTimerOn) return;
  t.stepQueued = true;
  ctx.Defer([&ctx] {
    // Cleared before the step runs so that PollStep can queue its successor; the timer flag is
    // read again because a stop may come between queueing and running.
    ctx.Part<PollTimers>().stepQueued = false;
    if (ctx.Part<PollFlags>().StepTimerOn) PollStep(ctx);
  });
}

}  // namespace

void RegisterPollMachine(shell::AppContext& ctx) {
  PollHooks& h = ctx.Part<PollHooks>();
  h.ResetPollStep = [&ctx] { ResetPollStep(ctx); };
  h.StopPollTimers = [&ctx] { StopPollTimers(ctx); };
  h.StartStepTimer = [&ctx] { StartStepTimer(ctx); };
  auto& arc = ctx.Part<archives::Hooks>();
  arc.ApplyPollLinkCfg = [&ctx] { return ApplyPollLinkCfg(ctx); };
  arc.StopPolling = [&ctx] { LogPollEvent(ctx, 6); };
  ctx.Part<ConsoleHooks>().StopPolling = [&ctx](quint8 kind) { StopPolling(ctx, kind); };
  ctx.Part<devlink::Handlers>().ShowWorkPort = [&ctx](const QString& name) {
    ctx.Part<ChargRecord>().SetText(ChargRecord::sComWrk, name);
  };
  ctx.Part<PollFlags>().StepSoon = [&ctx] { QueueStep(ctx); };
}

}  // namespace polling
