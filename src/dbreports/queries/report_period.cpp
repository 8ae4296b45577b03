/*
 * Turns the window's period button into the shared bounds and texts that the report selections
 * read. The shell routine sets the bounds first, then the texts are written, and only then may the
 * "Период" case replace them with dates.
 */
#include "report_period.h"

#include "reports/cor_report_state.h"
#include "reports/gas_day.h"
#include "reports/page_geom.h"
#include "reports/report_stamp.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/report_periods.h"

namespace dbreports {

bool TotalsFromHours(shell::AppContext& ctx) { return ctx.Part<reports::PageSetupState>().RepTotalsByHour == 1; }

bool SetBdReportPeriod(shell::AppContext& ctx) {
  reports::ReportState& r = ctx.Part<reports::ReportState>();
  const auto dateOf = [&ctx](const QDateTime& t) { return shell::DateToText(ctx.shell, t.date()); };
  const reports::PeriodKind kind = reports::ChosenPeriod(ctx);
  switch (kind) {
    case reports::PeriodKind::Day:
    case reports::PeriodKind::Month: {
      const bool set = kind == reports::PeriodKind::Day ? shell::SetGasDayPeriod(ctx, r.RepDateBeg)
                                                        : shell::SetMonthPeriod(ctx, r.RepDateBeg);
      // Leaves RepDateEnd and the period texts as they were.
      if (!set) return false;
      r.RepDateEnd = dateOf(ctx.shell.PeriodEnd);
      reports::SetRepPeriodTexts(ctx);
      return true;
    }
    case reports::PeriodKind::Period: {
      if (!shell::SetDaysPeriod(ctx, r.RepDateBeg, r.RepDateEnd)) return false;
      reports::SetRepPeriodTexts(ctx);
      // Daily rows are selected by date alone. This must follow SetRepPeriodTexts, which would
      // otherwise overwrite the dates.
      if (!TotalsFromHours(ctx)) {
        auto& s = ctx.Part<reports::CorReportState>();
        s.RepPeriodBegText = dateOf(ctx.shell.PeriodStart);
        s.RepPeriodEndText = dateOf(ctx.shell.PeriodEnd);
      }
      return true;
    }
    case reports::PeriodKind::Other: break;
  }
  // Success here does not mean a period was set; callers test for PeriodKind::Other themselves.
  return true;
}

}  // namespace dbreports
