/*
 * Reads the ticked archives one after another and keeps the window's choices in a nine-line text
 * file. StartClick takes the ranges and starts the first ticked phase; PhaseTick then waits until
 * the engine is idle and moves on through NextArcPhase. Init opens the archive file and leaves it
 * open for the reads that follow, and Close shuts it after writing the settings.
 */
#include "rd_arc_xm.h"

#include <algorithm>

#include "archives/paged/page_file.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"
#include "shell/ui_port.h"
#include "tavo_tmc_record.h"
#include "xmc_arc_file.h"
#include "xmc_arc_read.h"
#include "xmc_exchange.h"
#include "xmc_hooks.h"
#include "xmc_state.h"
#include "xmc_texts.h"

namespace devices {
namespace {

using A = RdArcXMRecord;

constexpr int kInitMs = 100;
constexpr int kPhaseMs = 50;
constexpr A::Id kBoxes[] = {A::cbArcCur, A::chArcChg, A::cbArcAlarm};
constexpr A::Id kEdits[] = {A::eArcCur_Start, A::eArcCur_Stop, A::eArcChg_Start,
                            A::eArcChg_Stop,  A::eArcAl_Start, A::eArcAl_Stop};

QString SettingsPath(shell::AppContext& ctx) { return ctx.Path(QStringLiteral("XMC\\ArcXMC.000")); }

// Clamps the number to 32 bits before narrowing, so that a parsed 3000000000 becomes 2147483647
// and does not wrap to a negative address.
qint32 Range(const A& rec, A::Id edit) {
  return qint32(std::clamp<qint64>(shell::TextToInt64Safe(rec.Text(edit)), INT32_MIN, INT32_MAX));
}

}  // namespace

RdArcXMRecord::RdArcXMRecord(QObject* parent)
    : ControlRecord({QStringLiteral("TfRdArcXM"), QStringLiteral("cbArcCur"), QStringLiteral("chArcChg"),
                     QStringLiteral("cbArcAlarm"), QStringLiteral("eArcCur_Start"), QStringLiteral("eArcCur_Stop"),
                     QStringLiteral("eArcChg_Start"), QStringLiteral("eArcChg_Stop"), QStringLiteral("eArcAl_Start"),
                     QStringLiteral("eArcAl_Stop"), QStringLiteral("bStart"), QStringLiteral("bExit")},
                    {}, parent) {
  SetCaption(TfRdArcXM, QStringLiteral("АРХИВЫ"));
  SetCaption(cbArcCur, QStringLiteral("Оперативный архив 0..16384"));
  SetCaption(chArcChg, QStringLiteral("Архив вмешательств 0..1024"));
  SetCaption(cbArcAlarm, QStringLiteral("Архив внештатный 0..127"));
  // Start and stop alternate in the order of kEdits, so odd positions are the stop addresses.
  const char* const defaults[] = {"0", "100", "0", "100", "0", "127"};
  for (int i = 0; i < 6; ++i) {
    SetText(kEdits[i], QString::fromLatin1(defaults[i]));
    SetCaption(kEdits[i], i % 2 ? QStringLiteral("адр. стоп") : QStringLiteral("адр. старт"));
  }
  SetCaption(bStart, QStringLiteral("СТАРТ"));
  SetCaption(bExit, QStringLiteral("ВЫХОД"));
}

void RdArcSettings(shell::AppContext& ctx, RdArcXMRecord& rec) {
  const auto lines = shell::ReadTextLines(SettingsPath(ctx));
  // With no settings file the defaults from the constructor stay; a shorter file changes just the
  // controls it has lines for.
  if (!lines) return;
  for (int i = 0; i < lines->size() && i < 9; ++i) {
    const QString line = shell::RemoveSpaces(lines->at(i));
    if (i < 3)
      rec.SetChecked(kBoxes[i], line == QLatin1String("1"));
    else
      rec.SetText(kEdits[i - 3], line);
  }
}

void WrArcSettings(shell::AppContext& ctx, const RdArcXMRecord& rec) {
  QStringList lines;
  for (A::Id box : kBoxes) lines << (rec.Checked(box) ? QStringLiteral("1") : QStringLiteral("0"));
  for (A::Id edit : kEdits) lines << rec.Text(edit);
  shell::WriteTextLines(SettingsPath(ctx), lines);
}

RdArcXMRun::RdArcXMRun(shell::AppContext& ctx, QObject* parent)
    : QObject(parent), tInit(ctx), tRdArcXM(ctx), ctx_(ctx) {
  tInit.onTimeout = [this] { Init(); };
  tRdArcXM.onTimeout = [this] { PhaseTick(); };
  tInit.Start(kInitMs);
}

void RdArcXMRun::Init() {
  tInit.Stop();
  shell::Call(ctx_.Part<XmcHooks>().MoveMainWindowTop);
  RdArcSettings(ctx_, rec_);
  // Without a serial number the window asks to close before any archive file is opened.
  if (ctx_.Part<TavoTMCRecord>().SerialUnknown()) {
    emit CloseRequested();
    return;
  }
  if (OpenOrCreateArcFileXMC(ctx_, ArcFileNameXMC(ctx_))) StartFileLoad_XMC(ctx_);
}

void RdArcXMRun::StartClick() {
  // The ranges are copied once per run, so edits made while a phase is being read do not alter the
  // phases still to come.
  curStart_ = Range(rec_, A::eArcCur_Start);
  curStop_ = Range(rec_, A::eArcCur_Stop);
  chgStart_ = Range(rec_, A::eArcChg_Start);
  chgStop_ = Range(rec_, A::eArcChg_Stop);
  alStart_ = Range(rec_, A::eArcAl_Start);
  alStop_ = Range(rec_, A::eArcAl_Stop);
  // A stop request left from an earlier run is cleared before the first archive starts.
  ctx_.Part<XmcState>().XmcStopReq = 0;
  phase_ = 0;
  // False at this point means that no box is ticked: the error box is shown and the phase timer is
  // not started.
  if (!NextArcPhase()) {
    ctx_.ui().Message(XmcMessages.Text(0, ctx_.shell.LangUI), shell::UiPort::Icon::Error);
    return;
  }
  tRdArcXM.Start(kPhaseMs);
}

bool RdArcXMRun::NextArcPhase() {
  ctx_.Part<XmcState>().XmcArcStepCnt = 0;
  // Phase 2 has no branch and is passed over. With only the alarm box ticked the loop runs through
  // 0, 1 and 2 and starts the page read at 3. phase_ stays on the archive started, and PhaseTick
  // moves it on.
  for (; phase_ <= 3; ++phase_) {
    if (phase_ == 0 && rec_.Checked(A::cbArcCur)) {
      StartArcRead_XMC(ctx_, 0, 1, curStart_, curStop_);
      return true;
    }
    if (phase_ == 1 && rec_.Checked(A::chArcChg)) {
      StartArcRead_XMC(ctx_, 1, 1, chgStart_, chgStop_);
      return true;
    }
    if (phase_ == 3 && rec_.Checked(A::cbArcAlarm)) {
      StartPageRead_XMC(ctx_, alStart_, alStop_);
      return true;
    }
  }
  return false;
}

void RdArcXMRun::PhaseTick() {
  tRdArcXM.Stop();
  const auto& st = ctx_.Part<XmcState>();
  if (st.XmcActive) {
    tRdArcXM.Start(kPhaseMs);
    return;
  }
  if (st.XmcStatus == kXmcStopped) return;  // a stopped read ends the phases still to come
  // Any status other than stopped, an error included, goes on to the next ticked archive. After
  // phase 3 the value becomes 4, NextArcPhase returns false and the timer stays off.
  ++phase_;
  if (NextArcPhase()) tRdArcXM.Start(kPhaseMs);
}

void RdArcXMRun::Close() {
  tInit.Stop();
  tRdArcXM.Stop();
  WrArcSettings(ctx_, rec_);
  // Init may have ended without opening the file, so the flag is checked first.
  if (ctx_.Part<archives::PageFileState>().PageFileOpen) CloseArcFileXMC(ctx_);
}

void ShowRdArcXM(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfRdArcXM"), 0); }

}  // namespace devices
