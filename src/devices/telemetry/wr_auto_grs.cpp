/*
 * Runs the parameter write as a chain of short steps on the ticks of tAutoWr_GRS, with StepNoTM
 * holding the place. A step starts a read or a write through another timer and moves on; the next
 * step waits in Awaited until StepReply is 1. The chain methods return true to be ticked again and
 * false to end, whether finished or failed, and Tick then stops the timers and closes the window.
 * Init has to run first, since it resets the step number and flags.
 */
#include "wr_auto_grs.h"

#include "archives/paged/exchange_port_ready.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/memory_unit_read.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_steps.h"
#include "archives/paged/pass_levels.h"
#include "current_loop.h"
#include "link/new_link.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "tm_cur_met_state.h"
#include "tm_hooks.h"
#include "tm_par_write.h"
#include "tm_record.h"
#include "wr_auto_state.h"

namespace devices {

namespace {

using R = TmRecord;

constexpr int kLastHeadIndex = 41;
constexpr int kLimitLast = 26;
constexpr int kArcModeIndex = 35;
constexpr int kPasswordId = 53;
constexpr int kAdminLevel = 3;  // the fourth of the five level flags

// The highest analog sensor 1..9 configured in the editor; 0 when none.
int LastConfiguredSensor(shell::AppContext& ctx) {
  int last = 0;
  for (int k = 1; k <= 9; ++k)
    if (TmSensorConfigured(ctx, k)) last = k;
  return last;
}

// Chain C writes while the index is below this: every limit of the configured sensors and
// nothing after them (edition 6: every limit).
int ChainCLimit(shell::AppContext& ctx) {
  if (ctx.shell.ProgEdition == 6) return kLimitLast;
  // Each sensor has two limits, from index 9 on, and the result is an exclusive end. With sensor 3
  // the highest, 9 + 2 * 3 = 15, so index 14 is the last written, and the limits of sensors 1 and
  // 2 go along even if those are not configured.
  return std::min(9 + 2 * LastConfiguredSensor(ctx), kLimitLast + 1);
}

}  // namespace

void WriteAdminPassword(shell::AppContext& ctx) {
  archives::ClearPassLevels(ctx);
  ctx.Part<archives::ExchWindowState>().PassLevelFlags[kAdminLevel] = 1;
  auto& ws = ctx.Part<WrAutoState>();
  ws.WrittenName = params::LangText(ctx, "пароль", "пароль", "password");
  ShowWriteProgress(ctx, params::LangText(ctx, "пароля", "пароля", "password"), QString());
  WriteParChecked_TM(ctx, ctx.Part<TmRecord>().Text(R::leSetPass_Adm), kPasswordId, ws.WrittenName);
}

WrAutoGrs::WrAutoGrs(shell::AppContext& ctx)
    : tAutoWr_GRS(ctx), tWrkRdPPar(ctx), tPassAdm(ctx), tWrkWrPPar(ctx), ctx_(ctx) {
  // The work sits on timers of its own so that the step asking for it can return and Tick can
  // restart the chain. A write begins 250 ms after its step, so the chain ticks about twice before
  // it; Awaited holds those ticks back because StepReply is still 0.
  tAutoWr_GRS.onTimeout = [this] { Tick(); };
  tWrkRdPPar.onTimeout = [this] {
    ctx_.Part<archives::PageFileState>().FileStepDone = 0;
    shell::Call(ctx_.Part<archives::ExchWindowHooks>().ShowWrRdEEp, 4);
  };
  tPassAdm.onTimeout = [this] { WriteAdminPassword(ctx_); };
  tWrkWrPPar.onTimeout = [this] { WriteParStep_TM(ctx_); };
}

void WrAutoGrs::SetManual(bool manual) {
  for (devlink::LinkTimer* t : {&tAutoWr_GRS, &tWrkRdPPar, &tPassAdm, &tWrkWrPPar}) t->SetManual(manual);
}

void WrAutoGrs::Init() {
  ctx_.Part<TmRecord>().SetVisible(R::lWinError, false);
  auto& ex = ctx_.Part<archives::ExchState>();
  // A StepReply left at 1 by an earlier exchange would make the first Awaited take the parameter
  // read as done.
  ex.StepStop = 0;
  ex.StepReply = 0;
  ctx_.Part<TmCurMetState>().StepNoTM = 0;
  auto& ws = ctx_.Part<WrAutoState>();
  ws = WrAutoState{};
  ws.ParIdxTM = 1;
  waitShown_ = false;
  bar_ = 0;
  tAutoWr_GRS.Start(kTickMs);
}

void WrAutoGrs::Closed() {
  for (devlink::LinkTimer* t : {&tAutoWr_GRS, &tWrkRdPPar, &tPassAdm, &tWrkWrPPar}) t->Stop();
}

bool WrAutoGrs::KeyDown(int key) {
  if (key != 121 && key != 32) return false;
  Closed();
  shell::Call(closeWindow);
  return true;
}

void WrAutoGrs::Tick() {
  // The bar shows activity, not progress: it runs from 0 to 100 and starts over, whatever the
  // step.
  bar_ = bar_ >= kBarMax ? 0 : bar_ + 1;
  const int edition = ctx_.shell.ProgEdition;
  const bool goOn = edition == 8 ? ChainA() : edition == 5 ? ChainB() : ChainC();
  if (goOn) {
    tAutoWr_GRS.Start(kTickMs);
    return;
  }
  Closed();
  shell::Call(closeWindow);
}

void WrAutoGrs::Step(int next) { ctx_.Part<TmCurMetState>().StepNoTM = quint32(next); }

std::optional<bool> WrAutoGrs::StopSteps() {
  auto& ex = ctx_.Part<archives::ExchState>();
  switch (ctx_.Part<TmCurMetState>().StepNoTM) {
    case 0:
      Step(ex.ModemPauseOn == 1 ? 50 : 1);
      return true;
    case 50:
      ex.LinkStepNo = 0;
      waitShown_ = true;
      Step(51);
      ctx_.ui().OpenWindow(QStringLiteral("TfSetQZM"), 4);
      return true;
    case 51:
      // The engine's stop runs modally: once it is back, the stop either runs or has failed.
      if (ex.ModemCmdFailed == 1 || ex.ModemSecLeft <= kStopReadySec) {
        // This also ends a chain whose stop is running but has too little time left: 15 s fails,
        // 16 s goes on.
        ex.StepStop = 1;
        return Fail();
      }
      waitShown_ = false;
      Step(1);
      return true;
  }
  return std::nullopt;
}

std::optional<bool> WrAutoGrs::Awaited() {
  auto& ex = ctx_.Part<archives::ExchState>();
  // A stop ends the chain even if a reply came with it. StepReply is set back to 0 below so that
  // the next wait needs a reply of its own.
  if (ex.StepStop == 1) return Fail();
  if (ex.StepReply != 1) return true;
  ex.StepReply = 0;
  auto& ws = ctx_.Part<WrAutoState>();
  // The reply only tells that the sub-window has ended, so the acknowledgement of a write is
  // checked here, before another write is started.
  if (ws.WritePending == 1) {
    ws.WritePending = 0;
    if (!LastWriteAcknowledged(ctx_)) {
      ShowPartialWriteMessage(ctx_, ws.WrittenId == kPasswordId, ws.WrittenName);
      return Fail();
    }
  }
  return std::nullopt;
}

bool WrAutoGrs::LinkCheck() {
  // The failure flags are cleared before the read, so that what ReadFailed finds in the next step
  // belongs to this read.
  archives::ClearPortErrors(ctx_);
  ctx_.Part<archives::PageFileState>().FileStepDone = 0;
  ctx_.Part<archives::ExchState>().StepStop = 0;
  ctx_.Part<devlink::NewLink>().NoAnswerNewP = 0;
  return archives::CheckPortReady(ctx_);
}

bool WrAutoGrs::ReadFailed() const {
  return archives::AnyPortError(ctx_) || ctx_.Part<archives::ExchState>().StepStop == 1 ||
         ctx_.Part<devlink::NewLink>().NoAnswerNewP != 0;
}

void WrAutoGrs::Write(int index) {
  ctx_.Part<WrAutoState>().ParIdxTM = index;
  tWrkWrPPar.Start(kWriteMs);
}

bool WrAutoGrs::Fail() {
  ctx_.Part<TmRecord>().SetVisible(R::lWinError, true);
  return false;
}

bool WrAutoGrs::Finish() {
  TmRecord& tm = ctx_.Part<TmRecord>();
  tm.SetText(R::lAn_Sens, ctx_.Part<params::CorrectRecord>().Text(QStringLiteral("lAn_Sens")));
  if (FindLoopSensors(ctx_)) {
    TakeLoopCodes(ctx_, tm);
    DecodeLoopSlot(ctx_, 1);
    DecodeLoopSlot(ctx_, 2);
    ShowLoopFields(ctx_, tm);
  }
  auto& hooks = ctx_.Part<TmHooks>();
  shell::Call(hooks.ShowWinRd_TM);
  shell::Call(hooks.RestartTM);
  return false;
}

std::optional<bool> WrAutoGrs::ReadThenPassword(int at) {
  const quint32 step = ctx_.Part<TmCurMetState>().StepNoTM;
  if (step == quint32(at)) {
    if (!LinkCheck()) return false;
    tWrkRdPPar.Start(kTickMs);
    Step(at + 1);
    return true;
  }
  if (step != quint32(at + 1)) return std::nullopt;
  // Tested before Awaited, so a failed read ends the chain without lWinError, whereas a stop found
  // in Awaited shows it.
  if (ReadFailed()) return false;
  if (auto r = Awaited()) return *r;
  tPassAdm.Start(kTickMs);
  Step(at + 2);
  return true;
}

bool WrAutoGrs::AwaitThenWrite(int index, int next) {
  if (auto r = Awaited()) return *r;
  Write(index);
  Step(next);
  return true;
}

// The wait is for the present index, so the list is done only once its last write has been
// acknowledged. With the index at 26 and an end of 27 nothing more is written and the caller moves
// the chain on.
std::optional<bool> WrAutoGrs::NextBelow(int end) {
  if (auto r = Awaited()) return *r;
  const int next = ctx_.Part<WrAutoState>().ParIdxTM + 1;
  if (next >= end) return std::nullopt;
  Write(next);
  return true;
}

bool WrAutoGrs::AwaitThenFinish() {
  if (auto r = Awaited()) return *r;
  return Finish();
}

bool WrAutoGrs::ReadBack(int at) {
  tWrkRdPPar.Start(kTickMs);
  Step(at);
  return true;
}

// After the password this chain writes 2, 8 and 9 to 26, then 1 if a loop sensor is found, then 35
// to 41. Step 8 is the wait for the read back and has nothing to do with index 8.
bool WrAutoGrs::ChainA() {
  if (auto r = StopSteps()) return *r;
  if (auto r = ReadThenPassword(1)) return *r;
  auto& ws = ctx_.Part<WrAutoState>();
  switch (ctx_.Part<TmCurMetState>().StepNoTM) {
    case 3:
      return AwaitThenWrite(2, 4);
    case 4:
      return AwaitThenWrite(8, 5);
    case 5:
      if (auto r = NextBelow(kLimitLast + 1)) return *r;
      ws.ParIdxTM = FindLoopSensors(ctx_) ? 1 : kArcModeIndex;
      Step(100);
      return true;
    case 100: {
      auto& ex = ctx_.Part<archives::ExchState>();
      ex.StepReply = 0;
      ex.StepStop = 0;
      Write(ws.ParIdxTM);
      Step(101);
      return true;
    }
    case 101: {
      if (auto r = Awaited()) return *r;
      const int next = ws.ParIdxTM == 1 ? kArcModeIndex : ws.ParIdxTM + 1;
      if (next <= kLastHeadIndex) {
        Write(next);
        return true;
      }
      return ReadBack(8);
    }
    case 8:
      return AwaitThenFinish();
  }
  return false;
}

// After the password the indices 1 to 34 are written without a gap; 35 is the exclusive end.
bool WrAutoGrs::ChainB() {
  if (auto r = StopSteps()) return *r;
  if (auto r = ReadThenPassword(1)) return *r;
  switch (ctx_.Part<TmCurMetState>().StepNoTM) {
    case 3:
      return AwaitThenWrite(1, 4);
    case 4:
      if (auto r = NextBelow(kArcModeIndex)) return *r;
      return ReadBack(6);
    case 6:
      return AwaitThenFinish();
  }
  return false;
}

// Without the stop steps the numbers begin at 0: the read at 0, the password at 1, index 1 at 2.
// Step 3 works out the limit anew each time.
bool WrAutoGrs::ChainC() {
  if (auto r = ReadThenPassword(0)) return *r;
  switch (ctx_.Part<TmCurMetState>().StepNoTM) {
    case 2:
      return AwaitThenWrite(1, 3);
    case 3:
      if (auto r = NextBelow(ChainCLimit(ctx_))) return *r;
      return ReadBack(5);
    case 5:
      return AwaitThenFinish();
  }
  return false;
}

}  // namespace devices
