/*
 * Connects the alarm section builders to the slots of two hook structures held by the context, so
 * that report code reaches them through the hooks. Nothing is printed here; each lambda runs its
 * builder when its slot is called.
 */
#include "alarm_register.h"

#include "alarm_legends.h"
#include "alarm_lines.h"
#include "alarm_table.h"
#include "cor_report_hooks.h"
#include "diag_table.h"
#include "out_range_table.h"
#include "report_hooks.h"
#include "shell/app_context.h"

namespace reports {

void RegisterAlarmReports(shell::AppContext& ctx) {
  // The lambdas keep a reference to ctx, so it must outlive the hooks.
  auto& h = ctx.Part<CorReportHooks>();
  h.PrAlarmTitle = [&ctx] { PrAlarmTitle(ctx); };
  h.PrAlarmTabRows = [&ctx] { PrAlarmTabRows(ctx); };
  h.PrDiagHead = [&ctx] { PrDiagHead(ctx); };
  h.PrDiagRows = [&ctx] { PrDiagRows(ctx); };
  h.PrOutRangeHead = [&ctx] { PrOutRangeHead(ctx); };
  h.PrOutRangeHead6 = [&ctx] { PrOutRangeHead6(ctx); };
  h.PrOutRangeRows = [&ctx] { PrOutRangeRows(ctx); };
  h.PrGrAlarmLegend = [&ctx] { PrGrAlarmLegend(ctx); };
  h.PrAlarmCodeLegend = [&ctx] { PrAlarmCodeLegend(ctx); };
  ctx.Part<ReportHooks>().ClearRepTotals = [&ctx] { ClearRepTotals(ctx); };
}

}  // namespace reports
