/*
 * Carries one exchange run from its first request to the closing of the window, driven by timers.
 * Run arms the first tick and blocks; InitTick sends the request or starts the file load for the
 * mode in XmcState. Receive checks incoming replies and sets flags, which the step ticks use to
 * request the next record or to end the run. Timeout repeats a request that got no accepted reply.
 * Normal ends, errors and user stops meet in Finish, which releases Run.
 */
#include "xmc_engine.h"

#include <QEventLoop>

#include "link/new_link.h"
#include "link/new_sender.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"
#include "tavo_tmc_record.h"
#include "xmc_arc_file.h"
#include "xmc_arc_read.h"
#include "xmc_exchange.h"
#include "xmc_state.h"
#include "xmc_status.h"
#include "xmc_texts.h"

namespace devices {
namespace {

using S = StepTavoMRecord;

constexpr int kInitMs = 50;
constexpr int kContrMs = 50;
constexpr int kStepMs = 5;
constexpr int kStepsPerBar = 20;  // every 21st accepted record steps the bar

}  // namespace

XmcEngine::XmcEngine(shell::AppContext& ctx)
    : tInitSXM(ctx), tOutRS_TavoM(ctx), tContrRS(ctx), tStepRdArc(ctx), tStepRdEEx(ctx), tRdFile(ctx), ctx_(ctx) {
  tInitSXM.onTimeout = [this] { InitTick(); };
  tOutRS_TavoM.onTimeout = [this] { Timeout(); };
  tContrRS.onTimeout = [this] { ContrTick(); };
  tStepRdArc.onTimeout = [this] { ArcStepTick(); };
  tStepRdEEx.onTimeout = [this] { PageStepTick(); };
  tRdFile.onTimeout = [this] { FileTick(); };
}

void XmcEngine::Run() {
  if (open_) return;  // one engine window at a time
  open_ = true;
  // Must be cleared before anything can end the run, because Finish does nothing while closed_ is
  // true.
  closed_ = false;
  const int lang = ctx_.shell.LangUI;
  rec_.SetCaption(S::TfStepTavoM, StepTavoMCaps.Text(0, lang));
  rec_.SetText(S::lBaner, StepTavoMCaps.Text(1, lang));
  rec_.SetText(S::lStepWr, QString());
  rec_.SetValue(S::prBar_RdWrTavoM, 0);
  // Armed before the window opens, since a modal window can hold OpenWindow until the run is over.
  tInitSXM.Start(kInitMs);
  ctx_.ui().OpenWindow(QStringLiteral("TfStepTavoM"), ctx_.Part<XmcState>().XmcDlgKind);
  // Still not closed here means that no window held the call, so a local loop waits for Closed.
  // After a finished run the loop must be skipped: the signal has already gone and would never end
  // it.
  if (!closed_) {
    QEventLoop loop;
    connect(this, &XmcEngine::Closed, &loop, &QEventLoop::quit);
    loop.exec();
  }
  open_ = false;
}

void XmcEngine::InitTick() {
  tInitSXM.Stop();
  auto& st = ctx_.Part<XmcState>();
  const int lang = ctx_.shell.LangUI;
  rec_.SetText(S::Label2, StepTavoMCaps.Text(3, lang));
  // The captions of the modes follow row 3, so the file load, mode 5, takes row 8.
  if (st.XmcDlgKind >= kXmcRead && st.XmcDlgKind <= kXmcFile)
    rec_.SetText(S::lBaner, StepTavoMCaps.Text(3 + st.XmcDlgKind, lang));
  // Set before the send, because a failed send calls Finish, which clears it; setting it
  // afterwards would leave a finished run marked active.
  st.XmcActive = 1;
  switch (st.XmcDlgKind) {
    case kXmcRead:
      // The poll starts only after a successful send. A failed one has already stopped the timers
      // in Finish, and a new start would outlive the run.
      if (SendControllerCommand(ctx_)) tContrRS.Start(kContrMs);
      break;
    case kXmcWrite:
      if (SendWrCmd_XMC(ctx_, st.XmcWrIdx)) tContrRS.Start(kContrMs);
      break;
    // No poll timer here: Receive starts tStepRdArc once a reply is accepted.
    case kXmcArc: SendArcReq_XMC(ctx_, st.XmcArcKind, st.XmcArcSub, st.XmcArcRecNo); break;
    case kXmcPages:
      if (SendPageReq_XMC(ctx_)) tStepRdEEx.Start(kStepMs);
      break;
    case kXmcFile:
      st.XmcFilePhase = 0;
      tRdFile.Start(kStepMs);
      break;
    default: Finish(); break;
  }
}

void XmcEngine::Receive() {
  auto& st = ctx_.Part<XmcState>();
  switch (st.XmcDlgKind) {
    case kXmcRead:
      if (ChkReplyLenMB_XMC(ctx_)) st.XmcReplyOk = 1;
      break;
    case kXmcWrite:
      if (ChkReplyMB_XMC(ctx_)) st.XmcReplyOk = 1;
      break;
    case kXmcArc:
      if (ChkArcReplyXMC(ctx_)) {
        tOutRS_TavoM.Stop();
        tStepRdArc.Start(kStepMs);
        st.XmcArcReplyOk = 1;
      }
      break;
    case kXmcPages:
      if (ChkPageReplyXMC(ctx_)) st.XmcReplyOk = 1;
      break;
    default: break;
  }
}

// XmcTryMax counts the sends including the first. With 3, the first two time-outs repeat the frame
// and the third ends the run with the error status; with 0 or 1 nothing is repeated.
void XmcEngine::Timeout() {
  auto& st = ctx_.Part<XmcState>();
  ++st.XmcTryNo;
  if (st.XmcTryNo < st.XmcTryMax) {
    auto& nl = ctx_.Part<devlink::NewLink>();
    // The stored frame goes straight to the sender, as a new request through SendFrame_XMC would
    // set the try count back to 0.
    ctx_.Part<devlink::NewSender>().SendFrameNewP(false, devlink::kModeModbus, nl.LastFrameNewP);
    tOutRS_TavoM.Start(st.XmcToutMs);
    return;
  }
  ctx_.Part<devlink::NewSender>().tRSV_ToutC.Stop();
  SetStatus_XMC(ctx_, kXmcExchangeError);
  Finish();
}

void XmcEngine::ContrTick() {
  rec_.StepBar();
  if (ctx_.Part<XmcState>().XmcReplyOk)
    Finish();
  else
    tContrRS.Start(kContrMs);
}

void XmcEngine::ArcStepTick() {
  auto& st = ctx_.Part<XmcState>();
  // The count rises before the comparison, so records 1 to 20 leave the bar alone and the 21st
  // moves it and restarts the count.
  if (st.XmcArcReplyOk && ++st.XmcArcStepCnt > kStepsPerBar) {
    st.XmcArcStepCnt = 0;
    rec_.StepBar();
    rec_.SetText(S::lStepWr, QString::number(st.XmcArcRecNo));
  }
  // For the range 0..2 the replies to 0 and 1 each send the next request, and the reply to 2 ends
  // the run.
  if (st.XmcArcRecNo < st.XmcArcLast) {
    ++st.XmcArcRecNo;
    SendArcReq_XMC(ctx_, st.XmcArcKind, st.XmcArcSub, st.XmcArcRecNo);
  } else {
    Finish();
  }
}

void XmcEngine::PageStepTick() {
  auto& st = ctx_.Part<XmcState>();
  if (st.XmcReplyOk) {
    rec_.StepBar();
    rec_.SetText(S::lStepWr, QString::number(st.XmcPageNo));
    // Tested before the number moves on, so the last page is included and no page after it is
    // requested.
    if (st.XmcPageNo >= st.XmcPageLast) {
      Finish();
      return;
    }
    ++st.XmcPageNo;
    // A failed send has already run Finish, so the timer must not be started again below.
    if (!SendPageReq_XMC(ctx_)) return;
  }
  tStepRdEEx.Start(kStepMs);
}

// One load phase per tick, which lets the event loop handle the window and its stop controls
// between phases.
void XmcEngine::FileTick() {
  if (LoadArcFileStep(ctx_))
    tRdFile.Start(kStepMs);
  else
    Finish();
}

bool XmcEngine::KeyDown(int key) {
  if (key != 121 && key != 32) return false;
  ctx_.Part<XmcState>().XmcStopReq = 1;
  SetStatus_XMC(ctx_, kXmcStopped);
  Finish();
  return true;
}

void XmcEngine::StopButton() {
  // The status is set before Finish, so it is in place when Run returns to its caller.
  SetStatus_XMC(ctx_, kXmcStopped);
  Finish();
}

void XmcEngine::Finish() {
  // Several paths can end the same run, for example a failed send inside a step tick; later calls
  // must not emit Closed again.
  if (closed_) return;
  closed_ = true;
  // Stopping tInitSXM as well keeps a run that is stopped in its first moments from sending a
  // request.
  for (devlink::LinkTimer* t : {&tInitSXM, &tOutRS_TavoM, &tContrRS, &tStepRdArc, &tStepRdEEx, &tRdFile}) t->Stop();
  ctx_.Part<XmcState>().XmcActive = 0;
  auto& rec = ctx_.Part<TavoTMCRecord>();
  for (const char* grid : {"sgCurArc", "sgChgArc", "sgAlArc"}) rec.SetGridVisible(QString::fromLatin1(grid), true);
  rec.SetGridVisible(QStringLiteral("sgSpecArc"), false);
  emit Closed();
}

}  // namespace devices
