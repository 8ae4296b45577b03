/*
 * Connects the statistics tables to the report's hooks by storing a lambda in each slot. The
 * lambdas hold ctx by reference, so ctx must outlive them, and a nonzero totalsOnly is passed on
 * as true.
 */
#include "stat_register.h"

#include "dbreports/statistics/stat_builders.h"
#include "dbreports/statistics/stat_table.h"
#include "reports/bd_report_hooks.h"
#include "shell/app_context.h"

namespace dbreports {

void RegisterStatReports(shell::AppContext& ctx) {
  auto& bd = ctx.Part<reports::BdReportHooks>();
  bd.PrStatColHeader = [&ctx] { PrStatColHeader(ctx); };
  bd.PrNoDataLine = [&ctx] { PrNoDataLine(ctx); };
  bd.PrStatHourDay = [&ctx](quint8 totalsOnly) { return PrStatHourDay(ctx, totalsOnly != 0); };
  bd.PrStatDayArc = [&ctx] { return PrStatDayArc(ctx); };
  bd.PrStatHourArc = [&ctx] { return PrStatHourArc(ctx); };
}

}  // namespace dbreports
