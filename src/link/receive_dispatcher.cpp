#include "receive_dispatcher.h"

#include <algorithm>

#include "classic_link.h"
#include "follow_ups.h"
#include "frame.h"
#include "handlers.h"
#include "par_block.h"
#include "shell/poll_flags.h"
#include "request.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"

namespace devlink {

namespace {

void AppendCapped(QByteArray& buf, const QByteArray& chunk) {
  // Room for twice what it holds, so that a reply coming in small chunks seldom moves.
  const qsizetype needed = buf.size() + chunk.size();
  if (buf.capacity() < needed) buf.reserve(std::max<qsizetype>(256, 2 * needed));
  buf.append(chunk);
  if (buf.size() > kRxBufCap) buf.remove(0, buf.size() - kRxBufCap);
}

void RepeatSame(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  SendRdReq(ctx, L.ReqCmdRS, L.ReqArgRS, L.ReqCountRS, ctx.shell.RepeatRS, L.ReqBlocksRS);
}

// Archive block decoders by command and read kind; null when none applies.
const Handlers::Decoder* ArchiveDecoder(const ClassicLink& L) {
  const Handlers& h = L.h;
  if (L.ReqCmdRS == 0x21) {
    switch (L.ReqKind) {
      case 4: case 5: return &h.DecodeArcDayMon;
      case 9: return &h.DecodeArcOper;
      case 10: return &h.DecodeArcServ;
      case 7: return &h.DecodeArcInterv;
      default: return nullptr;
    }
  }
  if (L.ReqCmdRS == 0x20) {
    if (L.ReqKind == 3) return &h.DecodeArcHour;
    if (L.ReqKind == 6) return &h.DecodeArcAlarm;
  }
  return nullptr;
}

// Parameter block: read until two reads agree (or more than five reads). False: read again.
bool AcceptParBlock(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  if (++L.ParBlockReads > 5) L.ParBlockPrev = L.RxPayload;
  if (!SameParBlock(L.RxPayload, L.ParBlockPrev, L.ParamNum)) {
    L.ParamNum = L.ParReqStart;
    L.ParBlockPrev = L.RxPayload;
    SendRdReq(ctx, 0x40, quint8(L.ParReqStart), 0, ctx.shell.RepeatRS, 1);
    return false;
  }
  if (L.ParamNum < 130) L.ReqBlocksRS = 0;
  if (Holds(L.h.LargeParamSet) && L.ParamNum < 178) L.ReqBlocksRS = 0;
  const QByteArray payload = L.RxPayload;
  Call(L.h.DecodeParamReply);
  L.ParBlockPrev = payload;
  L.ParReqStart = L.ParamNum;
  return true;
}

// Write acknowledgement; false when the reply is finished here.
bool WriteAcknowledged(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  auto& h = L.h;
  L.RdNext = 0;
  const std::pair<const Handlers::Cond*, const Handlers::Action*> tables[] = {
      {&h.Z300TableWrite, &h.Z300WriteAck}, {&h.JlrTableWrite, &h.JlrWriteAck}, {&h.SavedSetWrite, &h.SavedSetWriteAck}};
  for (const auto& [cond, ack] : tables) {
    if (Holds(*cond)) {
      Call(*ack);
      L.RxBufRS.clear();
      return false;
    }
  }
  if (L.OneParBusy) {
    Call(h.CloseWrRdSpP);
    if (!L.poll.StepTimerOn) L.Timer3.Start(700);
    L.RxBufRS.clear();
    return false;
  }
  return true;
}

void Completion(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  auto& h = L.h;
  L.RxBufRS.clear();
  if (Holds(h.ArchiveEndReached)) {
    Call(h.Gauge1Max);
    L.ReqBlocksRS = 0;
    L.ArcEndSeen = 1;
  }
  if (L.ReqBlocksRS > 0) {
    if (L.poll.PollMode == 0) Call(h.Gauge1Step);
    // A parameter block's decoder has already sent the next request; its state stays.
    if (L.ReqCmdRS == 0x40 && !L.WrModeRS) return;
    --L.ReqBlocksRS;
    ++L.ReqArgRS;
    if (L.WrModeRS)
      SendWrReq(ctx, L.ReqCmdRS, L.ReqArgRS, L.ReqDataRS, ctx.shell.RepeatRS, L.ReqBlocksRS);
    else
      SendRdReq(ctx, L.ReqCmdRS, L.ReqArgRS, L.ReqCountRS, ctx.shell.RepeatRS, L.ReqBlocksRS);
    return;
  }
  if (L.ReqKind >= 1 && L.ReqKind <= L.RdKindPending.size()) {
    L.RdKindPending[L.ReqKind - 1] = 0;
    L.ArcPresentCor[L.ReqKind - 1] = 1;
  }
  if (L.ReqCmdRS == 0x40) {
    Call(h.ShowParams);
    L.ReplyDone = 1;
    if (L.SelRdRun) Call(h.PlanSelRead);
  }
  if (!L.RdAllRun) {
    RunRdNext(ctx);
  } else if (Holds(h.AllKindsDone)) {
    Call(h.Gauge1Max);
    L.RdAllRun = false;
    RunRdNext(ctx);
    Call(h.StartReadTimer2);
  }
}

// An accepted classic reply, by the command of the request.
void RouteReply(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  auto& h = L.h;
  if (const auto* decoder = ArchiveDecoder(L)) {
    if (!Accepts(*decoder)) {
      RepeatSame(ctx);
      return;
    }
  } else if (L.ReqCmdRS == 0x00) {
    if (Holds(h.JlrTableRead) || Holds(h.Z300TableRead)) {
      Call(Holds(h.JlrTableRead) ? h.JlrTableReply : h.Z300TableReply);
      L.RxBufRS.clear();
      return;
    }
    if (L.OneParBusy) {
      Call(h.DecodeOneParReply);
      if (Holds(h.SpParCloseFlag)) Call(h.CloseWrRdSpP);
    } else {
      Call(h.ShowMeasReply);
    }
  } else if (L.ReqCmdRS == 0x40) {
    if (!AcceptParBlock(ctx)) return;
  } else if (L.ReqCmdRS == 0x80) {
    if (!WriteAcknowledged(ctx)) return;
  }
  Completion(ctx);
}

// Modem answers while dialling; true when the chunk is finished here.
bool DialAnswer(ClassicLink& L) {
  QByteArray& rx = L.RxBufRS;
  if (quint8(rx[0]) == 0xFF || quint8(rx[1]) == 0xFF) {
    Call(L.h.ModemDialInit);
    rx.clear();
    return true;
  }
  const int code = L.h.ClassifyDialAnswer ? L.h.ClassifyDialAnswer(rx) : -1;
  if (code >= 0) Call(L.h.DialAnswer, code);
  return false;
}

// The alarm-state check (read 0x00, argument 19, 6 bytes) is answered by the alarm signal.
bool AsksForAlarmSig(const ClassicLink& L) {
  return !L.WrModeRS && !L.OneParBusy && L.ReqCmdRS == 0x00 && L.ReqArgRS == 19 && L.ReqCountRS == 6;
}

// The alarm-change signal at the head of RxBufRS. It ends the request in flight only when
// that request asked for it; unasked, the request keeps its reply time-out. The bytes behind
// the signal stay: they are the start of what follows it (the answer, as a rule).
void TakeAlarmSig(ClassicLink& L) {
  auto& h = L.h;
  Call(h.ShowAlarmLabels);
  if (!L.AlarmSigOff) Call(h.StartTimerIzmAlarm);
  L.AlarmSigOff = 0;
  if (AsksForAlarmSig(L)) L.Timer1.Stop();
  Call(h.ShowLabel49, false);
  L.RxBufRS.remove(0, kSignalAlarmChange.size());
}

void ClassicReceive(shell::AppContext& ctx) {
  auto& L = ctx.Part<ClassicLink>();
  auto& h = L.h;
  QByteArray& rx = L.RxBufRS;
  int n = MatchAlarmSig(rx);
  for (; n == kSignalAlarmChange.size(); n = MatchAlarmSig(rx)) TakeAlarmSig(L);
  if (rx.isEmpty() || n >= 3) return;
  if (Holds(h.DrnRunActive)) {
    if (rx.size() < L.RxLenRS) return;
    if (!h.CheckDrnAnswer || !h.CheckDrnAnswer(rx)) return;
    Call(h.LogRxRS, rx);
    Call(h.DrnAnswer, rx);
    rx.clear();
    return;
  }
  if (rx.size() < L.RxLenRS) return;
  if (!CheckReply(ctx)) return;
  Call(h.StepProgressBar1);
  Call(h.LogRxRS, rx);
  L.Timer1.Stop();
  Call(h.ShowLabel49, false);
  RouteReply(ctx);
}

}  // namespace

int MatchAlarmSig(const QByteArray& rx) {
  int n = 0;
  while (n < kSignalAlarmChange.size() && n < rx.size() && rx[n] == kSignalAlarmChange[n]) ++n;
  return n;
}

void ReceiveDispatch(shell::AppContext& ctx, const QByteArray& chunk) {
  auto& L = ctx.Part<ClassicLink>();
  auto& h = L.h;
  auto& poll = L.poll;
  QByteArray& rx = L.RxBufRS;
  L.RxIdleSec = 0;
  if (Holds(h.ModemTestOpen)) {
    Call(h.TesModReceive, chunk);
    return;
  }
  AppendCapped(rx, chunk);
  if (Holds(h.ModemMonitorOpen)) {
    Call(h.SplitModLog, chunk);
    return;
  }
  if (Holds(h.SensorBusActive)) {
    Call(h.LogRxRS, rx);
    Call(h.SensorBusReply, rx);
    return;
  }
  if (Holds(h.SimWriteActive)) {
    Call(h.SimReceive, chunk);
    return;
  }
  if (Holds(h.UvorWindowsOpen)) {
    Call(h.RxReplyQZM, chunk);
    return;
  }
  if (!chunk.isEmpty() && Holds(h.StreamReadActive)) {
    Call(h.StreamReceive, chunk);
    return;
  }
  if (poll.LinkDataMode == 0 && rx.size() >= 2 && DialAnswer(L)) return;
  if (poll.ModemOnLine == 1) Call(h.OnNoCarrier, shell::FromCp1251(rx));
  if (Holds(h.ManualModemOpen)) {
    Call(h.OnModemAnswer, shell::FromCp1251(rx));
    return;
  }
  if (poll.StepTimerOn && poll.PhoneLink() && poll.LinkDataMode == 0) return;
  if (Holds(h.NewCorActive)) {
    Call(h.NewProtocolReceive, chunk);
    return;
  }
  if (rx.isEmpty()) return;
  ClassicReceive(ctx);
}

}  // namespace devlink
