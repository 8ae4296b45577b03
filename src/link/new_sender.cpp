/*
 * Sends one request frame at a time and repeats it until the timer is stopped or the tries run
 * out. SendFrameNewP clears the reply state, builds the frame, opens the port if needed and starts
 * tRSV_ToutC. On a time-out ToutCTimer sends LastFrameNewP again, or reports the failure through
 * ReportNoResponse. The state is shared through NewLink, so each send wipes the reply buffers of
 * the request before it.
 */
#include "new_sender.h"

#include "classic_link.h"
#include "crc16.h"
#include "handlers.h"
#include "new_link.h"
#include "new_link_hooks.h"
#include "shell/poll_flags.h"
#include "serial_facade.h"
#include "status_texts.h"
#include "shell/app_context.h"
#include "shell/byte_conv.h"
#include "shell/settings_record.h"

namespace devlink {
namespace {

using SR = shell::SettingsRecord;

constexpr int kPreambleBytes = 32;
constexpr int kMaxRepeatSetting = 6;

// Spaces are dropped before parsing, so "1 200" gives 1200; empty or non-numeric text gives the
// fallback.
int IntOf(const QString& text, int fallback) {
  bool ok = false;
  const int v = QString(text).remove(u' ').toInt(&ok);
  return ok ? v : fallback;
}

}  // namespace

// The result tells ToutCTimer whether a group poll took the failure; it sets NoAnswerNewP only on
// false.
bool ReportNoResponse(shell::AppContext& ctx) {
  auto& poll = ctx.Part<polling::PollFlags>();
  const QString text = NoResponseText(ctx.shell.LangUI);
  if (poll.PollMode != 0) {
    poll.PollStepNo = 70;
    poll.Log(2, text);
    return true;
  }
  const NewLink& nl = ctx.Part<NewLink>();
  // AdrMB is kept from the last Modbus frame, so in other modes -1 is passed in its place.
  ctx.ui().Message(WithLinkPlace(ctx, text, nl.ModeNewP == kModeModbus ? nl.AdrMB : -1), shell::UiPort::Icon::Warning);
  return false;
}

NewSender::NewSender(shell::AppContext& ctx) : tRSV_ToutC(ctx), ctx_(ctx) { tRSV_ToutC.onTimeout = [this] { ToutCTimer(); }; }

int NewSender::GetToutNewP() const {
  const SR& s = ctx_.Part<SR>();
  const int ms = IntOf(s.Text(SR::pRSV_Tout), 700);
  // With pRSV_Tout at 1500 the wait is 1500 ms through a modem and 700 ms without; unreadable text
  // gives 700.
  return s.Checked(SR::cbModem_MB) ? ms : std::min(ms, 700);
}

int NewSender::TriesInAll() const {
  switch (ctx_.shell.ProgEdition) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
      return std::min(ctx_.Part<SR>().SpinValue(SR::pRSV_Repeat), kMaxRepeatSetting);
    default:
      return ctx_.Part<NewLink>().ModeNewP == kModeRaw ? 2 : 3;
  }
}

bool NewSender::SendFrameNewP(bool newRequest, quint8 mode, const QByteArray& frame) {
  auto& nl = ctx_.Part<NewLink>();
  auto& cl = ctx_.Part<ClassicLink>();
  auto& poll = ctx_.Part<polling::PollFlags>();
  auto& h = ctx_.Part<Handlers>();
  auto& hooks = ctx_.Part<NewLinkHooks>();
  auto& port = ctx_.Part<SerialFacade>();
  const SR& s = ctx_.Part<SR>();

  if (poll.ModemOnLine == 1) ctx_.shell.ModemHoldSec = static_cast<quint16>(IntOf(s.Text(SR::Edit_Break), 0));
  // A repeat must keep the count, or the tries would never run out.
  if (newRequest) nl.RetryNewP = 0;
  ++nl.ExchProgPos;
  nl.ReplyOkNewP = 0;
  nl.NoAnswerNewP = 0;
  nl.ShortAnsNewP = 0;
  Call(hooks.ClearSensorBusReply);
  // Bytes left from an earlier reply must not join the new one, so the buffers are emptied before
  // anything is sent.
  cl.RxBufRS.clear();
  nl.RxBufNewP.clear();
  nl.RxBlock.clear();
  nl.ModeNewP = mode;
  switch (mode) {
    case kModeModbus:
      nl.AdrMB = frame.size() > 0 ? static_cast<quint8>(frame[0]) : 0;
      nl.FuncMB = frame.size() > 1 ? static_cast<quint8>(frame[1]) : 0;
      nl.LastFrameNewP = frame;
      break;
    case kModeNewCor:
    case kModeNewCor4:
      // A repeat passes LastFrameNewP, which already ends with the CRC; adding it again would
      // spoil the frame.
      if (newRequest) {
        nl.LastFrameNewP = AddCrc16Inv(frame);
        nl.CrcHexText = shell::BinToHexSpaced(nl.LastFrameNewP.right(2));
      }
      break;
    default:
      nl.LastFrameNewP = frame;
      break;
  }

  if (!port.IsPortOpenRS()) port.SetPortNameRS(s.Text(SR::pRSV_nRS));
  if (!port.Active().PortPresent()) {
    nl.LinkErrNewP[1] = 1;
    return false;
  }
  if (!port.IsPortOpenRS() && !InitPortNewP()) {
    // InitPortNewP clears LinkErrNewP through OpenPortNewP, so this mark has to be set after it
    // returns.
    nl.LinkErrNewP[1] = 1;
    return false;
  }
  Call(h.StepProgressBar2);
  Call(hooks.LogSentFrame, nl.LastFrameNewP);
  Call(h.LogTxRS, nl.LastFrameNewP);
  port.SendStrRS(nl.LastFrameNewP);
  // Repeats do not start the timer here: ToutCTimer starts it after the call, whether or not the
  // frame went out.
  if (newRequest) tRSV_ToutC.Start(GetToutNewP());
  return true;
}

void NewSender::ClosePortWait() {
  auto& port = ctx_.Part<SerialFacade>();
  if (port.IsPortOpenRS()) port.ClosePortRS();
  Call(ctx_.Part<Handlers>().DelayMs, 500);
}

bool NewSender::InitPortNewP() {
  auto& port = ctx_.Part<SerialFacade>();
  const SR& s = ctx_.Part<SR>();
  ClosePortWait();
  port.SetSpeedRS(QString(s.Text(SR::pRSV_Speed)).remove(u' '));
  port.SetPortNameRS(s.Text(SR::pRSV_nRS));
  const bool opened = OpenPortNewP(true);
  if (opened && !s.Checked(SR::cbModem_MB)) SendPreamble();
  return opened;
}

bool NewSender::OpenPortNewP(bool showErrors) {
  auto& nl = ctx_.Part<NewLink>();
  auto& port = ctx_.Part<SerialFacade>();
  auto& h = ctx_.Part<Handlers>();
  nl.LinkErrNewP.fill(0);
  const QString name = port.GetPortNameRS();
  const QString error = QStringLiteral("Ошибка инициализации порта ") + name;
  if (port.IsPortOpenRS()) {
    if (ctx_.shell.ProgEdition == 1) Call(h.ShowWorkPort, name);
    if (showErrors) ctx_.ui().Message(error, shell::UiPort::Icon::Error);
    return true;
  }
  Call(h.DelayMs, 300);
  if (port.OpenPortRS()) {
    // Both lines are lowered only without a modem, since a modem commonly takes a dropped DTR as a
    // hang-up.
    if (!ctx_.Part<ClassicLink>().ModemLinkFlag) {
      port.SetDtrRS(false);
      port.SetRtsRS(false);
    }
    Call(h.DelayMs, 200);
    return true;
  }
  nl.LinkErrNewP[0] = 1;
  if (showErrors) ctx_.ui().Message(PortErrorText(ctx_, error, name, port.Active().LastOpenFailure()), shell::UiPort::Icon::Error);
  return false;
}

void NewSender::SendPreamble() {
  auto& h = ctx_.Part<Handlers>();
  const QByteArray u(kPreambleBytes, 'U');
  Call(h.LogTxRS, u);
  ctx_.Part<SerialFacade>().SendStrRS(u);
  Call(h.DelayMs, 500);
}

void NewSender::ToutCTimer() {
  auto& nl = ctx_.Part<NewLink>();
  const int tries = TriesInAll();
  ++nl.RetryNewP;
  // With 3 tries the first two time-outs bring RetryNewP to 1 and 2 and repeat the frame; the
  // third brings it to 3 and ends the request, so the frame goes out three times.
  if (tries > nl.RetryNewP) {
    Call(ctx_.Part<NewLinkHooks>().CountRepeat);
    if (!ctx_.Part<SR>().Checked(SR::cbModem_MB)) SendPreamble();
    if (nl.ModeNewP >= kModeNewCor && nl.ModeNewP <= kModeNewCor4) SendFrameNewP(false, nl.ModeNewP, nl.LastFrameNewP);
    tRSV_ToutC.Start(GetToutNewP());
    return;
  }
  tRSV_ToutC.Stop();
  if (ctx_.Part<ClassicLink>().OneParBusy) Call(ctx_.Part<NewLinkHooks>().OneParNoAnswer);
  if (!ReportNoResponse(ctx_)) nl.NoAnswerNewP = 1;
}

}  // namespace devlink
