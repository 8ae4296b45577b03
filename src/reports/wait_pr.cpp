/*
 * Runs a report build as a chain of one-shot timer ticks behind the wait window. OpenWaitPr arms
 * TimerInit, WaitPrInit builds the report, and TimerClose ends the run and closes the window. A
 * group alarm table takes a longer way: the build breaks off for the mask window and
 * WaitPrAlarmGrTick completes it before arming TimerClose. Keys, the exit button and a failed mask
 * step only set RepStopFlag, and WaitPrClosed drops the preview text when it finds the flag set.
 */
#include "wait_pr.h"

#include "alarm_mask.h"
#include "bd_report_hooks.h"
#include "bd_report_titles.h"
#include "cor_report_build.h"
#include "cor_report_hooks.h"
#include "cor_report_state.h"
#include "database/queries.h"
#include "database/param_file.h"
#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "polling/group_lists.h"
#include "print_ku_record.h"
#include "report_hooks.h"
#include "report_run.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/report_file.h"
#include "shell/report_pieces.h"

namespace reports {
namespace {

using R = PrintKuRecord;
using W = WaitPrRecord;

W& Rec(shell::AppContext& ctx) { return ctx.Part<W>(); }

// An id without a case here can be armed, but its tick does nothing.
void RunTick(shell::AppContext& ctx, W::Id timer) {
  switch (timer) {
    case W::TimerInit: WaitPrInit(ctx); break;
    case W::TimerClose: WaitPrCloseTick(ctx); break;
    case W::tAlarmGr: WaitPrAlarmGrTick(ctx); break;
    default: break;
  }
}

// With the corrector subject (or a corrector report) the corrector of the database identifier
// is located again; otherwise the device list query runs again.
void ReselectCorrector(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_Cor) || rec.Checked(R::RadioButton_Report))
    database::FindCorMesk(ctx, rec.Text(R::DBText_IdCor));
  else
    shell::Call(ctx.Part<ReportHooks>().SelCorListBD);
}

// The operative, service or instantaneous statistics of one corrector.
void StatOfCorrector(shell::AppContext& ctx, const BdReportHooks& bd) {
  const R& rec = ctx.Part<R>();
  auto orNoData = [&bd](bool wrote) {
    if (!wrote) shell::Call(bd.PrNoDataLine);
  };
  // A builder that is not installed counts as having written nothing, so orNoData prints the
  // no-data line for it.
  auto run = [](const BdReportHooks::Builder& builder) { return builder && builder(); };
  if (rec.Checked(R::RadioButton_SumDay) || rec.Checked(R::RadioButton_SumHour)) {
    shell::Call(bd.PrCorHeadBD);
    shell::Call(bd.PrUnitsLine);
    shell::Call(bd.PrStatColHeader);
    // For a day the hourly builder is used whichever of the two summary buttons is checked.
    if (ChosenPeriod(ctx) == PeriodKind::Day)
      orNoData(bd.PrStatHourDay && bd.PrStatHourDay(0));
    else
      orNoData(run(rec.Checked(R::RadioButton_SumDay) ? bd.PrStatDayArc : bd.PrStatHourArc));
  }
  if (rec.Checked(R::RadioButton_Alar)) shell::Call(bd.PrCorAlarmStat);
  const bool oper = rec.Checked(R::RadioButton_Oper), service = rec.Checked(R::RadioButton_Spec),
             meas = rec.Checked(R::RadioButton_Meas);
  // The corrector line below belongs to these three kinds; the others have finished by now.
  if (!oper && !service && !meas) return;
  WrRepLine(ctx, QString());
  WrRepLine(ctx, RepText(ctx, "Коректор.... ", "Корректор... ", "Corrector... ") + rec.Text(R::DBText_TypeMesk) +
                     QStringLiteral(" N ") + rec.Text(R::DBText_SerNum));
  orNoData(run(oper ? bd.PrStatOperArc : service ? bd.PrStatSpecArc : bd.PrStatMeasArc));
}

// The statistics of a group; false when the run goes on in tAlarmGr after the mask window.
bool StatOfGroup(shell::AppContext& ctx, const BdReportHooks& bd) {
  const R& rec = ctx.Part<R>();
  const auto& grFile = ctx.Part<polling::ConsoleHooks>().GrFileOfName;
  auto& group = ctx.Part<polling::GroupState>();
  // Without the hook, or for an unknown name, the group stays empty and the run ends normally with
  // only the title.
  group.CurGroup = grFile ? grFile(rec.Text(R::ComboBox_Group)) : QString();
  if (group.CurGroup.isEmpty()) return true;
  polling::PrGrCaption(ctx);
  polling::LoadGrCorList(ctx);
  const auto& list = ctx.Part<polling::ListGrCor>().StringGrid_ListCorr;
  const bool alarms = rec.Checked(R::RadioButton_Alar);
  W& w = Rec(ctx);
  if (alarms) {
    w.SetVisible(W::Gauge_StepPrn, true);
    w.SetValue(W::Gauge_StepPrn, 0);
    // Row 0 is not counted, as correctors start at row 1: a list of 5 rows gives a maximum of 4.
    w.GaugeMax = list.RowCount() - 1;
  }
  const QString first = list.RowCount() > 1 ? list.Cell(1, 1) : QString();
  if (first.isEmpty() || !alarms) return true;
  if (rec.Checked(R::rbGrAl_Tab)) {
    // Installed before ShowMaskAl, so that it is in place whenever the mask window wants to resume
    // the run.
    ctx.Part<CorReportHooks>().ResumeAlarmGr = [&ctx] { EnableWaitPrTimer(ctx, W::tAlarmGr, true); };
    // An invalid period ends the run as a cancelled mask window would.
    if (!ShowMaskAl(ctx)) {
      ctx.Part<ReportState>().RepStopFlag = 1;
      EnableWaitPrTimer(ctx, W::tAlarmGr, true);
    }
    // False keeps WaitPrInit from arming TimerClose, which would end the run before tAlarmGr could
    // finish it.
    return false;
  }
  if (rec.Checked(R::rbGrAl_Cor)) {
    database::RdParFile(ctx, first);
    shell::Call(bd.PrGrAlarmStat);
  }
  return true;
}

// The database report kinds; false when the run goes on in tAlarmGr.
bool BuildBdReport(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const auto& bd = ctx.Part<BdReportHooks>();
  // One conversion message a run.
  ctx.Part<CorReportState>().BdNumberWarned = false;
  if (!rec.Checked(R::RadioButton_Report)) shell::Call(bd.BuildRepTitleBD);
  if (rec.Checked(R::RadioButton_Quest)) PrProtocolRep(ctx);
  if (rec.Checked(R::RadioButton_Report)) BuildCorReport(ctx);
  if (rec.Checked(R::RadioButton_Index)) PrListRep(ctx);
  if (rec.Checked(R::RadioButton_StatD)) {
    PrStatTitle(ctx);
    if (rec.Checked(R::RadioButton_Cor)) StatOfCorrector(ctx, bd);
    // Returning here skips the title and FinishReport below; WaitPrAlarmGrTick takes care of them
    // on that path.
    if (rec.Checked(R::RadioButton_Group) && !StatOfGroup(ctx, bd)) return false;
    shell::Call(bd.BuildRepTitleBD);
    FinishReport(ctx);
  }
  ReselectCorrector(ctx);
  return true;
}

}  // namespace

// The window is opened modally, so everything the run needs is set up before OpenWindow. Reset
// comes first because it would otherwise undo the captions and flags. If the run ends before the
// window is built, the window finds open false and closes itself.
void OpenWaitPr(shell::AppContext& ctx, quint8 mode) {
  W& w = Rec(ctx);
  w.Reset();
  SetWaitPrCaptions(ctx);
  w.open = true;
  EnableWaitPrTimer(ctx, W::TimerInit, true);
  ctx.ui().OpenWindow(QStringLiteral("TWaitPr"), mode);
}

void SetWaitPrCaptions(shell::AppContext& ctx) {
  W& w = Rec(ctx);
  w.SetCaption(W::Panel1, UiText(ctx, "ЧЕКАЙТЕ", "ОЖИДАЙТЕ", "WAIT"));
  const QString f10 = QStringLiteral("\"F10\"");
  w.SetCaption(W::Label_Stop, UiText(ctx, "Зупинка - клавіша ", "Останов  - клавиша   ", "Stop - key ") + f10);
}

void EnableWaitPrTimer(shell::AppContext& ctx, WaitPrRecord::Id timer, bool on) {
  W& w = Rec(ctx);
  w.SetEnabled(timer, on);
  // Each call raises the generation, which cancels callbacks still pending. Arming gives 1,
  // disarming 2 and arming again 3: the first callback still holds 1, sees 3 and does nothing, so
  // only the latest one ticks.
  const quint32 generation = ++w.timerGeneration[timer];
  if (!on) return;
  ctx.clock().CallAfter(kWaitPrTimerMs, &w, [&ctx, timer, generation] {
    const W& now = Rec(ctx);
    if (now.timerGeneration[timer] == generation && now.Enabled(timer)) RunTick(ctx, timer);
  });
}

void WaitPrInit(shell::AppContext& ctx) {
  // The enabled flag stays set after a tick, so each tick handler clears it itself.
  EnableWaitPrTimer(ctx, W::TimerInit, false);
  SetWaitPrCaptions(ctx);
  W& w = Rec(ctx);
  // Tested before the next step may show Label_Stop, so a statistics run that turns the hint on
  // there does not bring up the button with it.
  if (w.Visible(W::Label_Stop)) w.SetVisible(W::sbExit, true);
  const R& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton_StatD)) w.SetVisible(W::Label_Stop, true);
  if (!rec.Checked(R::CheckBox_PrintBD))
    BuildCorReport(ctx);
  else if (!BuildBdReport(ctx))
    return;
  EnableWaitPrTimer(ctx, W::TimerClose, true);
}

// Disarming every timer also voids callbacks already queued, and dropping ResumeAlarmGr stops a
// late mask window from restarting the run. The record is marked closed before the window is told
// to go; closeWindow is empty when no window exists.
void WaitPrCloseTick(shell::AppContext& ctx) {
  W& w = Rec(ctx);
  EnableWaitPrTimer(ctx, W::TimerClose, false);
  for (W::Id timer : {W::TimerInit, W::tAlarmGr}) EnableWaitPrTimer(ctx, timer, false);
  ctx.Part<CorReportHooks>().ResumeAlarmGr = nullptr;
  w.open = false;
  WaitPrClosed(ctx);
  if (w.closeWindow) w.closeWindow();
}

void WaitPrAlarmGrTick(shell::AppContext& ctx) {
  EnableWaitPrTimer(ctx, W::tAlarmGr, false);
  const auto& bd = ctx.Part<BdReportHooks>();
  auto& s = ctx.Part<CorReportState>();
  // A stopped run skips the table but still goes through FinishReport and TimerClose, so the
  // window closes either way.
  if (ctx.Part<ReportState>().RepStopFlag == 0) {
    shell::Call(ctx.Part<CorReportHooks>().PrGrAlarmLegend);
    shell::Call(bd.PrGrAlarmHead);
    // Cleared before StepGrAlarmRep; if it is still zero afterwards, the line saying there were no
    // records is written.
    s.GrAlarmAnyRec = 0;
    shell::Call(bd.StepGrAlarmRep);
    if (!s.GrAlarmAnyRec)
      WrRepLine(ctx, RepText(ctx, " **записів не було**", " **записей не было**", " **there were no write**"));
    WrRepLine(ctx, QString());
    shell::Call(bd.BuildRepTitleBD);
  }
  FinishReport(ctx);
  EnableWaitPrTimer(ctx, W::TimerClose, true);
}

// The keys count only while the stop hint is visible. Setting the flag interrupts nothing by
// itself; code that checks it has to react.
void WaitPrKey(shell::AppContext& ctx, int key) {
  if ((key == Qt::Key_F10 || key == Qt::Key_Space) && Rec(ctx).Visible(W::Label_Stop))
    ctx.Part<ReportState>().RepStopFlag = 1;
}

void WaitPrExitClick(shell::AppContext& ctx) {
  if (ctx.ui().Confirm(QStringLiteral("Остановить?"))) ctx.Part<ReportState>().RepStopFlag = 1;
}

void WaitPrClosed(shell::AppContext& ctx) {
  ReportState& r = ctx.Part<ReportState>();
  if (!r.RepStopFlag) return;
  // Reset here so that the next run does not start as already stopped.
  r.RepStopFlag = 0;
  ctx.Part<R>().RichEdit1Lines.Clear();
}

}  // namespace reports
