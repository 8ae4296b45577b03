/*
 * Runs the valve window as a step machine driven by timers: mode 1 reads the valve's state, modes
 * 2 and 3 send a command and poll until the valve reaches the target. Each tick carries out the
 * step in ValveStep and restarts its timer while there is more to do. Replies arrive through the
 * hooks of RegisterValveReplies, which set flags in ValveRunState for a later tick to test. Behind
 * a modem stop, extra steps renew the stop. ShowUpTap must store the mode before Init picks the
 * sequence.
 */
#include "up_tap_window.h"

#include "archives/paged/exchange_state.h"
#include "devices/uvor/uvor_caps.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "panel_checks.h"
#include "params/lang_text.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/model_profile.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "tm_hooks.h"
#include "valve_state.h"

namespace devices {
namespace {

using params::LangText;
using R = UpTapRecord;

constexpr int kKeyF10 = 121;
constexpr int kKeySpace = 32;
constexpr int kSecondMs = 1000;
constexpr int kStepMs = 100;
constexpr int kStopSoonSec = 5;    // fewer seconds of the modem stop left: renew it
constexpr int kStopReadySec = 15;  // more seconds left: the renewed stop runs
// Row numbers in CapTabValve, so the order must match that table.
enum CapRow { kCapTitle, kCapState, kCapRunTime, kCapStopHint, kCapPassword, kCapValveIs, kCapStopAsk, kCapTimeOut, kCapFinal };
// The renewal steps are numbered far above the others because both sequences share them. 3 means
// finished only in ReadStep; in CommandStep it is the step that writes.
enum Step { kStepReadDone = 3, kStepRenew = 50, kStepRenewWait = 51 };

QString Cap(shell::AppContext& ctx, int row) { return CapTabValve.Text(row, ctx.shell.LangUI); }

QString StateText(shell::AppContext& ctx, quint8 open) {
  return open ? LangText(ctx, "відкритий", "открыт", "open") : LangText(ctx, "закритий", "закрыт", "closed");
}

}  // namespace

UpTapWindow::UpTapWindow(shell::AppContext& ctx)
    : tStep(ctx), tRdSostTap(ctx), tWrUprTap(ctx), tUprTapStop(ctx), ctx_(ctx) {
  tStep.onTimeout = [this] { StepTick(); };
  tRdSostTap.onTimeout = [this] { RdSostTapTick(); };
  tWrUprTap.onTimeout = [this] { WrUprTapTick(); };
  // Closing has its own timer, so the window goes only after the tick that ended the run has
  // returned.
  tUprTapStop.onTimeout = [this] {
    Closed();
    shell::Call(ctx_.Part<TmHooks>().CloseUpTap);
  };
}

void UpTapWindow::SetManual(bool manual) {
  for (auto* t : {&tStep, &tRdSostTap, &tWrUprTap, &tUprTapStop}) t->SetManual(manual);
}

void UpTapWindow::Init() {
  rec_.SetCaption(R::TfUpTap, Cap(ctx_, kCapTitle));
  rec_.SetCaption(R::Label1, Cap(ctx_, kCapTitle));
  rec_.SetCaption(R::Label3, Cap(ctx_, kCapState));
  rec_.SetCaption(R::Label5, Cap(ctx_, kCapRunTime));
  rec_.SetCaption(R::Label2, Cap(ctx_, kCapStopHint));
  // The value labels are described by the captions beside them.
  rec_.SetCaption(R::stSostTap, Cap(ctx_, kCapState));
  rec_.SetCaption(R::lTimeChek, Cap(ctx_, kCapRunTime));
  rec_.SetText(R::stSostTap, QStringLiteral("-"));
  rec_.SetText(R::lTimeChek, QStringLiteral("0"));
  rec_.SetValue(R::prSptepUpr, 0);
  rec_.SetVisible(R::prSptepUpr, true);
  SetPanel(true);
  // Resets the run but not ValveTarget, which UpTapButton has set before the window opens.
  auto& v = ctx_.Part<ValveRunState>();
  v.ValveActive = 1;
  v.ValveStep = 0;
  v.ValveSec = v.ValvePollCnt = 0;
  v.ValveReplyOk = v.ValveWrOk = v.ValveSame = v.ValveStopFail = 0;
  tStep.Start(kSecondMs);
  // Mode picks the sequence and thus the timer that drives it; with another value only the seconds
  // clock runs.
  if (v.ValveMode == 1) {
    v.MbParId = ValveRunState::kValveStateId;
    tRdSostTap.Start(kStepMs);
  } else if (v.ValveMode == 2 || v.ValveMode == 3) {
    v.MbParId = ValveRunState::kValveCmdId;
    // The value to write: bUpTap_On gives mode 3, target 1 and the text 1; bUpTap_Off gives mode
    // 2, target 0 and the text 0.
    v.MbParText = v.ValveMode == 3 ? QStringLiteral("1") : QStringLiteral("0");
    tWrUprTap.Start(kStepMs);
  }
}

// Clearing ValveActive matters as much as stopping the timers: a tick that is waiting in a modal
// box sees it on return and does not start its timer again.
void UpTapWindow::Closed() {
  for (auto* t : {&tStep, &tRdSostTap, &tWrUprTap, &tUprTapStop}) t->Stop();
  ctx_.Part<ValveRunState>().ValveActive = 0;
}

// Returns true for both keys even if the user declines, so the key counts as handled.
bool UpTapWindow::KeyDown(int key) {
  if (key != kKeyF10 && key != kKeySpace) return false;
  // Active() is asked after the box, because the run may have ended while the question was open.
  if (ctx_.ui().Confirm(Cap(ctx_, kCapStopAsk)) && Active()) {
    Closed();
    shell::Call(ctx_.Part<TmHooks>().CloseUpTap);
  }
  return true;
}

void UpTapWindow::StepTick() {
  auto& v = ctx_.Part<ValveRunState>();
  rec_.StepValue(R::prSptepUpr, R::kBarMax);
  // Two counters, reset at different moments: ValvePollCnt measures the time since the last poll,
  // ValveSec the time shown and checked against the limit.
  ++v.ValvePollCnt;
  ++v.ValveSec;
  rec_.SetText(R::lTimeChek, QString::number(v.ValveSec));
  tStep.Start(kSecondMs);
}

void UpTapWindow::SetPanel(bool shown) {
  rec_.SetVisible(R::pBazaUpTap, shown);
  rec_.SetVisible(R::Label8, !shown);
}

bool UpTapWindow::BehindStop() const { return ctx_.Part<archives::ExchState>().ModemPauseOn == 1; }

// Swaps the panel for the wait label and opens the window that renews the stop. The next step is
// stored once OpenWindow is back, so the following tick judges the outcome in AwaitStop.
bool UpTapWindow::RenewStop(int next) {
  ctx_.Part<archives::ExchState>().LinkStepNo = 0;
  SetPanel(false);
  ctx_.ui().OpenWindow(QStringLiteral("TfSetQZM"), 4);
  ctx_.Part<ValveRunState>().ValveStep = next;
  return true;
}

// Passes only with more than 15 seconds left: 16 goes on to next, 15 fails. The flag chooses where
// the failure is recorded; Failed tests both places.
bool UpTapWindow::AwaitStop(int next, bool failSetsException) {
  const auto& ex = ctx_.Part<archives::ExchState>();
  auto& v = ctx_.Part<ValveRunState>();
  // The engine's stop runs modally: once it is back, the stop either runs or has failed.
  if (ex.ModemCmdFailed == 1 || ex.ModemSecLeft <= kStopReadySec) {
    if (failSetsException)
      ctx_.Part<params::ModbusParState>().ExchStopFlag = 1;
    else
      v.ValveStopFail = 1;
    return false;
  }
  SetPanel(true);
  v.ValveStep = next;
  return true;
}

// Called before the first request of a run, as an error left from an earlier exchange would make
// Failed true at once.
void UpTapWindow::ClearLinkFlags() {
  ctx_.Part<ValveRunState>().ValveStopFail = 0;
  auto& nl = ctx_.Part<devlink::NewLink>();
  nl.LinkErrNewP.fill(0);
  nl.NoAnswerNewP = 0;
  ctx_.Part<params::ModbusParState>().ExchStopFlag = 0;
}

// The id and the cleared flag must be in place before sending: the reply hook compares MbParId,
// and an old ValveReplyOk would pass for the new answer.
bool UpTapWindow::Read() {
  auto& v = ctx_.Part<ValveRunState>();
  v.MbParId = ValveRunState::kValveStateId;
  v.ValveReplyOk = 0;
  ctx_.Part<params::ModelProfile>().NewCorFlag = 1;
  return params::SendModbusRdPar(ctx_, v.MbParId);
}

// Same order as in Read, with the command id and the text chosen in Init.
bool UpTapWindow::Write() {
  auto& v = ctx_.Part<ValveRunState>();
  v.MbParId = ValveRunState::kValveCmdId;
  v.ValveWrOk = 0;
  ctx_.Part<params::ModelProfile>().NewCorFlag = 1;
  return params::BuildParamWriteRequest(ctx_, v.MbParId, v.MbParText);
}

// A reply that has arrived wins over any error flag, so it is tested first.
bool UpTapWindow::Failed(quint8 awaited) const {
  if (awaited == 1) return false;
  const auto& nl = ctx_.Part<devlink::NewLink>();
  const bool portError = nl.LinkErrNewP[0] == 1 || nl.LinkErrNewP[1] == 1;
  // The reply time-out stopped without the awaited reply: an exception, another corrector's
  // answer or the last repeat ended the request.
  const bool ended = !ctx_.Part<devlink::NewSender>().tRSV_ToutC.IsActive();
  return portError || nl.NoAnswerNewP == 1 || ctx_.Part<ValveRunState>().ValveStopFail == 1 ||
         ctx_.Part<params::ModbusParState>().ExchStopFlag == 1 || ended;
}

void UpTapWindow::ShowState() { rec_.SetText(R::stSostTap, StateText(ctx_, ctx_.Part<ValveRunState>().ValveState)); }

// ValveSame is 1 if the valve stood at the target before the command. A matching state then proves
// nothing, so the run lasts until the time limit or a failure.
bool UpTapWindow::Reached() const {
  const auto& v = ctx_.Part<ValveRunState>();
  return v.ValveSame == 0 && v.ValveReplyOk == 1 && v.ValveState == v.ValveTarget;
}

bool UpTapWindow::Active() const { return ctx_.Part<ValveRunState>().ValveActive == 1; }

// A failure starts the closing timer. After a successful read neither timer is started, so the
// window stays open with the state shown until it is closed.
void UpTapWindow::RdSostTapTick() {
  const bool goesOn = ReadStep();
  if (!Active()) return;  // closed while a box or the modem stop was open
  if (!goesOn) {
    tUprTapStop.Start(kStepMs);
    return;
  }
  if (ctx_.Part<ValveRunState>().ValveStep != kStepReadDone) tRdSostTap.Start(kStepMs);
}

// An empty result means the step is not a shared one and the caller's own switch must handle it;
// true or false is the outcome of a shared step.
std::optional<bool> UpTapWindow::SharedStep() {
  auto& v = ctx_.Part<ValveRunState>();
  switch (v.ValveStep) {
    case 1:
      ClearLinkFlags();
      if (!Read()) return false;
      v.ValveStep = 2;
      return true;
    case kStepRenew: return RenewStop(kStepRenewWait);
    case kStepRenewWait: return AwaitStop(1, false);
    default: return std::nullopt;
  }
}

bool UpTapWindow::ReadStep() {
  if (const std::optional<bool> shared = SharedStep()) return *shared;
  auto& v = ctx_.Part<ValveRunState>();
  auto& ex = ctx_.Part<archives::ExchState>();
  switch (v.ValveStep) {
    case 0:
      // A single read renews the stop only when it is about to end: with 4 seconds left it goes to
      // step 50, with 5 straight to step 1.
      v.ValveStep = BehindStop() && ex.ModemSecLeft < kStopSoonSec ? kStepRenew : 1;
      return true;
    case 2:
      if (Failed(v.ValveReplyOk)) return false;
      if (v.ValveReplyOk == 1) {
        ShowState();
        tStep.Stop();
        rec_.SetVisible(R::prSptepUpr, false);
        v.ValveStep = kStepReadDone;
      }
      return true;
    default: return true;
  }
}

// CommandStep returns false for success as well as failure; EndCommand works out which it was.
void UpTapWindow::WrUprTapTick() {
  const bool goesOn = CommandStep();
  if (!Active()) return;  // closed while a box or the modem stop was open
  if (goesOn) {
    tWrUprTap.Start(kStepMs);
    return;
  }
  EndCommand();
}

// The usual path is 0, 1, 2, 3, 4, then 7, 5, 6 in a loop until the target or the limit is
// reached. Behind a modem stop, 50 and 51 come before 1, and 8 and 9 lead from 7 to 5 when the
// stop runs low.
bool UpTapWindow::CommandStep() {
  if (const std::optional<bool> shared = SharedStep()) return *shared;
  auto& v = ctx_.Part<ValveRunState>();
  auto& ex = ctx_.Part<archives::ExchState>();
  switch (v.ValveStep) {
    case 0:
      // Unlike a single read, a command renews the stop whatever time is left, as polling may take
      // long.
      v.ValveStep = BehindStop() ? kStepRenew : 1;
      return true;
    case 2:
      if (Failed(v.ValveReplyOk)) return false;
      if (v.ValveReplyOk != 1) return true;
      v.ValveSame = 0;
      ShowState();
      if (v.ValveState == v.ValveTarget) {
        v.ValveSame = 1;
        const QString ask = v.ValveState ? LangText(ctx_, "клапан відкрити?", "клапан открыть?", "open the valve?")
                                         : LangText(ctx_, "клапан закрити?", "клапан закрыть?", "close the valve?");
        // A refusal ends the run; ValveSame is already 1, so EndCommand does not report the target
        // as reached.
        if (!ctx_.ui().Confirm(Cap(ctx_, kCapValveIs) + StateText(ctx_, v.ValveState) +
                               LangText(ctx_, "команду -> ", "команду -> ", "command -> ") + ask +
                               LangText(ctx_, " продовжити?", " продолжить?", " continue?")))
          return false;
      }
      v.ValveStep = 3;
      return true;
    case 3:
      if (!Write()) return false;
      v.ValveStep = 4;
      return true;
    case 4:
      if (Failed(v.ValveWrOk)) return false;
      if (v.ValveWrOk == 1) {
        // Restarted when the write is confirmed, so the limit and the time shown do not include
        // the steps before it.
        v.ValveSec = 0;
        v.ValveStep = 7;
      }
      return true;
    case 5:
      if (!Read()) return false;
      v.ValveStep = 6;
      return true;
    case 6:
      // The limit is checked while waiting for a reply too; a count equal to kLimitSec still goes
      // on.
      if (v.ValveSec > kLimitSec || Failed(v.ValveReplyOk)) return false;
      if (v.ValveReplyOk == 1) {
        ShowState();
        if (Reached()) return false;
        v.ValvePollCnt = 0;
        v.ValveStep = 7;
      }
      return true;
    case 7:
      if (v.ValveSec > kLimitSec || Reached()) return false;
      // Only a link through the stopped uVor modem needs the stop renewed; a direct link polls.
      if (BehindStop() && ex.ModemSecLeft < kStopSoonSec)
        v.ValveStep = 8;
      else if (v.ValvePollCnt >= kPollSec)
        v.ValveStep = 5;
      return true;
    case 8: return RenewStop(9);
    case 9:
      // Goes straight to a read, without waiting for the poll interval.
      if (!AwaitStop(5, true)) return false;
      v.ValvePollCnt = 0;
      return true;
    default: return false;
  }
}

// Reports a time-out first, then a reached target; other endings close without a message here.
void UpTapWindow::EndCommand() {
  const auto& v = ctx_.Part<ValveRunState>();
  rec_.SetVisible(R::prSptepUpr, false);
  if (v.ValveSec > kLimitSec)
    ctx_.ui().Message(Cap(ctx_, kCapTimeOut), shell::UiPort::Icon::Info);
  else if (Reached())
    ctx_.ui().Message(Cap(ctx_, kCapFinal) + StateText(ctx_, v.ValveState), shell::UiPort::Icon::Info);
  // The message box may have outlasted the window, so closing is started only if the run is still
  // active.
  if (Active()) tUprTapStop.Start(kStepMs);
}

void ShowUpTap(shell::AppContext& ctx, int mode) {
  // Stored before the hook opens the window, because Init chooses the sequence by it.
  ctx.Part<ValveRunState>().ValveMode = quint8(mode);
  shell::Call(ctx.Part<TmHooks>().ShowUpTap);
}

// The result tells whether the button belongs to the valve, not whether a window opened: a missing
// valve or password also gives true.
bool UpTapButton(shell::AppContext& ctx, const QString& button) {
  const bool open = button == QLatin1String("bUpTap_On");
  if (open || button == QLatin1String("bUpTap_Off")) {
    if (!HasValve_TM(ctx) || !ChkPassEntered(ctx)) return true;
    auto& v = ctx.Part<ValveRunState>();
    v.ValveStep = 0;
    v.ValveTarget = open ? 1 : 0;
    ShowUpTap(ctx, open ? 3 : 2);
    return true;
  }
  if (button != QLatin1String("bSostTap")) return false;
  if (HasValve_TM(ctx)) ShowUpTap(ctx, 1);
  return true;
}

// A reply counts only while the window is active and MbParId names the parameter last requested,
// so a late state reply is ignored during a write.
void RegisterValveReplies(shell::AppContext& ctx) {
  auto& h = ctx.Part<params::ModbusHooks>();
  h.ValveWindowOpen = [&ctx] { return ctx.Part<ValveRunState>().ValveActive == 1; };
  h.ValveStateReceived = [&ctx](quint8 stateBit) {
    auto& v = ctx.Part<ValveRunState>();
    if (v.ValveActive != 1 || v.MbParId != ValveRunState::kValveStateId) return;
    v.ValveState = stateBit;
    v.ValveReplyOk = 1;
  };
  h.ValveCmdDone = [&ctx] {
    auto& v = ctx.Part<ValveRunState>();
    if (v.ValveActive == 1 && v.MbParId == ValveRunState::kValveCmdId) v.ValveWrOk = 1;
  };
}

}  // namespace devices
