/*
 * Drives a mode's step routine from timers. Open starts tInit, InitTimer looks up the mode's entry
 * and starts tStep, and StepTimer runs the routine once per tick until it returns false. The
 * engine then closes or, if the routine has hidden it, hands over to the next window. The mode
 * lives in QzmState and the step number in ExchState, where the routines share them.
 */
#include "set_qzm_engine.h"

#include "archives/paged/exchange_state.h"
#include "engine_steps.h"
#include "qzm_link.h"
#include "qzm_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/ui_port.h"
#include "uvor_caps.h"
#include "uvor_hooks.h"

namespace devices {
namespace {

constexpr int kInitMs = 50;
constexpr int kKeyF10 = 121;
constexpr int kKeySpace = 32;
constexpr int kRowStopKeys = 0;
constexpr int kRowCaption = 14;

}  // namespace

SetQZMEngine::SetQZMEngine(shell::AppContext& ctx) : ctx_(ctx) {
  tInit.onTimeout = [this] { InitTimer(); };
  tStep.onTimeout = [this] { StepTimer(); };
}

int SetQZMEngine::Mode() const { return ctx_.Part<QzmState>().ModeQZM; }

void SetQZMEngine::Open(int mode) {
  // Close reads the old mode to decide whether a modem stop was left unfinished, so it has to run
  // before ModeQZM is overwritten.
  if (open_) Close();
  ctx_.Part<QzmState>().ModeQZM = quint8(mode);
  open_ = true;
  hidden_ = false;
  stopDone_ = false;
  rec_.SetVisible(SetQZMRecord::fSetQZM, true);
  rec_.SetValue(SetQZMRecord::BarP_StepSetQZM, 0);
  ctx_.Part<QzmLink>().ResetInterval();
  tInit.Start(kInitMs);
}

void SetQZMEngine::InitTimer() {
  tInit.Stop();
  auto& s = ctx_.Part<QzmState>();
  const int lang = ctx_.shell.LangUI;
  rec_.SetCaption(SetQZMRecord::fSetQZM, CapTabQZM.Text(kRowCaption, lang));
  rec_.SetCaption(SetQZMRecord::Label2, CapTabQZM.Text(kRowStopKeys, lang));
  // From here ExchOpenQZM is true; an unknown mode below goes through Close, which clears the flag
  // again.
  s.EngineOpenQZM = 1;
  auto& ex = ctx_.Part<archives::ExchState>();
  ex.LinkStepNo = 0;
  const ModeEntry* entry = FindMode(Mode());
  if (!entry) {
    Close();
    return;
  }
  rec_.SetCaption(SetQZMRecord::lReg, CapTabQZM.Text(entry->captionRow, lang));
  if (entry->clearsStopFail) ex.ModemCmdFailed = 0;
  tStep.Start(entry->intervalMs);
}

void SetQZMEngine::StepTimer() {
  // The timer is stopped while the routine runs and started again only if the routine asks for
  // another step, so ticks cannot overlap.
  tStep.Stop();
  rec_.StepBar();
  const bool again = RunRoutine();
  // The routine gets the engine and may close it; without this test the timer would restart, or
  // Close or HandOver would follow, on a closed engine.
  if (!open_) return;
  if (again)
    tStep.Start(FindMode(Mode())->intervalMs);
  else if (hidden_)
    HandOver();
  else
    Close();
}

bool SetQZMEngine::RunRoutine() {
  const ModeEntry* entry = FindMode(Mode());
  return entry && entry->routine(ctx_, *this);
}

// The three listed modes leave the engine open but hidden, so EngineOpenQZM stays set for the
// window that starts; another mode that hid itself is closed.
void SetQZMEngine::HandOver() {
  const UvorHooks& h = ctx_.Part<UvorHooks>();
  switch (Mode()) {
    case kModeTaskArc: shell::Call(h.tStartTask); break;
    case kModeKronCheck: shell::Call(h.tStartKronT); break;
    case kModeCsdGprs: shell::Call(h.tStartCSD_GPRS); break;
    default: Close(); break;
  }
}

bool SetQZMEngine::KeyDown(int key) {
  if (key != kKeyF10 && key != kKeySpace) return false;
  Close();
  return true;
}

void SetQZMEngine::Hide() {
  hidden_ = true;
  rec_.SetVisible(SetQZMRecord::fSetQZM, false);
  emit HiddenChanged(true);
}

void SetQZMEngine::Close() {
  // open_ drops before Closed is emitted, so a second call, even from a slot of that signal,
  // returns here and the end is reported once.
  if (!open_) return;
  open_ = false;
  hidden_ = false;
  tInit.Stop();
  tStep.Stop();
  auto& s = ctx_.Part<QzmState>();
  auto& link = ctx_.Part<QzmLink>();
  link.DropEngineRequest();
  s.EngineOpenQZM = 0;
  // EngineOpenQZM must be cleared first because ExchOpenQZM reads it. If the flags window is still
  // open, its own request goes on being resent.
  if (!s.ExchOpenQZM()) link.StopWaiting();
  // Every end of the modem stop but its last step is a failure its callers must see.
  if (Mode() == kModeStopModem && !stopDone_) ctx_.Part<archives::ExchState>().ModemCmdFailed = 1;
  rec_.SetVisible(SetQZMRecord::fSetQZM, false);
  emit Closed();
}

void ShowSetQZM(shell::AppContext& ctx, int mode) { ctx.ui().OpenWindow(QStringLiteral("TfSetQZM"), mode); }

}  // namespace devices
