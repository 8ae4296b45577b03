/*
 * Runs the automatic PLH write as a state machine on timers. Init clears the flags in the shared
 * PlhState and starts tAutoWr_PLH; each Tick then runs one StepAutoWrPLH. A step starts a worker
 * timer and moves PlhWrStep on, and later ticks wait there until the worker's outcome shows in
 * PlhStepReply or PlhReadShort. The normal path is steps 0 to 7, with a detour through 10 and 11
 * when ModemPauseOn is 1. When a step returns false, the timers stop and the window is asked to
 * close.
 */
#include "wr_auto_plh.h"

#include "archives/paged/device_lists.h"
#include "archives/paged/exchange_port_ready.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/memory_unit_read.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_steps.h"
#include "archives/paged/rs_newc_record.h"
#include "devices/telemetry/tm_par_write.h"
#include "link/new_link.h"
#include "params/correct_record.h"
#include "params/lang_text.h"
#include "params/modbus_par_state.h"
#include "params/params_hooks.h"
#include "plh_field_write.h"
#include "plh_fields.h"
#include "plh_hooks.h"
#include "plh_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "wr_pp_plh.h"
#include "wr_pp_record.h"

namespace devices {

namespace {

using R = WrPpRecord;
using Rs = archives::RsNewCRecord;

constexpr int kDeviceNumberChars = 6;
constexpr int kDeviceTextChars = 20;

// MbExcFlag: an exception answer (or the stop key) ended the last Modbus exchange.
quint8& MbExcFlag(shell::AppContext& ctx) { return ctx.Part<params::ModbusParState>().ExchStopFlag; }

void CopyToPlhPanel(shell::AppContext& ctx) {
  if (ctx.shell.ProgEdition == 3) shell::Call(ctx.Part<params::Hooks>().CopyToPlhPanel);
}

// Any one of these signs is enough. Three of them outlive a single read, so step 1 clears them
// before the first read begins.
bool ReadFailed(shell::AppContext& ctx) {
  return ctx.Part<PlhState>().PlhReadShort == 1 || archives::AnyPortError(ctx) ||
         ctx.Part<archives::ExchState>().StepStop == 1 || ctx.Part<devlink::NewLink>().NoAnswerNewP != 0;
}

void Error(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, shell::UiPort::Icon::Error); }

}  // namespace

WrAutoPlh::WrAutoPlh(shell::AppContext& ctx)
    : tAutoWr_PLH(ctx), tWrkRdPPar(ctx), tPassAdm(ctx), tWrkWrPPar(ctx), ctx_(ctx) {
  tAutoWr_PLH.onTimeout = [this] { Tick(); };
  tWrkRdPPar.onTimeout = [this] { ReadParams(); };
  tPassAdm.onTimeout = [this] { WritePasswordPLH(ctx_); };
  tWrkWrPPar.onTimeout = [this] {
    WriteFieldPLH(ctx_);
    // A value the checks refused went nowhere: the chain hears of it as of an unanswered write.
    if (ctx_.Part<PlhState>().PlhWritePending == 0) ctx_.Part<PlhState>().PlhStepReply = 1;
  };
}

void WrAutoPlh::SetManual(bool manual) {
  for (devlink::LinkTimer* t : {&tAutoWr_PLH, &tWrkRdPPar, &tPassAdm, &tWrkWrPPar}) t->SetManual(manual);
}

void WrAutoPlh::Init() {
  auto& rec = ctx_.Part<WrPpRecord>();
  rec.SetText(R::lNumPLH, QStringLiteral("-\"\"-"));
  rec.SetVisible(R::lWinError, false);
  MbExcFlag(ctx_) = 0;
  auto& st = ctx_.Part<PlhState>();
  st.PlhStepReply = 0;
  st.PlhWrStep = 0;
  // Fields are counted from 1, up to and including kPlhFields.
  st.PlhFieldIdx = 1;
  st.PlhReadShort = 0;
  st.PlhWritePending = 0;
  bar_ = 0;
  tAutoWr_PLH.Start(kTickMs);
}

void WrAutoPlh::Closed() {
  for (devlink::LinkTimer* t : {&tAutoWr_PLH, &tWrkRdPPar, &tPassAdm, &tWrkWrPPar}) t->Stop();
}

bool WrAutoPlh::KeyDown(int key) {
  if (key != 121 && key != 32) return false;
  // The timers stop before the window is told to close, so no further step is started by the key
  // that ended the run.
  Closed();
  shell::Call(closeWindow);
  return true;
}

void WrAutoPlh::Tick() {
  bar_ = bar_ >= kBarMax ? 0 : bar_ + 1;
  // The timer is started again only after the step has returned, so a step that opens a modal
  // window delays the next tick until it is back.
  if (StepAutoWrPLH()) {
    tAutoWr_PLH.Start(kTickMs);
    return;
  }
  Closed();
  shell::Call(closeWindow);
}

// Serves both the first read and the read-back. Exactly one of the two flags is raised at the end,
// whatever the outcome; without that the waiting step would never go on.
void WrAutoPlh::ReadParams() {
  auto& st = ctx_.Part<PlhState>();
  ctx_.Part<archives::PageFileState>().FileStepDone = 0;
  archives::ClosePageFile(ctx_);
  SetStateTextPLH(ctx_, params::LangText(ctx_, "читання програмованих параметрів", "чтение программируемых параметров",
                                         "reading the programmable parameters"),
                  QString());
  st.PlhReadShort = 0;
  shell::Call(ctx_.Part<archives::ExchWindowHooks>().ShowWrRdEEp, 4);
  // The read window has closed: a corrector number of six characters tells a read that worked.
  if (ctx_.Part<params::CorrectRecord>().Text(params::StaticText1).size() >= kDeviceNumberChars)
    st.PlhStepReply = 1;
  else
    st.PlhReadShort = 1;
}

bool WrAutoPlh::Fail() {
  ctx_.Part<WrPpRecord>().SetVisible(R::lWinError, true);
  return false;
}

std::optional<bool> WrAutoPlh::AwaitedRead() {
  auto& st = ctx_.Part<PlhState>();
  if (st.PlhStepReply != 1 && st.PlhReadShort != 1) return true;
  // ReadFailed looks at PlhReadShort, so it has to be asked before the flags are cleared.
  const bool failed = ReadFailed(ctx_);
  st.PlhStepReply = 0;
  st.PlhReadShort = 0;
  if (!failed) return std::nullopt;
  // Step 2 waits for the read before any write, and step 6 for the one after the fields, hence the
  // two different messages.
  if (st.PlhWrStep == 2)
    Error(ctx_, params::LangText(ctx_, "Параметри приладу не прочитано: нічого не записано.",
                                 "Параметры прибора не прочитаны: ничего не записано.",
                                 "The device parameters were not read: nothing was written."));
  else
    Error(ctx_, params::LangText(ctx_, "Параметри після запису не прочитано: перевірте прилад.",
                                 "Параметры после записи не прочитаны: проверьте прибор.",
                                 "The parameters were not read back after the write: check the device."));
  return false;
}

std::optional<bool> WrAutoPlh::AwaitedWrite() {
  auto& st = ctx_.Part<PlhState>();
  if (st.PlhStepReply != 1) return true;
  st.PlhStepReply = 0;
  // Taken before the flag is cleared. A reply with nothing pending means that the value was
  // refused and never sent, which counts as a failure just like a missing acknowledgement.
  const bool sent = st.PlhWritePending == 1;
  st.PlhWritePending = 0;
  if (sent && LastWriteAcknowledged(ctx_)) return std::nullopt;
  const bool password = st.PlhWrStep == 3;
  // PlhFieldIdx has not been advanced yet, so it still names the field that failed; the password
  // has no field name.
  ShowPartialWriteMessage(ctx_, password, password ? QString() : PlhFieldName(st.PlhFieldIdx, ctx_.shell.LangUI));
  return Fail();
}

bool WrAutoPlh::ReloadIdent() {
  auto& rs = ctx_.Part<Rs>();
  const int idx = rs.ItemIndex(Rs::lbCorrDRN);
  // The index comes from lbCorrDRN but has to be valid in lbFileDRN too: index 4 with five devices
  // and four files is refused.
  if (idx < 0 || idx >= rs.Items(Rs::lbCorrDRN).size() || idx >= rs.Items(Rs::lbFileDRN).size()) {
    Error(ctx_, params::LangText(ctx_, "Файл приладу не знайдено: ідентифікацію не оновлено.",
                                 "Файл прибора не найден: идентификация не обновлена.",
                                 "The device file was not found: the identification was not renewed."));
    return false;
  }
  archives::LoadSelDevice(ctx_);
  return true;
}

bool WrAutoPlh::StepAutoWrPLH() {
  auto& st = ctx_.Part<PlhState>();
  auto& ex = ctx_.Part<archives::ExchState>();
  switch (st.PlhWrStep) {
    case 0:
      if (!CheckAllFieldsPLH(ctx_)) return false;
      st.PlhWrStep = ex.ModemPauseOn == 1 ? 10 : 1;
      return true;
    case 1:
      // Errors left from an earlier exchange would make ReadFailed reject a good read, so they are
      // cleared first.
      archives::ClearPortErrors(ctx_);
      ex.StepStop = 0;
      ctx_.Part<devlink::NewLink>().NoAnswerNewP = 0;
      if (!archives::CheckPortReady(ctx_)) return false;
      tWrkRdPPar.Start(kTickMs);
      st.PlhWrStep = 2;
      return true;
    case 2:
      // The test asks whether the optional holds a value, not whether that value is true: a held
      // false also returns here and ends the run, and only nullopt falls through to the next step.
      if (auto r = AwaitedRead()) return *r;
      CopyToPlhPanel(ctx_);
      tPassAdm.Start(kTickMs);
      st.PlhWrStep = 3;
      return true;
    case 3: {
      if (auto r = AwaitedWrite()) return *r;
      auto& rs = ctx_.Part<Rs>();
      ctx_.Part<WrPpRecord>().SetText(R::lNumPLH, rs.ItemText(Rs::lbCorrDRN).left(kDeviceTextChars));
      st.PlhFieldIdx = 1;
      tWrkWrPPar.Start(kWriteMs);
      st.PlhWrStep = 4;
      return true;
    }
    case 4:
      if (auto r = AwaitedWrite()) return *r;
      // The index advances only after an acknowledged write. With 16 fields, the reply to field 16
      // makes it 17 and the chain moves on to the read-back.
      if (++st.PlhFieldIdx > kPlhFields) {
        st.PlhWrStep = 5;
        return true;
      }
      tWrkWrPPar.Start(kWriteMs);
      return true;
    case 5:
      tWrkRdPPar.Start(kTickMs);
      st.PlhWrStep = 6;
      return true;
    case 6:
      if (auto r = AwaitedRead()) return *r;
      CopyToPlhPanel(ctx_);
      if (!ReloadIdent()) return false;
      // Copied a second time because ReloadIdent has loaded the device again since the first copy.
      CopyToPlhPanel(ctx_);
      st.PlhWrStep = 7;
      return true;
    case 7:
      shell::Call(ctx_.Part<PlhHooks>().ShowListParPLH);
      // Here false is the normal end of the run, not a failure.
      return false;
    case 10:
      ex.LinkStepNo = 0;
      st.PlhWrStep = 11;
      ctx_.ui().OpenWindow(QStringLiteral("TfSetQZM"), 4);
      return true;
    case 11:
      // The engine's stop runs modally: once it is back, the stop either runs or has failed.
      if (ex.ModemCmdFailed == 1) {
        MbExcFlag(ctx_) = 1;
        return Fail();
      }
      // Exactly 20 seconds left is still refused; 21 lets the chain go on to step 1.
      if (ex.ModemSecLeft <= kStopReadySec) {
        Error(ctx_, params::LangText(ctx_, "Модем зупинено менш ніж на 20 с: запис не розпочато.",
                                     "Модем остановлен менее чем на 20 с: запись не начата.",
                                     "The modem was stopped for less than 20 s: nothing was written."));
        return Fail();
      }
      st.PlhWrStep = 1;
      return true;
  }
  return false;
}

}  // namespace devices
