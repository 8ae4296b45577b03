/*
 * Steps the dial and hang-up scenarios and the two timers that feed them. DialTick is the entry:
 * it handles a due answer, then the connection seconds, then the tick count, the command and the
 * scenario, so an answer can pass through all of them within one tick. A scenario starts a
 * command, waits for DialCmdResult and moves on. DialResult outlives the scenario, for whoever
 * started it, until the next start.
 */
#include "charg_record.h"
#include "dial_layer.h"
#include "link/classic_link.h"
#include "poll_flags.h"
#include "poll_timers.h"
#include "shell/app_context.h"
#include "shell/text_clean.h"

namespace polling {
namespace {

DialLayer& Dial(shell::AppContext& ctx) { return ctx.Part<DialLayer>(); }
QString Quoted(const QString& s) { return QStringLiteral("\"") + s + QStringLiteral("\""); }

void LogCallEnded(shell::AppContext& ctx) {
  auto& poll = ctx.Part<PollFlags>();
  poll.Log(0, QStringLiteral("Вызов -> ") + Quoted(poll.PollDevName) + QStringLiteral(" - завершен"));
}

void RunDialScenario1(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  auto& poll = ctx.Part<PollFlags>();
  switch (d.DialScnStep) {
    case 0:
      poll.Log(0, QStringLiteral("Запрос -> ") + Quoted(poll.PollDevName));
      StartDialCmd(ctx, 1);
      d.DialScnStep = 1;
      break;
    case 1:
      if (d.DialCmdResult == 1) {
        StartDialCmd(ctx, 3);
        d.DialScnStep = 2;
      } else if (d.DialCmdResult == 2) {
        // Nothing was dialled, so the scenario ends here without the hang-up that follows a failed
        // call.
        d.DialResult = 1;
        poll.Log(2, QStringLiteral("Нет связи с модемом диспетчерской"));
        poll.LinkDataMode = 0;
        EndDialScenario(ctx);
      }
      break;
    case 2:
      // Tested before success, so a line lost just after connecting counts as a failed call.
      if (d.DialBusy == 0 || d.DialCmdResult == 2) {
        d.DialScnStep = 50;
      } else if (d.DialCmdResult == 1) {
        const QString phone = d.ReadDialCfg ? d.ReadDialCfg().LabeledEdit_TelCor : QString();
        poll.Log(0, QStringLiteral("есть соединение с - ") + Quoted(phone));
        ResetDialTicks(ctx);
        d.DialScnStep = 3;
      }
      break;
    case 3:
      if (d.DialTicks > 2) EndDialScenario(ctx);
      break;
    case 50:
      ResetDialTicks(ctx);
      d.DialScnStep = 51;
      break;
    case 51:
      if (d.DialTicks > 2) {
        poll.Log(2, QStringLiteral("нет соединения между модемами"));
        // The restart clears DialResult and sets DialBusy again; scenario 3 hangs up and then
        // stores result 2.
        StartDialScenario(ctx, 3);
      }
      break;
    default:
      break;
  }
}

void RunDialScenario2(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  auto& poll = ctx.Part<PollFlags>();
  switch (d.DialScnStep) {
    case 0:
      ResetDialTicks(ctx);
      d.DialScnStep = 1;
      break;
    case 1:
      // Modems accept "+++" as an escape only with silence around it, hence the wait of 15 ticks
      // before it and 20 after it.
      if (d.DialTicks >= 15) {
        poll.Log(0, QStringLiteral("стоп модем \"+++\""));
        poll.LinkDataMode = 0;
        WrModemPort(ctx, "+++");
        ResetDialTicks(ctx);
        d.DialScnStep = 2;
      }
      break;
    case 2:
      if (d.DialTicks >= 20) d.DialScnStep = 3;
      break;
    case 3:
      StartDialCmd(ctx, 4);
      d.DialScnStep = 4;
      break;
    case 4:
      if (d.DialCmdResult == 1) d.DialScnStep = 6;
      else if (d.DialCmdResult == 2) d.DialScnStep = 5;
      break;
    case 5:
      // Starting from 3, the count goes to 2 and 1 with a repeat each time, then to 0 and gives
      // up: three attempts in all, each with its own "+++".
      if (--d.HangRetries > 0) {
        d.DialScnStep = 0;
      } else {
        poll.Log(2, QStringLiteral("Нет связи с модемом!!!"));
        d.DialScnStep = 6;
      }
      break;
    default:
      EndDialScenario(ctx);
      LogCallEnded(ctx);
  }
}

void RunDialScenario3(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  switch (d.DialScnStep) {
    case 0:
      StartDialCmd(ctx, 4);
      d.DialScnStep = 1;
      break;
    case 1:
      // Either outcome ends the scenario, since the call has already failed.
      if (d.DialCmdResult == 1 || d.DialCmdResult == 2) d.DialScnStep = 2;
      break;
    default:
      EndDialScenario(ctx);
      ctx.Part<PollFlags>().LinkDataMode = 0;
      d.DialResult = 2;
      LogCallEnded(ctx);
  }
}

}  // namespace

void StartDialScenario(shell::AppContext& ctx, quint8 scenario) {
  auto& d = Dial(ctx);
  ResetDialTicks(ctx);
  d.HangRetries = 3;
  const int wait = d.ReadDialCfg ? d.ReadDialCfg().SpinEdit_TimeConnect : DialLinkCfg{}.SpinEdit_TimeConnect;
  // The field holds one byte, so the setting is clamped: 300 becomes 255, where a plain cast would
  // give 44.
  d.ConnWaitSec = quint8(qBound(0, wait, 255));
  d.DialResult = 0;
  d.DialBusy = 1;
  d.DialScnStep = 0;
  ctx.Part<PollFlags>().LinkDataMode = 0;
  d.DialScenario = scenario;
}

void EndDialScenario(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  ResetDialTicks(ctx);
  d.DialBusy = 0;
  d.DialCmdKind = 0;
  d.DialCmdResult = 0;
  d.DialCmdStep = 0;
  d.DialScenario = 0;
}

void RunDialScenario(shell::AppContext& ctx) {
  switch (Dial(ctx).DialScenario) {
    case 1: RunDialScenario1(ctx); break;
    case 2: RunDialScenario2(ctx); break;
    case 3: RunDialScenario3(ctx); break;
    default: break;
  }
}

// All three are tested because an answer such as BUSY clears DialBusy while the scenario is still
// running.
bool DialIdle(const DialLayer& d) { return d.DialScenario == 0 && d.DialCmdKind == 0 && d.DialBusy == 0; }

void OnDialAnswer(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  if (d.DialAnsCode == dialans::Connect) {
    ctx.Part<PollFlags>().ConnSec = 0;
    // The first firing is a second away, which leaves RunDialCmd time to set LinkDataMode; at 0
    // the timer would stop at once.
    d.ConnTimerNext = ctx.clock().Now().addSecs(1);
  } else if (d.DialAnsCode >= dialans::NoCarrier) {
    d.DialBusy = 0;
    ctx.Part<PollFlags>().LinkDataMode = 0;
  }
}

void DialAnswerArrived(shell::AppContext& ctx, int code) {
  auto& d = Dial(ctx);
  d.DialDispCode = code;
  // A running timer is not pushed back; a later code only replaces DialDispCode.
  if (d.AnalCMDue.isNull()) d.AnalCMDue = ctx.clock().Now().addMSecs(kAnalCMDelayMs);
}

void Timer_AnalCMTimer(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  d.AnalCMDue = {};
  QByteArray& rx = ctx.Part<devlink::ClassicLink>().RxBufRS;
  const int code = ClassifyDialAnswer(rx);
  if (code < 0) return;
  // Stored even when it differs from the dispatcher's code, so the command runner sees it; the
  // line state changes and the buffer is emptied only when both agree.
  d.DialAnsCode = code;
  if (code != d.DialDispCode) return;
  OnDialAnswer(ctx);
  ctx.Part<PollFlags>().Log(0, shell::DropFrameCtrlChars(QString::fromLatin1(rx)));
  rx.clear();
}

void Timer_ConnectTimer(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  PollFlags& poll = ctx.Part<PollFlags>();
  ++poll.ConnSec;
  ctx.Part<ChargRecord>().SetText(ChargRecord::LabeledEdit_TimeConnect, QString::number(poll.ConnSec));
  if (poll.LinkDataMode == 0) {
    d.ConnTimerNext = {};
    poll.ConnectStamp[1] = ctx.clock().Now();
  }
}

void DialTick(shell::AppContext& ctx) {
  auto& d = Dial(ctx);
  const QDateTime now = ctx.clock().Now();
  if (!d.AnalCMDue.isNull() && now >= d.AnalCMDue) Timer_AnalCMTimer(ctx);
  while (!d.ConnTimerNext.isNull() && now >= d.ConnTimerNext) {
    // Moved on before the call, so the call can clear it and end the loop. If three seconds were
    // missed, a live connection is counted three times.
    d.ConnTimerNext = d.ConnTimerNext.addSecs(1);
    Timer_ConnectTimer(ctx);
  }
  // Ticks are derived from the clock, not counted, so a late call does not lengthen the waits.
  if (d.DialTickMark.isValid()) d.DialTicks = qint32(d.DialTickMark.msecsTo(now) / PollTimers::kStepMs);
  // The command runs before the scenario, so its result is seen in the same tick, while a command
  // the scenario starts is written on the next one.
  RunDialCommand(ctx);
  RunDialScenario(ctx);
}

}  // namespace polling
