/*
 * Builds the rows of the group alarm table, one corrector at a time. StepGrAlarmRep walks the
 * group grid from SelCorRow and reads the parameter file, then GrAlarmOfCor gathers the alarm bits
 * and has PrGrAlarmRow write the row from both.
 */
#include "group_alarm_step.h"

#include "database/kinds.h"
#include "database/param_file.h"
#include "database/walk_rows.h"
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/dispatch/report_prechecks.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/group/select_state.h"
#include "group_alarm_table.h"
#include "polling/group_lists.h"
#include "reports/alarm_items.h"
#include "reports/report_state.h"
#include "reports/wait_pr_record.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"

namespace dbreports {
namespace {

// Pending events are served before every fifth corrector.
constexpr int kPauseEvery = 5;

}  // namespace

void GrAlarmOfCor(shell::AppContext& ctx, const QString& ident) {
  const SelectState& g = ctx.Part<SelectState>();
  const reports::AlarmMask& m = ctx.Part<reports::AlarmMask>();
  reports::AlarmState& s = ctx.Part<reports::AlarmState>();
  const quint16 mask = reports::AlarmMask16(m);
  // Cleared first, so a corrector whose query fails does not inherit the bits of the one before.
  s.AlarmWordGr = 0;
  if (SelAlarmRangeBD(ctx, ident, BdStamp(g.SelBeg), BdStamp(g.SelEnd))) {
    const BdNumbers num(ctx);
    database::WalkRows(ctx, database::kind::Alarm, [&] {
      if (IsBdDate(ctx, num.Text(kAlarmSlot, 7)))
        s.AlarmWordGr |= (reports::AlarmWordOf(num.Text(kAlarmSlot, 9)) & mask) |
                         (reports::AlarmWordOf(num.Text(kAlarmSlot, 10)) & mask);
      return false;
    });
  }
  if (m.MaskAllCorr || s.AlarmWordGr) PrGrAlarmRow(ctx);
}

void StepGrAlarmRep(shell::AppContext& ctx) {
  const shell::GridModel& grid = ctx.Part<polling::ListGrCor>().StringGrid_ListCorr;
  // A reference, so a stop set while DelayMs serves events is seen by the checks below.
  quint8& stop = ctx.Part<reports::ReportState>().RepStopFlag;
  auto& row = ctx.Part<SelectState>().SelCorRow;
  auto& wait = ctx.Part<reports::WaitPrRecord>();
  int k = 0;
  while (!stop && row < grid.RowCount()) {
    // k counts correctors since the last pause, so events are served before the 6th, the 11th and
    // so on.
    if (k == kPauseEvery) {
      shell::DelayMs(0);
      k = 0;
      if (stop) break;
    }
    ++k;
    const QString ident = grid.Cell(1, row);
    wait.StepValue(reports::WaitPrRecord::Gauge_StepPrn, wait.GaugeMax);
    if (!ParFileThereOrSay(ctx, ident)) {
      stop = 1;
      break;
    }
    // Must precede GrAlarmOfCor, since the row takes its model, serial number, organisation and
    // branch from the parameters read here.
    database::RdParFile(ctx, ident);
    GrAlarmOfCor(ctx, ident);
    // Advanced after the corrector is done, so a stop leaves SelCorRow at the first one not
    // handled.
    ++row;
  }
}

}  // namespace dbreports
