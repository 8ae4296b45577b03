/*
 * Takes a request to store a corrector from the first checks to the write window in short deferred
 * steps. StartWrBD records the source and raises DbWritePending, Timer_InBD looks the corrector
 * up, and Timer_WrBD opens the window. WaitWrInit, WaitWrStart and WaitWrClosed then bracket the
 * write itself, in that order, sharing WriteState.
 */
#include "write_request.h"

#include "archives/paged/device_lists.h"
#include "check_and_write.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "write_task_flags.h"
#include "write_hooks.h"
#include "write_state.h"

namespace database {

namespace {
constexpr int kRequestDelayMs = 50;
}

void StartWrBD(shell::AppContext& ctx, int kind) {
  if (!ctx.shell.BDEnabled) return;
  if (ctx.Part<shell::SettingsRecord>().Checked(QStringLiteral("CheckBox_SynchBD"))) return;
  auto& poll = ctx.Part<polling::PollFlags>();
  if ((kind == 1 || kind == 2) && poll.TaskStartedFlag != 1) return;
  // The started flag is used up here, so another poll request is refused until a task sets it
  // again.
  poll.TaskStartedFlag = 0;
  auto& w = ctx.Part<WriteState>();
  w.DataSrcKind = quint8(kind);
  // SetWrTaskFlags switches on DataSrcKind, so the source must be stored first.
  SetWrTaskFlags(ctx);
  if (kind != 1) poll.TimeDoneFlag = poll.GasDoneFlag = 0;
  w.DbWritePending = 1;
  ctx.Defer([&ctx] { Timer_InBD(ctx); }, kRequestDelayMs);
}

void Timer_InBD(shell::AppContext& ctx) {
  auto& hooks = ctx.Part<WriteHooks>();
  const QString id = archives::GetCorIdent(ctx);
  // An empty SelCorBD slot counts as not registered.
  if (hooks.SelCorBD && hooks.SelCorBD(id)) {
    shell::Call(hooks.RdLastRecsBD, id);
    ctx.Defer([&ctx] { Timer_WrBD(ctx); }, kRequestDelayMs);
    return;
  }
  // No write window opens on this path, so WaitWrClosed will not lower the pending flag.
  ctx.Part<WriteState>().DbWritePending = 0;
  ctx.Part<polling::PollFlags>().FlagChanged();
  ctx.ui().OpenWindow(QStringLiteral("TfEdCorBD"), 0);
}

void Timer_WrBD(shell::AppContext& ctx) { ShowWaitWrBD(ctx); }

void ShowWaitWrBD(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TWaitWr_BD"), 0); }

void WaitWrInit(shell::AppContext& ctx) { ctx.Part<WriteState>().WrStopFlag = 0; }

void WaitWrStart(shell::AppContext& ctx) {
  auto& w = ctx.Part<WriteState>();
  w.GaugeMax = std::max(1, WrGaugeMax(ctx));
  w.GaugeProgress = 0;
  ChkAndWrBD(ctx);
}

void WaitWrClosed(shell::AppContext& ctx) {
  ctx.Part<WriteState>().DbWritePending = 0;
  ctx.Part<polling::PollFlags>().FlagChanged();
}

void WaitWrAskStop(shell::AppContext& ctx) {
  // Yes only sets the flag; this function does not interrupt the write itself.
  if (ctx.ui().Confirm(QStringLiteral(u"Запись БД остановить?"))) ctx.Part<WriteState>().WrStopFlag = 1;
}

void RunWaitWrBD(shell::AppContext& ctx) {
  WaitWrInit(ctx);
  WaitWrStart(ctx);
  WaitWrClosed(ctx);
}

}  // namespace database
