/*
 * Drives the group selection window: it lays out the grids, prepares a row per corrector and per
 * time slot, and collects the archives corrector by corrector. SelectBDInit sets the titles and
 * calls PrepareSelGroup, which enables tStepSelG; SelCollectTick then loops over StepSelGroup,
 * with SelStep going 1, 2, 3 and back to 1 until the last corrector leaves it at 4. The steps
 * share SelectState (period, row, flags) and SelectBDRecord (grids, sums, gauge). SelNextClick
 * hands the result to the chart or the report, while SelCancelClick raises SelClose, which ends a
 * running loop.
 */
#include "select_flow.h"

#include "arc_collect.h"
#include "database/bdmesk_openers.h"
#include "database/param_file.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/dispatch/report_prechecks.h"
#include "dbreports/dispatch/report_title.h"
#include "gr_report.h"
#include "gr_totals.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "polling/group_lists.h"
#include "reports/cor_report_state.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "sel_period.h"
#include "select_record.h"
#include "select_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/time_texts.h"
#include "tr_gr_file.h"

namespace dbreports {
namespace {

using R = SelectBDRecord;
using PK = reports::PrintKuRecord;
constexpr int kGroupFileLength = 20;

// LoadCorParams writes columns 2 to 5 by number, so these titles must keep its order: serial
// number, type, organisation, branch.
const QStringList kSelCorTitles = {
    QStringLiteral("ном."),   QStringLiteral("идентиф."),    QStringLiteral("сер. номер"),
    QStringLiteral("тип"),    QStringLiteral("организация"), QStringLiteral("ветка"),
    QStringLiteral("начало"), QStringLiteral("конец"),       QStringLiteral("коментарий")};
// Columns 0 to 3 match kSelCorTitles, so FillCorRows and LoadCorParams can use the same column
// numbers in both grids.
const QStringList kSlimArcTitles = {
    QStringLiteral("ном."),         QStringLiteral("идентиф."), QStringLiteral("сер. номер"),
    QStringLiteral("тип"),          QStringLiteral("Vраб"),     QStringLiteral("Vстд"),
    QStringLiteral("Vвнш"),         QStringLiteral("Vстд.внш"), QStringLiteral("Vраб+внш"),
    QStringLiteral("Vстд.+ст.внш"), QStringLiteral("флаги")};
// Shared by sgSelArc and the per-corrector pages, so a column number means the same value in both.
const QStringList kSelArcTitles = {
    QStringLiteral("дата"),     QStringLiteral("время"),        QStringLiteral("Vраб"),
    QStringLiteral("Vстд"),     QStringLiteral("Vвнш"),         QStringLiteral("Vстд.внш"),
    QStringLiteral("Vраб+внш"), QStringLiteral("Vстд.+ст.внш"), QStringLiteral("флаги")};
const QString kDash = QStringLiteral("--");

// The title list fixes the column count, so it must be set before FillCorRows and FillSlotRows,
// which write "--" up to ColCount.
void SetTitles(shell::GridModel& grid, const QStringList& titles) {
  grid.SetColCount(int(titles.size()));
  grid.SetRowTexts(0, titles);
}

bool Hourly(shell::AppContext& ctx) { return ctx.Part<SelectState>().SelArcKind == 0; }

bool SummaryWanted(shell::AppContext& ctx) {
  const PK& pk = ctx.Part<PK>();
  return pk.Checked(PK::cbSpecTab) && CsvOpen(ctx.Part<ReportCsvHooks>()) &&
         (pk.Checked(PK::RadioButton_SumHour) || pk.Checked(PK::RadioButton_SumDay));
}

// The corrector grids: one row per corrector of the hidden group grid, every cell "--" but
// its number and identifier.
void FillCorRows(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const shell::GridModel& list = ctx.Part<polling::ListGrCor>().StringGrid_ListCorr;
  // The count includes the title row: a group of 3 correctors gives rows = 4, data in rows 1 to 3
  // and GrCorCount = 3.
  const int rows = list.RowCount();
  for (shell::GridModel* grid : {&rec.sgSelCor(), &rec.sgSlimArc()}) {
    grid->SetRowCount(rows);
    for (int r = 1; r < rows; ++r) {
      for (int c = 0; c < grid->ColCount(); ++c) grid->SetCell(c, r, kDash);
      grid->SetCell(0, r, list.Cell(0, r));
      grid->SetCell(1, r, list.Cell(1, r));
    }
  }
  // Indexed by grid row, so entry 0 lines up with the title row; a fresh list also drops the sums
  // of an earlier preparation.
  rec.CorSums = QList<GrVolSums>(rows, GrVolSums{});
  ctx.Part<SelectState>().GrCorCount = rows - 1;
}

// The time slots of the period: every hour (daily archive: every day) from SelBeg while not
// after SelEnd.
void FillSlotRows(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const SelectState& s = ctx.Part<SelectState>();
  const bool hourly = Hourly(ctx);
  QList<QDateTime> times;
  // Both ends belong to the period: hourly from 08:00 to 10:30 gives 08:00, 09:00 and 10:00, so
  // three slots and rows = 4.
  for (QDateTime t = s.SelBeg; t <= s.SelEnd; t = hourly ? t.addSecs(3600) : t.addDays(1)) times << t;
  const int rows = int(times.size()) + 1;
  shell::GridModel& grid = rec.sgSelArc();
  grid.SetRowCount(rows);
  // There are kSpecPages pages at most, so a group of 14 correctors sizes pages 1 to 10 and the
  // rest get none.
  if (ctx.Part<PK>().Checked(PK::cbSpecTab))
    for (int page = 1; page <= qMin(s.GrCorCount, kSpecPages); ++page) rec.Page(page).SetRowCount(rows);
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCell(c, r, kDash);
    // Row r shows times[r - 1] because row 0 holds the titles; in a daily archive the time column
    // keeps its "--".
    grid.SetCell(0, r, shell::DateToText(ctx.shell, times[r - 1].date()));
    if (hourly) grid.SetCell(1, r, times[r - 1].time().toString(QStringLiteral("HH:mm")));
  }
  rec.SlotSums = QList<GrVolSums>(rows, GrVolSums{});
}

void StepGauge(shell::AppContext& ctx, int steps = 1) {
  R& rec = ctx.Part<R>();
  for (int i = 0; i < steps; ++i) rec.StepValue(R::stepGauge, rec.GaugeMax);
}

// State 1: the corrector's parameter file read, its serial, model, enterprise and branch shown.
bool LoadCorParams(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  SelectState& s = ctx.Part<SelectState>();
  const int row = s.SelCorRow;
  const QString id = rec.sgSelCor().Cell(1, row);
  // A missing file ends the whole collection, not just this corrector: SelAbort breaks the loop in
  // SelCollectTick, step 0 makes a further StepSelGroup return false, and sbNext is not shown.
  if (!ParFileThereOrSay(ctx, id)) {
    s.SelAbort = 1;
    rec.SetVisible(R::stepGauge, false);
    s.SelStep = 0;
    return false;
  }
  // The serial number, model, organisation and branch below come from the parts this call fills,
  // so it must run before they are read.
  database::RdParFile(ctx, id);
  const params::CorrectRecord& cor = ctx.Part<params::CorrectRecord>();
  const QString serial = cor.Text(params::StaticText1);
  const QString model = ctx.Part<params::ModelProfile>().ModelName;
  rec.sgSelCor().SetCell(2, row, serial);
  rec.sgSelCor().SetCell(3, row, model);
  rec.sgSelCor().SetCell(4, row, cor.Text(params::LabeledEdit29));
  rec.sgSelCor().SetCell(5, row, cor.Text(params::LabeledEdit28));
  rec.sgSlimArc().SetCell(2, row, serial);
  rec.sgSlimArc().SetCell(3, row, model);
  s.SelStep = 2;
  return true;
}

}  // namespace

void SelectBDShow(shell::AppContext& ctx) {
  ctx.Part<SelectState>().SelAbort = 0;
  RdTrGr(ctx);
}

void SelectBDInit(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  SelectState& s = ctx.Part<SelectState>();
  // Switched off at once so that the set-up is not started again; SelectBDRecord::Reset switches
  // it back on.
  rec.SetEnabled(R::tInit, false);
  s.SelClose = 0;
  if (SummaryWanted(ctx)) {
    rec.SetVisible(R::rdAllTabl, false);
    rec.SetVisible(R::rdCorr, false);
    rec.SetVisible(R::TN_SpecTab, true);
    rec.SetVisible(R::sp_Spec, true);
    rec.SetChecked(R::chSumDay, true);
  }
  // Placed after the summary layout so that the archive kind decides whether chSumDay is seen:
  // with a daily archive it is hidden even when the summary has checked it.
  if (SelReportMode(ctx)) {
    rec.SetVisible(R::pReport, true);
    rec.SetVisible(R::chSumDay, Hourly(ctx));
  }
  SetTitles(rec.sgSelCor(), kSelCorTitles);
  rec.sgSelCor().SetColWidth(1, 2);
  SetTitles(rec.sgSlimArc(), kSlimArcTitles);
  SetTitles(rec.sgSelArc(), kSelArcTitles);
  if (ctx.Part<PK>().Checked(PK::cbSpecTab))
    for (int page = 1; page <= kSpecPages; ++page) SetTitles(rec.Page(page), kSelArcTitles);
  PrepareSelGroup(ctx);
  const bool hourly = Hourly(ctx);
  rec.SetText(R::leBeg, hourly ? shell::DateTimeToTextHM(s.SelBeg) : shell::DateToText(ctx.shell, s.SelBeg.date()));
  rec.SetText(R::leEnd, hourly ? shell::DateTimeToTextHM(s.SelEnd) : shell::DateToText(ctx.shell, s.SelEnd.date()));
}

// The order matters: FillCorRows gives the row count behind GaugeMax and the GrCorCount that
// FillSlotRows needs, and GaugeMax must be set before StepGauge. tStepSelG is enabled last, once
// SelStep and SelCorRow point at the first corrector.
void PrepareSelGroup(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  SelectState& s = ctx.Part<SelectState>();
  ctx.Part<reports::CorReportState>().BdNumberWarned = false;
  const QString name = SelGroupName(ctx);
  const QString word = SelReportMode(ctx) ? QStringLiteral(u"\"отчет\"") : QStringLiteral(u"\"график\"");
  rec.SetCaption(R::TfSelectBD, word + QStringLiteral(u" - подготовка данных группы  : \"") + name + u'"');
  // The hook may be unset; then, or when it yields no file for the name, CurGroup becomes empty
  // and the function returns without filling rows or enabling tStepSelG.
  const auto& fileOf = ctx.Part<polling::ConsoleHooks>().GrFileOfName;
  QString& group = ctx.Part<polling::GroupState>().CurGroup;
  group = fileOf ? fileOf(name).left(kGroupFileLength) : QString();
  if (group.isEmpty()) return;
  polling::LoadGrCorList(ctx);
  FillCorRows(ctx);
  rec.SetValue(R::stepGauge, 0);
  rec.GaugeMax = rec.sgSelCor().RowCount() + 4;
  StepGauge(ctx);
  FillSlotRows(ctx);
  StepGauge(ctx, 2);
  s.SelStep = 1;
  s.SelCorRow = 1;
  rec.SetEnabled(R::tStepSelG, true);
}

// One call does one step for the corrector in SelCorRow, and true asks for another call. Two
// correctors run through steps 1, 2, 3, 1, 2, 3 and end at 4 with false.
bool StepSelGroup(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  SelectState& s = ctx.Part<SelectState>();
  switch (s.SelStep) {
    case 1:
      return LoadCorParams(ctx);
    case 2:
      if (Hourly(ctx))
        CollectHourArc(ctx);
      else
        CollectDayArc(ctx);
      StepGauge(ctx);
      s.SelStep = 3;
      return true;
    case 3:
      // RowCount() - 1 is the last corrector's row: with 3 correctors the grid has 4 rows, so row
      // 3 finishes the run and reveals sbNext.
      if (s.SelCorRow >= rec.sgSelCor().RowCount() - 1) {
        rec.SetVisible(R::sbNext, true);
        rec.SetVisible(R::stepGauge, false);
        s.SelStep = 4;
        return false;
      }
      ++s.SelCorRow;
      s.SelStep = 1;
      return true;
    default:
      return false;
  }
}

void SelCollectTick(shell::AppContext& ctx) {
  SelectState& s = ctx.Part<SelectState>();
  // The guard keeps SelCollecting set while the loop runs; SelCancelClick reads it to decide who
  // emits the close request.
  shell::ReentryGuard guard(s.SelCollecting);
  if (!guard) return;
  ctx.Part<R>().SetEnabled(R::tStepSelG, false);
  while (!s.SelClose) {
    if (!StepSelGroup(ctx) || s.SelAbort) break;
    // Step 1 here means the next corrector is about to start. Serving messages at this point lets
    // a cancel click set SelClose, which the loop condition then sees between two correctors.
    if (s.SelStep == 1) shell::DelayMs(0);
  }
  if (s.SelClose) emit ctx.Part<R>().CloseRequested();
}

void SelFormClick(shell::AppContext& ctx, bool allTable) {
  R& rec = ctx.Part<R>();
  rec.SetChecked(R::rdAllTabl, allTable);
  rec.SetChecked(R::rdCorr, !allTable);
  rec.SetVisible(R::chSumDay, allTable);
}

void SelCancelClick(shell::AppContext& ctx) {
  SelectState& s = ctx.Part<SelectState>();
  // A second click does nothing, so FinishReport is not run twice.
  if (s.SelClose) return;
  WrTrGr(ctx);
  if (SelReportMode(ctx)) reports::FinishReport(ctx);
  s.SelClose = 1;
  // During a collection the request is left to SelCollectTick, which emits it after its loop;
  // emitting it here would ask for the close while steps are still under way.
  if (!s.SelCollecting) emit ctx.Part<R>().CloseRequested();
}

void SelNextClick(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  WrTrGr(ctx);
  // Hidden before the output starts, so that the button cannot be clicked again meanwhile.
  rec.SetVisible(R::sbNext, false);
  if (!SelReportMode(ctx)) {
    database::ShowGraf(ctx);
    return;
  }
  ClearGrTotAll(ctx);
  BuildRepTitleBD(ctx);
  polling::PrGrCaption(ctx);
  BuildGrReport(ctx);
  BuildRepTitleBD(ctx);
  ctx.Part<PK>().SetEnabled(PK::tProtGr, true);
  emit rec.CloseRequested();
}

}  // namespace dbreports
