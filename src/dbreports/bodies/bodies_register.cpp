/*
 * Fills the corrector report's hook slots with the database bodies. Each slot gets a callable that
 * already carries the context; nothing is read from the database here.
 */
#include "bodies_register.h"

#include "alarm_body.h"
#include "change_body.h"
#include "day_body.h"
#include "day_lines_body.h"
#include "prev_volumes_bd.h"
#include "reports/bd_report_hooks.h"
#include "shell/app_context.h"
#include "vstd_lines.h"

namespace dbreports {

void RegisterBdBodies(shell::AppContext& ctx) {
  auto& bd = ctx.Part<reports::BdReportHooks>();
  // The callable copies the function pointer but holds ctx by reference, so the context must
  // outlive the hooks.
  auto bind = [&ctx](void (*f)(shell::AppContext&)) { return [&ctx, f] { f(ctx); }; };
  bd.PrBdHourRows = bind(PrBdHourRows);
  bd.PrBdDayTotals = bind(PrBdDayTotals);
  bd.PrBdMonthRep = bind(PrBdMonthRep);
  bd.PrBdPeriodRep = bind(PrBdPeriodRep);
  bd.PrBdChangeRep = bind(PrBdChangeRep);
  bd.PrBdAlarmRep = [&ctx] { PrBdAlarmRep(ctx); };
  bd.PrBdPrevVolumes = [&ctx](quint8 decimals) { PrBdPrevVolumes(ctx, decimals); };
  bd.PrVstdStartText = bind(PrVstdStartText);
  bd.PrVstdStartValue = bind(PrVstdStartValue);
  bd.CalcVstdStartTotal = bind(CalcVstdStartTotal);
  bd.PrVstdEndValue = bind(PrVstdEndValue);
  bd.PrVstdEndText = bind(PrVstdEndText);
}

}  // namespace dbreports
