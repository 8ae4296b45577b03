/*
 * Prepares single reads, writes and the file load, sends their frames and judges the Modbus
 * replies. A start routine resets XmcState, stores its command and blocks in XmcEngine::Run, which
 * calls back into the send routines and later the reply checks. An accepted reply stops the
 * time-out and leaves its data in RxPayload, from where read data go to the decoder. A send that
 * fails ends the run itself, so its callers only have to stop on false.
 */
#include "xmc_exchange.h"

#include <algorithm>

#include "link/classic_link.h"
#include "link/modbus_exceptions.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/settings_record.h"
#include "shell/ui_port.h"
#include "tavo_tmc_record.h"
#include "xmc_decode.h"
#include "xmc_engine.h"
#include "xmc_frames.h"
#include "xmc_state.h"
#include "xmc_status.h"
#include "xmc_texts.h"
#include "xmc_write_values.h"

namespace devices {
namespace {

using SR = shell::SettingsRecord;

constexpr quint16 kReplyToutMs = 500;
constexpr int kExcTextDelayMs = 100;  // tErrRS_MB of the work window

// tErrRS_MB: the exception text of the last write, "Err: " alone for a code the table lacks.
void ShowExceptionText(shell::AppContext& ctx) {
  const int row = ctx.Part<XmcState>().XmcExcIdx;
  ctx.ui().Message(QStringLiteral("Err: ") + devlink::ModbusExceptionText(row), shell::UiPort::Icon::Error);
}

// Address, function and CRC of a Modbus reply in the buffer; exception replies pass when
// `exception` allows them.
bool SoundReply(shell::AppContext& ctx, const QByteArray& rx, bool exception) {
  const auto& nl = ctx.Part<devlink::NewLink>();
  // Five bytes are the shortest reply, an exception: address, function, code and two CRC bytes.
  // The size test also has to come before the indexing.
  if (rx.size() < 5 || quint8(rx[0]) != nl.AdrMB) return false;
  const quint8 func = quint8(rx[1]);
  // An exception repeats the function with bit 7 set, so a write with function 16 is refused with
  // 0x90.
  if (func != nl.FuncMB && !(exception && func == (nl.FuncMB | 0x80))) return false;
  return ctx.Part<devlink::ClassicLink>().RxCrcRS.EndsWithCrc16(rx);
}

void TakePayload(shell::AppContext& ctx, const QByteArray& rx) {
  ctx.Part<XmcEngine>().tOutRS_TavoM.Stop();
  // Drops address, function and the third byte in front and the CRC behind: the 13-byte reply of
  // command 2 leaves 8 bytes.
  ctx.Part<devlink::ClassicLink>().RxPayload = rx.mid(3, rx.size() - 5);
}

}  // namespace

quint8 XmcRepeatSetting(shell::AppContext& ctx) {
  // Held before the cast, because 256 would otherwise wrap to 0.
  return quint8(std::clamp(ctx.Part<SR>().SpinValue(SR::pRSV_Repeat), 0, 255));
}

void PrepareXmcRun(shell::AppContext& ctx, quint8 mode) {
  auto& st = ctx.Part<XmcState>();
  st.XmcDlgKind = mode;
  st.XmcReplyOk = 0;
  // Clears the result of the previous run, so the status found after Run belongs to this one.
  SetStatus_XMC(ctx, kXmcOk);
  st.XmcToutMs = kReplyToutMs;
  st.XmcTryMax = XmcRepeatSetting(ctx);
}

void StartRdCmd_XMC(shell::AppContext& ctx, int n) {
  PrepareXmcRun(ctx, kXmcRead);
  // A number without a row in the read table gives an empty frame later, and the run then ends
  // without sending.
  ctx.Part<XmcState>().XmcCmdNo = quint8(n);
  ctx.Part<XmcEngine>().Run();
}

void StartWrCmd_XMC(shell::AppContext& ctx, int index) {
  PrepareXmcRun(ctx, kXmcWrite);
  ctx.Part<XmcState>().XmcWrIdx = quint8(index);
  ctx.Part<XmcEngine>().Run();
}

void StartFileLoad_XMC(shell::AppContext& ctx) {
  PrepareXmcRun(ctx, kXmcFile);
  ctx.Part<XmcEngine>().Run();
}

bool SendFrame_XMC(shell::AppContext& ctx, bool newRequest, const QByteArray& frame) {
  auto& st = ctx.Part<XmcState>();
  auto& port = ctx.Part<devlink::SerialFacade>();
  auto& engine = ctx.Part<XmcEngine>();
  // The port name is taken from the settings only while the port is closed; a changed setting does
  // not touch an open port.
  if (!port.IsPortOpenRS()) port.SetPortNameRS(ctx.Part<SR>().Text(SR::pRSV_nRS));
  if (newRequest) st.XmcTryNo = 0;
  if (!port.Active().PortPresent() || !ctx.Part<devlink::NewSender>().SendFrameNewP(false, devlink::kModeModbus, frame)) {
    SetStatus_XMC(ctx, kXmcPortError);
    engine.Finish();
    return false;
  }
  // Started only after the frame went out. Repeats are timed by Timeout itself.
  if (newRequest) engine.tOutRS_TavoM.Start(st.XmcToutMs);
  return true;
}

bool SendControllerCommand(shell::AppContext& ctx) {
  auto& st = ctx.Part<XmcState>();
  const QByteArray frame = XmcReadFrame(st.XmcCmdNo, st.XmcSensorNo);
  if (frame.isEmpty()) {
    ctx.Part<XmcEngine>().Finish();
    return false;
  }
  // Commands count from 1 and caption rows from 0, so command 1 shows row 0.
  ctx.Part<XmcEngine>().Record().SetText(StepTavoMRecord::lBaner, XmcCmdCaps.Text(st.XmcCmdNo - 1, ctx.shell.LangUI));
  return SendFrame_XMC(ctx, true, frame);
}

bool SendWrCmd_XMC(shell::AppContext& ctx, int index) {
  const TavoTMCRecord& rec = ctx.Part<TavoTMCRecord>();
  QByteArray value;
  QString error;
  if (rec.SerialUnknown())
    error = StepTavoMCaps.Text(2, ctx.shell.LangUI);
  else
    XmcWriteValue(ctx, index, &value, &error);
  if (!error.isEmpty()) ctx.ui().Message(error, shell::UiPort::Icon::Error);
  // An index without a write row also ends the run here, even when no error text was produced for
  // it.
  if (!error.isEmpty() || !XmcWriteAt(index)) {
    ctx.Part<XmcEngine>().Finish();
    return false;
  }
  // The write frame carries the serial number in front of the value, which is why an unknown
  // number stops the write above.
  const quint32 serial = quint32(shell::TextToInt64Safe(rec.Text(TavoTMCRecord::eSerNum)));
  return SendFrame_XMC(ctx, true, XmcWriteFrame(index, serial, value));
}

bool ChkReplyLenMB_XMC(shell::AppContext& ctx) {
  const QByteArray& rx = ctx.Part<devlink::ClassicLink>().RxBufRS;
  // The length must match exactly: command 1 needs 5 + 2 * 21 = 47 bytes. A shorter buffer is
  // refused and the time-out keeps running.
  if (rx.size() != XmcReplyLength(ctx.Part<XmcState>().XmcCmdNo) || !SoundReply(ctx, rx, false)) return false;
  // Must come before the decoding, which reads RxPayload and not the raw reply.
  TakePayload(ctx, rx);
  DecodeRdReply_XMC(ctx);
  return true;
}

bool ChkReplyMB_XMC(shell::AppContext& ctx) {
  const QByteArray& rx = ctx.Part<devlink::ClassicLink>().RxBufRS;
  if (!SoundReply(ctx, rx, true)) return false;
  TakePayload(ctx, rx);
  // An exception still counts as an answer: the function returns true, so the write is not
  // repeated.
  if (quint8(rx[1]) & 0x80) {
    auto& st = ctx.Part<XmcState>();
    st.XmcExcFlag = 1;
    st.XmcExcCode = quint8(rx[2]);
    st.XmcExcIdx = devlink::ModbusErrIndex(st.XmcExcCode);
    // Delayed so that the message box does not hold up the receive path. The row is read from
    // XmcState when the call runs, and ctx is captured by reference, so it must outlive the delay.
    ctx.Defer([&ctx] { ShowExceptionText(ctx); }, kExcTextDelayMs);
  }
  return true;
}

}  // namespace devices
