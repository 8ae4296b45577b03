/*
 * Tells whether the chosen period has rows to print, leaving the period set and the matching query
 * on those rows. SetBdReportPeriod runs first because the selections read the bounds and texts it
 * fills.
 */
#include "report_data_check.h"

#include "archive_builders.h"
#include "month_row.h"
#include "report_period.h"
#include "reports/cor_report_state.h"
#include "reports/print_ku_record.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/dates.h"

namespace dbreports {

bool BdRepDataPresent(shell::AppContext& ctx) {
  using R = reports::PrintKuRecord;
  if (!SetBdReportPeriod(ctx)) return false;
  const R& rec = ctx.Part<R>();
  const QString ident = rec.Text(R::DBText_IdCor);
  const auto& s = ctx.Part<reports::CorReportState>();
  const reports::PeriodKind kind = reports::ChosenPeriod(ctx);
  if (kind == reports::PeriodKind::Other) return true;
  // Takes precedence over the kind of period; in this mode the texts keep their times, as the
  // hourly stamp needs.
  if (TotalsFromHours(ctx)) return SelHourRangeBD(ctx, ident, s.RepPeriodBegText, s.RepPeriodEndText);
  switch (kind) {
    case reports::PeriodKind::Day:
      return SelDayOfDateBD(ctx, ident, shell::DateToText(ctx.shell, ctx.shell.PeriodStart.date()));
    case reports::PeriodKind::Month: return MonthRowExistsBD(ctx, rec.Text(R::DatePickerBeg));
    // Here the totals come from daily records, so both texts are plain dates.
    case reports::PeriodKind::Period: return SelDayRangeBD(ctx, ident, s.RepPeriodBegText, s.RepPeriodEndText);
    case reports::PeriodKind::Other: break;
  }
  return true;
}

}  // namespace dbreports
