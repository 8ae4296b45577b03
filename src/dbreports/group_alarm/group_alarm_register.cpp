/*
 * Connects the group alarm table to the mask window and the progress window by filling their
 * hooks; the lambdas hold ctx by reference, so it must outlive them.
 */
#include "group_alarm_register.h"

#include "group_alarm_period.h"
#include "group_alarm_step.h"
#include "group_alarm_table.h"
#include "reports/alarm_mask.h"
#include "reports/bd_report_hooks.h"
#include "shell/app_context.h"

namespace dbreports {

void RegisterGroupAlarm(shell::AppContext& ctx) {
  ctx.Part<reports::MaskAlHooks>().GetRepPeriodBD = [&ctx] { return StartGroupAlarmPeriod(ctx); };
  auto& bd = ctx.Part<reports::BdReportHooks>();
  bd.PrGrAlarmHead = [&ctx] { PrGrAlarmHead(ctx); };
  bd.StepGrAlarmRep = [&ctx] { StepGrAlarmRep(ctx); };
}

}  // namespace dbreports
