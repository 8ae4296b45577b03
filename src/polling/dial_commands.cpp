/*
 * Writes single modem commands and waits for their answers without blocking. StartDialCmd only
 * arms the state; each later RunDialCommand advances it by one step: write, wait, finish. The
 * answer arrives from outside through DialAnsCode, and the outcome stays in DialCmdResult for the
 * scenario that started the command. DialTicks is shared with the scenarios, so a reset here also
 * restarts their count.
 */
#include "charg_record.h"
#include "dial_layer.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "link/status_texts.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"

namespace polling {
namespace {

DialLayer& Dial(shell::AppContext& ctx) { return ctx.Part<DialLayer>(); }

DialLinkCfg Cfg(shell::AppContext& ctx) {
  const auto& read = Dial(ctx).ReadDialCfg;
  return read ? read() : DialLinkCfg{};
}

QString Quoted(const QString& s) { return QStringLiteral("\"") + s + QStringLiteral("\""); }

}  // namespace

void ResetDialTicks(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  d.DialTicks = 0;
  d.DialTickMark = ctx.clock().Now();
}

// The text goes out as given, with no line end added. Once PortErrRS is set, later calls write
// nothing, so a waiting command ends by its time limit.
void WrModemPort(shell::AppContext& ctx, const QByteArray& text) {
  auto& L = ctx.Part<devlink::ClassicLink>();
  devlink::Call(L.h.StepProgressBar2);
  auto& d = Dial(ctx);
  if (d.PortErrRS) return;
  // Emptied before sending, so that an old answer is not taken for the reply to this text.
  L.RxBufRS.clear();
  auto& port = ctx.Part<devlink::SerialFacade>();
  if (!port.Active().PortPresent()) {
    d.PortErrRS = 1;
    return;
  }
  if (!port.SendStrRS(text))
    ctx.ui().Message(devlink::WithLinkPlace(ctx, devlink::ComPortErrorText(ctx.shell.LangUI)), shell::UiPort::Icon::Error);
}

void ModemDialCommand(shell::AppContext& ctx, quint8 kind) {
  auto& poll = ctx.Part<PollFlags>();
  const DialLinkCfg cfg = Cfg(ctx);
  QString line;
  QByteArray bytes;
  switch (kind) {
    case 1:
      line = QStringLiteral("Зап. в модем стр.иниц. -> ") + Quoted(poll.PollDevName);
      bytes = cfg.LabeledEdit_LineInitMod.toLatin1();
      break;
    case 3:
      line = QStringLiteral("Набор номера ") + Quoted(cfg.LabeledEdit_TelCor) + QStringLiteral(" -> ") +
             Quoted(poll.PollDevName);
      // "ATDP" dials by pulses; the number 123 is sent as "ATDP123" and the line end added below.
      bytes = "ATDP" + cfg.LabeledEdit_TelCor.toLatin1();
      break;
    case 4:
      line = QStringLiteral("Положить трубку");
      bytes = "ATH0";
      break;
    default:
      return;
  }
  poll.Log(0, line);
  WrModemPort(ctx, bytes + "\r\n");
}

void StartDialCmd(shell::AppContext& ctx, quint8 kind) {
  auto& d = Dial(ctx);
  ResetDialTicks(ctx);
  // The old result must go, or the scenario would take it for the outcome of the new command.
  d.DialCmdResult = 0;
  d.DialCmdStep = 0;
  d.DialAnsCode = -1;
  d.DialCmdKind = kind;
}

// DialCmdResult is left alone, because the scenario reads it after the command has ended.
void EndDialCmd(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  d.DialAnsCode = -1;
  d.DialCmdKind = 0;
  d.DialCmdStep = 0;
}

void RunOkCommand(shell::AppContext& ctx, int limitSec) {
  auto& d = Dial(ctx);
  switch (d.DialCmdStep) {
    case 0:
      d.DialAnsCode = -1;
      ModemDialCommand(ctx, d.DialCmdKind);
      ResetDialTicks(ctx);
      d.DialCmdStep = 1;
      break;
    case 1:
      if (d.DialAnsCode == dialans::Ok) {
        d.DialCmdStep = 2;
        // This reset also sets DialTicks to 0, so the limit test below cannot turn an OK on the
        // last tick into a failure.
        ResetDialTicks(ctx);
      }
      // With limitSec 5 the command fails once DialTicks passes 50.
      if (d.DialTicks > limitSec * 10) {
        d.DialCmdResult = 2;
        ResetDialTicks(ctx);
        d.DialCmdStep = 2;
      }
      break;
    default:
      // A failure has already stored 2, so only a command still pending becomes done.
      if (d.DialCmdResult == 0) d.DialCmdResult = 1;
      EndDialCmd(ctx);
  }
}

void RunDialCmd(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  auto& charg = ctx.Part<ChargRecord>();
  auto& poll = ctx.Part<PollFlags>();
  const auto fail = [&] {
    ResetDialTicks(ctx);
    d.DialCmdResult = 2;
    d.DialCmdStep = 2;
  };
  switch (d.DialCmdStep) {
    case 0:
      ModemDialCommand(ctx, 3);
      charg.SetText(ChargRecord::LabeledEdit_TimeConModem, QStringLiteral("00"));
      d.DialCmdStep = 1;
      break;
    case 1:
      if (d.DialAnsCode == dialans::Connect) {
        poll.ConnectStamp[0] = ctx.clock().Now();
        ResetDialTicks(ctx);
        d.DialCmdStep = 2;
        // Marks the line as carrying data; Timer_ConnectTimer keeps counting only while this is
        // non-zero.
        poll.LinkDataMode = 1;
        break;
      }
      charg.SetText(ChargRecord::LabeledEdit_TimeConModem, QString::number(d.DialTicks / 10));
      // OnDialAnswer clears DialBusy on answers such as BUSY, so the dial fails at once instead of
      // waiting out ConnWaitSec; with 60 the wait ends when DialTicks passes 600.
      if (d.DialTicks > int(d.ConnWaitSec) * 10 || d.DialBusy == 0) fail();
      break;
    default:
      if (d.DialCmdResult == 0) d.DialCmdResult = 1;
      EndDialCmd(ctx);
  }
}

void RunDialCommand(shell::AppContext& ctx) {
  switch (Dial(ctx).DialCmdKind) {
    case 1: RunOkCommand(ctx, 5); break;
    case 3: RunDialCmd(ctx); break;
    case 4: RunOkCommand(ctx, 3); break;
    default: break;
  }
}

}  // namespace polling
