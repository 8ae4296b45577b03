/*
 * Carries out the read or write of the parameter set as small state machines driven by timers: a
 * tick stops its timer, takes one step and re-arms only while work remains. The steps communicate
 * through XmcState, where a tick finds the command number, status and reply flag of the command
 * started earlier. A read passes from tStepRd_XMC to tRdParBarrel for the sensors, and both paths
 * finish in EndRead, which saves and then closes. A write stays on tStepWr_XMC, with its position
 * held in XmcWrPhase and XmcWrNo.
 */
#include "ppar_xmc.h"

#include "archives/paged/page_file.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"
#include "tavo_tmc_record.h"
#include "tavo_tmc_texts.h"
#include "xmc_arc_file.h"
#include "xmc_exchange.h"
#include "xmc_frames.h"
#include "xmc_state.h"
#include "xmc_texts.h"
#include "xmc_trailer.h"

namespace devices {
namespace {

using P = PParXMCRecord;

constexpr int kTickMs = 50;
constexpr int kSensorReads = 24;  // command 17 serves sensors 0..23

// The name row of each write index 0..8.
constexpr int kWriteNames[kXmcWrites] = {kRowFieldPass,     kRowWritePool,     kRowWriteDateTime,
                                         kRowFieldWinterSummer, kRowFieldOperUexx, kRowFieldOperUbat,
                                         kRowFieldTmExx,    kRowFieldTmEbat,   kRowWriteSpeed};

}  // namespace

PParXMCRecord::PParXMCRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfPPar_XMC"), QStringLiteral("Label1"), QStringLiteral("lRd"),
                     QStringLiteral("ProgressBar1")},
                    {}, parent) {}

PParXMCRun::PParXMCRun(shell::AppContext& ctx, QObject* parent)
    : QObject(parent), tInit(ctx), tStepRd_XMC(ctx), tRdParBarrel(ctx), tStepWr_XMC(ctx), ctx_(ctx),
      kind_(ctx.Part<XmcState>().XmcDlgKind) {
  const int lang = ctx.shell.LangUI;
  rec_.SetCaption(P::TfPPar_XMC, StepTavoMCaps.Text(0, lang));
  rec_.SetText(P::Label1, StepTavoMCaps.Text(3, lang));
  tInit.onTimeout = [this] { Init(); };
  tStepRd_XMC.onTimeout = [this] { StepRd(); };
  tRdParBarrel.onTimeout = [this] { RdParBarrel(); };
  tStepWr_XMC.onTimeout = [this] { StepWr(); };
  tInit.Start(kTickMs);
}

void PParXMCRun::Init() {
  tInit.Stop();
  auto& st = ctx_.Part<XmcState>();
  if (kind_ == kXmcRead) {
    StartRead(1);
    tStepRd_XMC.Start(kTickMs);
  } else if (kind_ == kXmcWrite) {
    // Both must be reset before the first tick: StepWrAll_XMC switches on the phase, and
    // WriteFailed takes a set exception flag as a failure.
    st.XmcWrPhase = 0;
    st.XmcExcFlag = 0;
    tStepWr_XMC.Start(kTickMs);
  } else {
    Close();
  }
}

void PParXMCRun::StartRead(int n) {
  // The caption table counts from zero, so command 1 takes row 0.
  rec_.SetText(P::lRd, XmcCmdCaps.Text(n - 1, 2));
  rec_.StepValue(P::ProgressBar1, P::kBarMax);
  StartRdCmd_XMC(ctx_, n);
}

void PParXMCRun::StartWrite(int index) {
  rec_.SetText(P::lRd, TavoTMCText(kWriteNames[index], ctx_.shell.LangUI));
  rec_.StepValue(P::ProgressBar1, P::kBarMax);
  StartWrCmd_XMC(ctx_, index);
}

void PParXMCRun::StepRd() {
  tStepRd_XMC.Stop();
  auto& st = ctx_.Part<XmcState>();
  if (st.XmcCmdNo >= kXmcSensorCmd || st.XmcStopReq) {
    EndRead();
    return;
  }
  // False means that a reply is still awaited or that the next command was just started; either
  // way the next tick looks again.
  if (!NextRdCmd_XMC()) {
    tStepRd_XMC.Start(kTickMs);
    return;
  }
  // NextRdCmd_XMC returns true for a failure as well as for completion, and the status tells the
  // two apart.
  if (st.XmcStatus != kXmcOk) {
    EndRead();
    return;
  }
  // Sensor 0 is read without looking at its address or state. From here tRdParBarrel drives the
  // run and tStepRd_XMC stays stopped.
  st.XmcSensorNo = 0;
  StartRead(kXmcSensorCmd);
  tRdParBarrel.Start(kTickMs);
}

bool PParXMCRun::NextRdCmd_XMC() {
  auto& st = ctx_.Part<XmcState>();
  if (st.XmcStatus != kXmcOk) return true;
  if (!st.XmcReplyOk) return false;
  const int next = st.XmcCmdNo + 1;
  // After command 16 the next number is 17: it is only recorded, not started, because StepRd must
  // set the sensor number first.
  if (next >= kXmcSensorCmd) {
    st.XmcCmdNo = quint8(next);
    return true;
  }
  StartRead(next);
  return false;
}

void PParXMCRun::RdParBarrel() {
  tRdParBarrel.Stop();
  if (NextSensor_XMC())
    EndRead();
  else
    tRdParBarrel.Start(kTickMs);
}

bool PParXMCRun::NextSensor_XMC() {
  auto& st = ctx_.Part<XmcState>();
  if (st.XmcStatus != kXmcOk || st.XmcStopReq) return true;
  if (!st.XmcReplyOk) return false;
  // The search resumes after the last sensor read. With addresses at 0, 3 and 5 and a non-zero
  // state for 3, sensor 0 is followed by 5, and the call after that returns true.
  for (int n = st.XmcSensorNo + 1; n < kSensorReads; ++n) {
    // An index past the end of the address pool counts as not connected, while one past the end of
    // the states counts as clear.
    const bool addressed = n < st.XmcAddrPool.size() && st.XmcAddrPool.at(n) != 0;
    const bool clear = n >= st.XmcSensState.size() || st.XmcSensState.at(n) == 0;
    if (!addressed || !clear) continue;
    st.XmcSensorNo = quint8(n);
    StartRead(kXmcSensorCmd);
    return false;
  }
  return true;
}

void PParXMCRun::StepWr() {
  tStepWr_XMC.Stop();
  if (StepWrAll_XMC())
    tStepWr_XMC.Start(kTickMs);
  else
    Close();
}

bool PParXMCRun::WriteFailed(int nameRow) {
  auto& st = ctx_.Part<XmcState>();
  // Success needs all three: an accepted reply, no exception and a good status.
  if (st.XmcReplyOk && !st.XmcExcFlag && st.XmcStatus == kXmcOk) return false;
  if (st.XmcStatus != kXmcStopped && !st.XmcStopReq) {
    const int lang = ctx_.shell.LangUI;
    ctx_.ui().Message(TavoTMCText(kRowWriteFailed, lang) + u'"' + TavoTMCText(nameRow, lang) + u'"',
                      shell::UiPort::Icon::Error);
  }
  return true;
}

bool PParXMCRun::StepWrAll_XMC() {
  auto& st = ctx_.Part<XmcState>();
  // A phase starts at most one command and leaves its result to be judged on a later tick. Phases
  // 3 and 4 alternate for write indexes 1 to 8; when XmcWrNo reaches 9 the run is complete.
  switch (st.XmcWrPhase) {
    case 0:
      st.XmcWrPhase = 1;
      StartRead(2);
      return true;
    case 1:
      if (WriteFailed(kRowFirstControl + 1)) return false;  // the serial number: eSerNum's caption
      st.XmcWrPhase = 2;
      StartWrite(0);
      return true;
    case 2:
      if (WriteFailed(kWriteNames[0])) return false;
      st.XmcWrPhase = 3;
      st.XmcWrNo = 1;
      return true;
    case 3:
      StartWrite(st.XmcWrNo);
      st.XmcWrPhase = 4;
      return true;
    case 4:
      if (WriteFailed(kWriteNames[st.XmcWrNo % kXmcWrites])) return false;
      ++st.XmcWrNo;
      if (st.XmcWrNo >= kXmcWrites) return false;
      st.XmcWrPhase = 3;
      return true;
    default: return false;
  }
}

bool PParXMCRun::KeyDown(int key) {
  if (key != 121 && key != 32) return false;
  ctx_.Part<XmcState>().XmcStopReq = 1;
  Close();
  return true;
}

void PParXMCRun::EndRead() {
  if (saved_) return;
  // Set before Close is called, because Close sends an unsaved read back here. Closing early thus
  // goes Close, EndRead, Close, with one save and one CloseRequested.
  saved_ = true;
  SaveParamsToArcFile_XMC(ctx_);
  Close();
}

void PParXMCRun::Close() {
  if (closed_) return;
  for (devlink::LinkTimer* t : {&tInit, &tStepRd_XMC, &tRdParBarrel, &tStepWr_XMC}) t->Stop();
  if (kind_ == kXmcRead && !saved_) {
    EndRead();
    return;
  }
  closed_ = true;
  emit CloseRequested();
}

void SaveParamsToArcFile_XMC(shell::AppContext& ctx) {
  if (ctx.Part<TavoTMCRecord>().SerialUnknown()) return;
  // If the file can be neither opened nor created, the values stay unsaved and the window still
  // closes.
  if (!OpenOrCreateArcFileXMC(ctx, ArcFileNameXMC(ctx))) return;
  SaveWindowToFile(ctx);
  CloseArcFileXMC(ctx);
}

void ShowPPar_XMC(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfPPar_XMC"), 0); }

}  // namespace devices
