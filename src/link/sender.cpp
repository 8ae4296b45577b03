/*
 * Sends the frames of the classic link and decides what follows when no reply comes. SendFrameCor
 * starts Timer1 after the write; if it runs out, Timer1Timer repeats the request while
 * RepeatLeftRS lasts and then gives up. A frame that cannot go out, or a port lost during a
 * request, reaches NoAnswerOutcome by a deferred call instead. RawPortMode blocks sending, and
 * PortMissingRS beside it makes a blocked request end as unanswered.
 */
#include "sender.h"

#include "classic_link.h"
#include "handlers.h"
#include "link_events.h"
#include "shell/poll_flags.h"
#include "follow_ups.h"
#include "request.h"
#include "serial_facade.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "status_texts.h"

namespace devlink {

namespace {

// The request cannot go out: block the link and end the request once the caller is done.
void FailUnsent(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  L.RawPortMode = 1;
  L.PortMissingRS = true;
  // Captured by value: if the caller stores another request before the deferred call runs,
  // ReqSerial has moved on and the newer request is not ended by this failure.
  const quint32 serial = L.ReqSerial;
  ctx.Defer([&ctx, serial] {
    if (ctx.Part<ClassicLink>().ReqSerial == serial) NoAnswerOutcome(ctx);
  });
}

bool IsPasswordId(quint8 id) { return id >= 0x30 && id <= 0x36; }

// Outside a group poll a request that got no answer stops the reading run where it is
// (what it read stays) and says which port, device, speed and address did not answer.
// The message shows once the handler that ended the request is done.
void TellNoAnswer(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  if (L.poll.PollMode != 0) return;
  // Read before StopReading is called, so that the second line of the message tells whether a run
  // was going on at entry.
  const bool running = L.RdAllRun;
  if (running) Call(L.h.StopReading);
  QString text = NoAnswerText(ctx);
  if (running) text += QLatin1Char('\n') + RunStoppedText(ctx.shell.LangUI);
  ctx.Defer([&ctx, text] { ctx.ui().Message(text, shell::UiPort::Icon::Warning); });
}

}  // namespace

void PortLostCor(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  L.PortLostRS = true;
  // Must be read before Stop: a running Timer1 is the sign of a request still waiting for its
  // reply. With none waiting the link is only blocked and no outcome follows.
  const bool inFlight = L.Timer1.IsActive();
  L.Timer1.Stop();
  if (inFlight) {
    FailUnsent(ctx);
  } else {
    L.RawPortMode = 1;
    L.PortMissingRS = true;
  }
}

void SendFrameCor(shell::AppContext& ctx, const QByteArray& frame) {
  auto& L = ctx.Part<ClassicLink>();
  auto& port = ctx.Part<SerialFacade>();
  Call(L.h.StepProgressBar2);
  L.LastFrameRS = frame;
  if (L.RawPortMode) {
    if (L.PortMissingRS) FailUnsent(ctx);
    return;
  }
  if (!port.Active().PortPresent()) {
    FailUnsent(ctx);
    return;
  }
  if (!port.SendStrRS(frame)) {
    ctx.ui().Message(WithLinkPlace(ctx, ComPortErrorText(ctx.shell.LangUI), L.AdrCor), shell::UiPort::Icon::Error);
    FailUnsent(ctx);
    return;
  }
  Call(L.h.LogTxRS, frame);
  // Started after SendStrRS returns, so the WaitWrMs wait before the write does not use up the
  // reply time.
  L.Timer1.Start(L.Timer1Interval);
  if (L.poll.ModemOnLine == 1) ctx.shell.ModemHoldSec = quint16(L.Edit_Break);
}

void ResetPortCor(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  if (L.poll.PollMode == 0) {
    if (!L.CheckBox_ModemYes) Call(L.h.CallInitPort);
  } else if (!L.poll.PhoneLink()) {
    Call(L.h.CallInitPort);
  }
}

void NoAnswerOutcome(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  if (L.poll.PollMode != 0) {
    L.poll.PollStepNo = 70;
    L.poll.PollIdentReq = 0;
    return;
  }
  Call(L.h.ShowLabel49, true);
  if (L.OneParBusy) {
    Call(L.h.CloseWrRdSpP);
    Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, 0);
  } else {
    RunRdNext(ctx);
  }
  TellNoAnswer(ctx);
}

void Timer1Timer(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  auto& h = L.h;
  auto& poll = L.poll;
  L.AlarmSigOff = 0;
  L.Timer1.Stop();
  if (L.RawPortMode || poll.PollStopped) return;
  if (L.chInitPort) ResetPortCor(ctx);
  // A copy, because a resend clears RxBufRS while the status and log steps below still need the
  // bytes that had arrived.
  const QByteArray rx = L.RxBufRS;
  if (!rx.isEmpty()) Call(h.StepProgressBar1);
  if (poll.PollMode != 0 && L.RepeatLeftRS >= 1 && L.RepeatLeftRS != poll.CfgRepeat)
    poll.Log(2, ExchangeRepeatText(ctx.shell.LangUI, poll.PollDevName));
  // The tries include the first sending: with 3, the time-outs leave 2 and 1, each followed by a
  // resend, and the third leaves 0 and gives up, after three frames in all.
  --L.RepeatLeftRS;

  if (L.OneParBusy) {
    // Any of the bits 0x68 in the first byte ends a single-parameter exchange without a repeat:
    // 0x08 does, 0x80 does not. The ids 0x30 to 0x36 are not repeated either; other ids are resent
    // while tries remain.
    if (!rx.isEmpty() && (quint8(rx[0]) & 0x68)) {
      ShowStatusCor(ctx, rx);
      Call(h.CloseWrRdSpP);
      Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, 0);
    } else if (IsPasswordId(L.WrParId)) {
      ShowStatusCor(ctx, rx);
      Call(h.CloseWrRdSpP);
      Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, 0);
      ReportFailure(ctx, NoAnswerText(ctx));
    } else if (L.RepeatLeftRS >= 1) {
      ResendRequest(ctx, L.RepeatLeftRS);
    } else {
      Call(h.CloseWrRdSpP);
      Call(h.ShowLabel49, true);
      Call(ctx.Part<shell::Hooks>().ApplyAccessLevel, 0);
      TellNoAnswer(ctx);
    }
    return;
  }

  if (L.RepeatLeftRS >= 1) {
    ResendRequest(ctx, L.RepeatLeftRS);
  } else {
    ResetPortCor(ctx);
    // In a group poll with PollIdentReq set, the request ends with step 70 alone: no follow-up is
    // run and no event is logged.
    if (poll.PollMode != 0 && poll.PollIdentReq) {
      poll.PollStepNo = 70;
      poll.PollIdentReq = 0;
      return;
    }
    Call(h.ShowLabel49, true);
    RunRdNext(ctx);
    const std::pair<const Handlers::Cond*, const Handlers::Action*> tables[] = {
        {&h.Z300TableRead, &h.Z300ReadFailed}, {&h.JlrTableRead, &h.JlrReadFailed}};
    if (!Holds(h.Z300TableRead) && !Holds(h.JlrTableRead)) TellNoAnswer(ctx);  // those windows report it
    for (const auto& [running, failed] : tables) {
      if (!Holds(*running)) continue;
      Call(*failed);
      if (rx.isEmpty()) {
        LogEvent(ctx, 2);
        return;
      }
      ShowStatusCor(ctx, rx);
    }
  }

  if (rx.isEmpty())
    LogEvent(ctx, 2);
  else if (rx[0] != 0)
    LogEvent(ctx, 4);
  else if (rx.size() != L.RxLenRS)
    LogEvent(ctx, 5);
}

}  // namespace devlink
