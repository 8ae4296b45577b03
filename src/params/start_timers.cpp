/*
 * Runs delayed one-shot actions on the context's main loop and defines what each start timer of
 * the parameters window does. A StartTimer hands a deferred call to the context and marks it with
 * a generation number, so a stopped or restarted timer ignores its older calls. CorTimers ties
 * each timer to its delay and action. The actions look up the context's parts when they fire, so
 * they see the state of that moment, not that of the start.
 */
#include "start_timers.h"

#include "correct_hooks.h"
#include "correct_menu_state.h"
#include "link/classic_link.h"
#include "link/follow_ups.h"
#include "link/request.h"
#include "modbus_par.h"
#include "modbus_par_state.h"
#include "params_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace params {

StartTimer::StartTimer(shell::AppContext& ctx, int intervalMs, std::function<void()> action)
    : ctx_(ctx), interval_(intervalMs), action_(std::move(action)) {}

void StartTimer::Start() {
  if (active_) return;
  active_ = true;
  // A deferred call is not withdrawn, it is outdated. Start gives generation 1, Stop 2, a second
  // Start 3: the first call still arrives, finds 3 instead of 1 and does nothing. The call holds
  // this, so the timer must outlive it.
  const quint32 generation = ++generation_;
  ctx_.Defer([this, generation] {
    if (generation == generation_) Fire();
  }, interval_);
}

void StartTimer::Stop() {
  active_ = false;
  ++generation_;
}

bool StartTimer::Fire() {
  if (!active_) return false;
  // Stopping before the action lets the action start the same timer again. It also outdates the
  // pending deferred call when Fire was called by hand, so the action does not run twice.
  Stop();
  action_();
  return true;
}

namespace {
void Timer_rdParCorTimer(shell::AppContext& ctx) {
  devlink::ClassicLink& link = ctx.Part<devlink::ClassicLink>();
  // RdReqKind is read at the tick, so a kind set after Start but before the 50 ms are over
  // decides. Kinds outside 11 to 16 do nothing.
  switch (ctx.Part<CorTimers>().RdReqKind) {
    case 11:
      link.AlarmSigOff = 1;
      devlink::SendRdReq(ctx, 0x00, 19, 6, ctx.shell.RepeatRS, 0);
      break;
    case 12:
      link.RdNext = 9;
      link.OneParBusy = 0;
      devlink::RunRdNext(ctx);
      break;
    case 13: shell::Call(ctx.Part<Hooks>().StartZ300Read); break;
    case 14: shell::Call(ctx.Part<Hooks>().StartZ300Write); break;
    case 15: shell::Call(ctx.Part<Hooks>().StartJlrRead); break;
    case 16: shell::Call(ctx.Part<Hooks>().StartJlrWrite); break;
    default: break;
  }
}

// The page file chosen in the exchange window is loaded by the progress window's file mode
// (modal); then the exchange window closes and this window shows what was loaded.
void OpenFilePrb(shell::AppContext& ctx) {
  // The flag is set before the image is opened, so the hooks that follow run with it in place.
  ctx.Part<CorMenuState>().PrbMenuFlag = 1;
  auto& hooks = ctx.Part<CorrectHooks>();
  if (ctx.shell.ProgEdition == 3) shell::Call(hooks.SetCorViewEdition);
  shell::Call(hooks.OpenPrbImage, ctx.Part<CorTimers>().PrbOpenPath);
  // The window empties its slot as it closes: the call runs on a copy.
  if (const CorrectHooks::Action close = hooks.CloseRS_NewC) close();
  shell::Call(hooks.SetPrbFileView);
}
}  // namespace

CorTimers::CorTimers(shell::AppContext& ctx)
    : Timer_IzmAlarm(ctx, 50,
                     [&ctx] {
                       ctx.ui().Message(QStringLiteral(u"Внимание!!! Пришло сообщение о аварии корректора"),
                                        shell::UiPort::Icon::Warning);
                     }),
      tNoNumCorr(ctx, 100,
                 [&ctx] {
                   ctx.ui().Message(QStringLiteral(u"Не совпал номер корректора!!!"), shell::UiPort::Icon::Error);
                 }),
      tRdSpecParam(ctx, 250, [&ctx] { RdOneParameter(ctx, ctx.Part<ModbusParState>().ModParId); }),
      tStartNewC(ctx, 100, [&ctx] { shell::Call(ctx.Part<CorrectHooks>().ShowRS_NewC); }),
      Timer_StartDRN(ctx, 50, [&ctx] { shell::Call(ctx.Part<CorrectHooks>().ShowDRN_8_16); }),
      tStartRegCalQ(ctx, 250, [&ctx] { shell::Call(ctx.Part<CorrectHooks>().ShowJLR); }),
      tInit(ctx, 100,
            [&ctx] {
              auto& rename = ctx.Part<CorrectHooks>().RenamePrbFiles;
              shell::Call(rename, QStringLiteral("EEx_NewC\\"));
              shell::Call(rename, QStringLiteral("LastQuiz\\"));
            }),
      tInTavo_M(ctx, 50,
                [&ctx] {
                  auto& hooks = ctx.Part<CorrectHooks>();
                  shell::Call(hooks.HideCorrect);
                  shell::Call(hooks.ShowTavoTM_C);
                  shell::Call(hooks.CloseCorrect);
                }),
      Timer_rdParCor(ctx, 50, [&ctx] { Timer_rdParCorTimer(ctx); }),
      tOpenFilePrb(ctx, 250, [&ctx] { OpenFilePrb(ctx); }) {}

}  // namespace params
