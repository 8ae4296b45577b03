/*
 * Settles the period of an event report from the window's period button. SetEventPeriodBD lets a
 * period routine turn the report dates into PeriodStart and PeriodEnd; for chosen days it may then
 * narrow them to the stamps of the daily rows through PeriodFromDayRecsBD.
 */
#include "event_period.h"

#include "bd_fields.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/queries/report_period.h"
#include "reports/report_stamp.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/report_periods.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

// The stamp of the current daily row; invalid when its date or time is.
QDateTime RowStamp(shell::AppContext& ctx) {
  BdNumbers num(ctx);
  if (!IsBdDate(ctx, num.Text(kDaySlot, 7))) return {};
  const QDate date = shell::TextToDate(ctx.shell, num.Text(kDaySlot, 7));
  const QTime time = shell::TextToTime(ctx.shell, shell::NormTimeTextHHMM(ctx, num.Text(kDaySlot, 8)));
  return time.isValid() ? shell::ProgDateTime(date, time) : QDateTime();
}

}  // namespace

bool PeriodFromDayRecsBD(shell::AppContext& ctx) {
  const QString from = shell::DateToText(ctx.shell, ctx.shell.PeriodStart.date());
  const QString to = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
  if (!SelDayRangeBD(ctx, BdIdent(ctx), from, to)) return false;
  // Read before NavLast_nDay moves on, while the query still stands on its first row.
  const QDateTime first = RowStamp(ctx);
  if (!first.isValid()) return false;
  // PeriodStart moves before the last row is checked, so after a false result the period must not
  // be used.
  ctx.shell.PeriodStart = first;
  database::NavLast_nDay(ctx);
  const QDateTime last = RowStamp(ctx);
  if (!last.isValid()) return false;
  ctx.shell.PeriodEnd = last;
  database::Tables(ctx).CloseTabBD(database::kind::nDay);
  return true;
}

bool SetEventPeriodBD(shell::AppContext& ctx, bool anyDays) {
  auto& r = ctx.Part<reports::ReportState>();
  switch (reports::ChosenPeriod(ctx)) {
    case reports::PeriodKind::Month:
      if (!shell::SetMonthPeriod(ctx, r.RepDateBeg)) return false;
      break;
    case reports::PeriodKind::Period:
      if (!shell::SetDaysPeriod(ctx, r.RepDateBeg, r.RepDateEnd)) return false;
      // The order matters: PeriodFromDayRecsBD changes the period, and it runs only if the totals
      // do not come from the hours and anyDays is false. RepDateEnd stays as it was given.
      return TotalsFromHours(ctx) || anyDays || PeriodFromDayRecsBD(ctx);
    case reports::PeriodKind::Day:
      if (!shell::SetGasDayPeriod(ctx, r.RepDateBeg)) return false;
      break;
    case reports::PeriodKind::Other:
      return false;
  }
  // Month and day are set from RepDateBeg alone, so the computed end is written back here.
  r.RepDateEnd = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
  return true;
}

}  // namespace dbreports
