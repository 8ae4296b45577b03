/*
 * Resets the shared report totals by assigning fresh zero values.
 */
#include "gr_totals.h"

#include "shell/app_context.h"

namespace dbreports {

void ClearGrTotAll(shell::AppContext& ctx) { ctx.Part<GrReportTotals>() = GrReportTotals{}; }

// The period and summary table sums stay untouched.
void ClearGrTotDay(shell::AppContext& ctx) {
  GrReportTotals& t = ctx.Part<GrReportTotals>();
  t.Day = GrVolSums{};
  t.DayMark = 0;
}

}  // namespace dbreports
