/*
 * Builds a whole corrector report: parameters and heading first, then the chosen data,
 * intervention and alarm sections, then the volume summary. BuildCorReport decides which sections
 * run, and Sections picks each one's header and rows by program edition and by whether the data
 * comes from the database. The accumulators in CorReportState are shared by the run, so they are
 * reset before the sections and the summary comes after them.
 */
#include "cor_report_build.h"

#include "bd_report_hooks.h"
#include "cor_report_hooks.h"
#include "cor_report_state.h"
#include "day_table.h"
#include "hour_table.h"
#include "interventions.h"
#include "page_geom.h"
#include "param_block.h"
#include "param_save.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "print_ku_record.h"
#include "report_heading.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "volume_summary.h"
#include "wait_pr.h"

namespace reports {
namespace {

using R = PrintKuRecord;

// The data source and edition are read once, when the object is created from ctx; ctx must stay
// the first member because the others are initialised from it.
struct Sections {
  shell::AppContext& ctx;
  const CorReportHooks& cor = ctx.Part<CorReportHooks>();
  const BdReportHooks& bd = ctx.Part<BdReportHooks>();
  const bool db = ctx.Part<R>().Checked(R::CheckBox_PrintBD);
  const quint8 ed = ctx.shell.ProgEdition;

  void Month() const {
    if (ed == 3 || ed == 5 || ed == 6) shell::Call(cor.PrDayVolHeadShort);
    else PrDayTabHead(ctx);
    if (db) shell::Call(bd.PrBdMonthRep);
    else PrDayTabFromHours(ctx);
  }
  void Period() const {
    if (ed == 3 || ed == 5) shell::Call(cor.PrDayVolHeadShort);
    else if (ed == 6) shell::Call(cor.PrDayPresHead);
    else PrDayTabHead(ctx);
    if (db) shell::Call(bd.PrBdPeriodRep);
    else PrDayTabFromDaily(ctx);
  }
  void Day() const {
    if (ed == 3 || ed == 5) shell::Call(cor.PrHourHeadShort);
    else if (ed == 6) shell::Call(cor.PrDayPresHeadTime);
    else PrHourTabHead(ctx);
    if (db) {
      shell::Call(bd.PrBdHourRows);
      shell::Call(bd.PrBdDayTotals);
      return;
    }
    // Edition 6 gets the hour rows without a total line, just as it gets no volume summary at the
    // end of the report.
    PrHourTabRows(ctx);
    if (ed != 6) PrHourTabTotal(ctx);
  }
  void Interventions() const {
    PrIntervHead(ctx);
    if (db) shell::Call(bd.PrBdChangeRep);
    else PrIntervRows(ctx);
  }
  void Alarms() const {
    // Only here does the database choice matter for alarms. With NewCorFlag 1 the edition alone
    // selects the table, and several editions share row printers under different headers.
    if (ctx.Part<params::ModelProfile>().NewCorFlag != 1) {
      shell::Call(cor.PrAlarmTitle);
      shell::Call(db ? bd.PrBdAlarmRep : cor.PrAlarmTabRows);
      return;
    }
    switch (ed) {
      case 3:
        shell::Call(cor.PrAlarmDiagHead);
        shell::Call(cor.PrDiagRows);
        break;
      case 4:
      case 5:
      case 8:
      case 9:
        shell::Call(cor.PrOutRangeHead);
        shell::Call(cor.PrOutRangeRows);
        break;
      case 6:
        shell::Call(cor.PrOutRangeHead6);
        shell::Call(cor.PrOutRangeRows);
        break;
      default:
        shell::Call(cor.PrDiagHead);
        shell::Call(cor.PrDiagRows);
        break;
    }
  }
};

void Heading(shell::AppContext& ctx) {
  switch (ctx.shell.ProgEdition) {
    case 3: shell::Call(ctx.Part<CorReportHooks>().ProgParPLH, quint8(0)); break;
    case 4: break;
    case 5:
    case 6:
    case 8:
    case 9: PrDevHead(ctx, false); break;
    default:
      PrCorRepHead(ctx);
      PrCorParamBlock(ctx);
      break;
  }
}

}  // namespace

void BuildCorReport(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  // The parameter report is complete in itself: it skips the sections and FinishReport, and starts
  // the closing timer of the progress window instead.
  if (rec.Checked(R::RadioButton8)) {
    shell::Call(ctx.Part<CorReportHooks>().ProgParReport);
    EnableWaitPrTimer(ctx, WaitPrRecord::TimerClose, true);
    return;
  }
  // The accumulators live for one run: nothing of an earlier run reaches the summary.
  auto& s = ctx.Part<CorReportState>();
  s.RepVolWork = s.RepVolAlarm = s.RepVolStd = s.RepVolStdAlarm = s.MeterStartVol = 0;
  s.VstdStartVal = s.EnergySum = 0;
  s.VstdStartText.clear();
  s.EnergyStartText.clear();
  s.VmeterText.clear();
  s.VstdTotalText.clear();
  s.BdNumberWarned = false;
  // Paired with RestoreParamTable near the end. It must come before the parameters are loaded from
  // the daily record below, and a return added in between would skip the restore.
  SaveParamTable(ctx);
  PrRepTitleLine(ctx);
  if (!ctx.Part<params::ModelProfile>().NewCorFlag) {
    if (rec.Checked(R::CheckBox_PrintBD)) shell::Call(ctx.Part<BdReportHooks>().LdParFromDayBD);
    else LoadParamsFromDaily(ctx);
  }
  ctx.Part<params::CorrectRecord>().ShowParams();
  Heading(ctx);

  const bool data = rec.Checked(R::RadioButton7) || rec.Checked(R::RadioButton3);
  const bool alarms = rec.Checked(R::RadioButton7) || rec.Checked(R::RadioButton4);
  const bool interventions = rec.Checked(R::RadioButton7) || rec.Checked(R::RadioButton5);
  const bool byHour = ctx.Part<PageSetupState>().RepTotalsByHour == 1;
  const PeriodKind kind = ChosenPeriod(ctx);
  const quint8 ed = ctx.shell.ProgEdition;
  const Sections sections{ctx};
  if (data) {
    if (kind == PeriodKind::Month) byHour ? sections.Month() : sections.Period();
    // Daily rows built from hours need hourly totals and an edition other than 5 or 6. In edition
    // 6 a period with hourly totals therefore still goes to Period, while a month goes to Month.
    if (kind == PeriodKind::Period) byHour && ed != 5 && ed != 6 ? sections.Month() : sections.Period();
    if (kind == PeriodKind::Day) sections.Day();
  }
  if (interventions) sections.Interventions();
  if (alarms && kind != PeriodKind::Other) sections.Alarms();
  if (data && ed != 6) PrVolumeSummary(ctx);
  RestoreParamTable(ctx);
  FinishReport(ctx);
}

}  // namespace reports
