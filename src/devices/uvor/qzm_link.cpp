/*
 * Carries one request at a time from code to accepted reply. SendCmdQZM builds the frame into
 * QzmState, SendFrameQZM writes it and starts tRePeatRS, and each time-out either sends the same
 * bytes again or gives the request up. Incoming chunks gather in RxBufQZM until they parse; then
 * the timer stops and TakeReply sets flags or calls hooks by the reply's code. Callers learn the
 * outcome from flags in QzmState such as ReplyFailQZM, not from a return value, because the reply
 * arrives later.
 */
#include "qzm_link.h"

#include <algorithm>

#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "qzm_frame.h"
#include "qzm_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/caption_tables.h"
#include "shell/settings_record.h"
#include "shell/ui_port.h"
#include "uvor_caps.h"
#include "uvor_hooks.h"

namespace devices {
namespace {

using SR = shell::SettingsRecord;

// With RepeatQZM at 6 a silent device fails the request after 6 x 700 = 4200 ms directly, or 6 x
// 7000 = 42000 ms through a modem.
constexpr int kDirectIntervalMs = 700;
constexpr int kModemIntervalMs = 7000;
constexpr int kComPortErrorRow = 11;  // "ОШИБКА COM порта" of the modem dialogue's table

}  // namespace

QzmLink::QzmLink(shell::AppContext& ctx) : ctx_(ctx) { tRePeatRS.onTimeout = [this] { RePeatRSTimer(); }; }

bool QzmLink::SendCmdQZM(quint8 code, bool fromEngine) {
  auto& s = ctx_.Part<QzmState>();
  ctx_.Part<devlink::ClassicLink>().RxBufRS.clear();
  engineRequest_ = fromEngine;
  // ReplyFailQZM is raised even though nothing was sent, so a window polling that flag ends its
  // wait.
  if (!AssembleQZM(s, code, ctx_.Part<UvorHooks>().PackCodeBlock)) {
    s.ReplyFailQZM = 1;
    return false;
  }
  // The count is cleared here and not in SendFrameQZM, because resends pass through there too and
  // would otherwise never reach the limit.
  s.TryCountQZM = 0;
  if (!s.MonitorOpen) intervalMs_ = ctx_.Part<SR>().Checked(SR::cbModem_MB) ? kModemIntervalMs : kDirectIntervalMs;
  const bool sent = SendFrameQZM(s.FrameQZM);
  shell::Call(ctx_.Part<devlink::Handlers>().LogTxRS, s.FrameQZM);
  return sent;
}

bool QzmLink::SendFrameQZM(const QByteArray& frame) {
  auto& s = ctx_.Part<QzmState>();
  s.ReplyFailQZM = 0;
  s.WriteFailQZM = 0;
  // Each send starts with an empty buffer, so a half-received answer to the previous try is not
  // joined to the next one.
  s.RxBufQZM.clear();
  // A write failure ends the request without waiting for a time-out; WriteFailQZM tells it apart
  // from running out of tries.
  if (!ctx_.Part<devlink::SerialFacade>().SendStrRS(frame)) {
    ctx_.ui().Message(shell::ModemDialCaps.Text(kComPortErrorRow, ctx_.shell.LangUI), shell::UiPort::Icon::Error);
    s.WriteFailQZM = 1;
    s.ReplyFailQZM = 1;
    return false;
  }
  tRePeatRS.Start(intervalMs_);
  return true;
}

void QzmLink::DropEngineRequest() {
  // A request sent by a window has engineRequest_ false, so its resending goes on when the engine
  // closes.
  if (engineRequest_) tRePeatRS.Stop();
  engineRequest_ = false;
}

void QzmLink::RePeatRSTimer() {
  auto& s = ctx_.Part<QzmState>();
  ++s.TryCountQZM;
  ++s.LinkErrCountQZM;
  // The count includes the time-out just seen: with RepeatQZM 3, time-outs 1 and 2 resend and the
  // third fails. A RepeatQZM of 0 counts as 1, which means one send and no resend.
  if (s.TryCountQZM >= std::max<int>(s.RepeatQZM, 1)) {
    s.ReplyFailQZM = 1;
    return;
  }
  if (s.TaskOpen) shell::Call(ctx_.Part<UvorHooks>().StepTaskWrBar);
  SendFrameQZM(s.FrameQZM);
}

void QzmLink::RxReplyQZM(const QByteArray& chunk) {
  auto& s = ctx_.Part<QzmState>();
  s.RxBufQZM.append(chunk);
  // Over the cap the oldest bytes go, so the newest part, where a reply may still be completing,
  // is kept.
  if (s.RxBufQZM.size() > devlink::kRxBufCap) s.RxBufQZM.remove(0, s.RxBufQZM.size() - devlink::kRxBufCap);
  // An incomplete reply leaves the timer running and the bytes in place for the next chunk.
  if (!s.RxBufQZM.contains(kReplyMarkQZM) || !ParseReplyQZM(s)) return;
  s.ReplyGotQZM = 1;
  tRePeatRS.Stop();
  engineRequest_ = false;
  if (s.WrRdModeQZM != 0) shell::Call(ctx_.Part<UvorHooks>().tStepCom);
  TakeReply();
}

void QzmLink::TakeReply() {
  auto& s = ctx_.Part<QzmState>();
  const UvorHooks& h = ctx_.Part<UvorHooks>();
  switch (s.CmdRxQZM) {
    case kCmdLogStream:
      s.LogStreamOn = 0;
      break;
    case kCmdFlags:
      shell::Call(h.DecodeFlags);
      break;
    case kCmdTelemetry:
      shell::Call(h.DecodeTelemetry);
      break;
    case kCmdIdent:
      s.VersionRxQZM = 1;
      // The text is copied because the next accepted reply replaces RxDataQZM.
      s.VersionTextQZM = s.RxDataQZM;
      if (s.KronOpen)
        shell::Call(h.tVers_uVor);
      else if (!s.MonitorOpen && s.TaskOpen && s.TaskReadOn)
        shell::Call(h.tVersUVOR);
      break;
    case kCmdKronCfg:
      shell::Call(h.tWrPar);
      break;
    case kCmdSimNumber:
      s.PageReplyQZM = 1;
      s.SimReplyQZM = 1;
      s.RxBufQZM.clear();
      break;
    case kCmdPortCfg:
      shell::Call(h.PortsWritten);
      s.PageReplyQZM = 1;
      break;
    case kCmdPermission:
      // Payload byte 1 gives 2 and byte 0 gives 1, so a PermWrQZM of 0 stays distinct from both
      // answers. An empty payload or another byte leaves the old value.
      if (!s.RxDataQZM.isEmpty() && s.RxDataQZM[0] == 1) s.PermWrQZM = 2;
      else if (!s.RxDataQZM.isEmpty() && s.RxDataQZM[0] == 0) s.PermWrQZM = 1;
      break;
    case kCmdCsdGprs:
    case kCmdPageWrite:
      s.PageReplyQZM = 1;
      break;
    case kCmdPageRead:
      // The order decides who gets the page: a finished task read ignores it, a waiting caller
      // gets just the flag, and with the ports window open no read hook is called, since that
      // window takes RxDataQZM itself.
      if (s.TaskReadDone) break;
      if (s.PageWaitQZM) {
        s.PageReplyQZM = 1;
      } else if (!s.SetRSOpen) {
        if (s.KronOpen) {
          shell::Call(h.tRdEEx);
        } else if (s.TaskOpen) {
          shell::Call(h.StepTaskRdBar);
          shell::Call(h.tRdEEx_Task);
        }
      }
      break;
    default:
      break;
  }
}

bool ConfirmCmd(shell::AppContext& ctx, const QString& name) {
  const int lang = ctx.shell.LangUI;
  return ctx.ui().Confirm(CapTabDiagFlags.Text(1, lang) + name + CapTabDiagFlags.Text(12, lang));
}

}  // namespace devices
