/*
 * Prints alarm statistics for one corrector or for the correctors of the group list that the
 * registry holds. PrGrAlarmStat selects each registry row and refreshes the labels before
 * PrCorAlarmStat prints the header, the table head and the alarms or a no-data line.
 */
#include "alarm_stat_report.h"

#include "database/param_file.h"
#include "database/queries.h"
#include "database/registry.h"
#include "dbreports/bodies/alarm_body.h"
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/queries/cor_list_select.h"
#include "polling/group_lists.h"
#include "reports/alarm_lines.h"
#include "reports/bd_report_hooks.h"
#include "reports/report_state.h"
#include "reports/wait_pr_record.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/hooks.h"

namespace dbreports {
namespace {

// The stop key is served before the 6th, 11th, 16th ... corrector.
constexpr int kPauseEvery = 5;

}  // namespace

void PrCorAlarmStat(shell::AppContext& ctx) {
  const auto& bd = ctx.Part<reports::BdReportHooks>();
  database::RdParFile(ctx, BdIdent(ctx));
  shell::Call(bd.PrCorHeadBD);
  reports::WrAlarmTabHead(ctx);
  if (!PrBdAlarmRep(ctx)) shell::Call(bd.PrNoDataLine);
}

void PrGrAlarmStat(shell::AppContext& ctx) {
  const shell::GridModel& grid = ctx.Part<polling::ListGrCor>().StringGrid_ListCorr;
  // A reference, not a copy, so a stop set while DelayMs runs is seen by the test right after it.
  const quint8& stop = ctx.Part<reports::ReportState>().RepStopFlag;
  auto& wait = ctx.Part<reports::WaitPrRecord>();
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (row > 1 && (row - 1) % kPauseEvery == 0) shell::DelayMs(0);
    if (stop) break;
    // Advances before the checks below, so skipped rows count towards the progress too.
    wait.StepValue(reports::WaitPrRecord::Gauge_StepPrn, wait.GaugeMax);
    const QString ident = grid.Cell(1, row);
    if (ident.isEmpty() || !database::SelCorBD(ctx, ident)) continue;
    // A selection can succeed without a current row; the empty record number shows that.
    if (database::MeskField(ctx, database::mesk::kNum).isEmpty()) continue;
    // Without this the labels would still hold the previous corrector's identifier.
    ShowPrintKuCorRow(ctx);
    PrCorAlarmStat(ctx);
  }
}

}  // namespace dbreports
