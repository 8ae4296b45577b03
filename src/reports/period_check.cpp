/*
 * Answers whether the archives already read into the grids contain anything for the chosen report.
 * PeriodHasData picks the hourly, daily or monthly grid by the period kind and the source of the
 * totals, and one matching row is enough. The hourly test compares with the period bounds in the
 * shell state, so these must be set before the rows are scanned.
 */
#include "period_check.h"

#include "day_table.h"
#include "page_geom.h"
#include "params/correct_record.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/dates.h"
#include "shell/report_periods.h"

namespace reports {
namespace {

const shell::GridModel& Grid(shell::AppContext& ctx, const char* name) {
  return ctx.Part<params::CorrectRecord>().Grid(QString::fromLatin1(name));
}

bool HourlyInPeriod(shell::AppContext& ctx) {
  const auto& grid = Grid(ctx, "StringGrid6");
  // Row 0 is skipped in the scans here; data starts at row 1.
  for (int row = 1; row < grid.RowCount(); ++row)
    if (InPeriod(ctx, grid.Cell(1, row), grid.Cell(2, row))) return true;
  return false;
}

// Some row of the grid whose valid date passes `match`.
template <class Match>
bool AnyRow(shell::AppContext& ctx, const char* name, Match match) {
  const auto& grid = Grid(ctx, name);
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(1, row));
    if (date.isValid() && match(date)) return true;
  }
  return false;
}

// The date of a report window text after ParseDateText; invalid after the message.
QDate CheckedDate(shell::AppContext& ctx, const QString& text) {
  const QString date = shell::ParseDateText(ctx.shell, text);
  // DateValid is shared state holding the outcome of the last parse, so it is read straight after
  // ParseDateText.
  if (ctx.shell.DateValid) return shell::TextToDate(ctx.shell, date);
  ctx.ui().Message(shell::ReportCaps.Text(38, ctx.shell.LangUI) + text, shell::UiPort::Icon::Error);
  return {};
}

}  // namespace

// Both ends belong to the period: a record stamped exactly PeriodStart or PeriodEnd counts. An
// unreadable date or time gives false without a message, so such rows are simply passed over.
bool InPeriod(shell::AppContext& ctx, const QString& date, const QString& time) {
  const QString normal = shell::ParseDateText(ctx.shell, date);
  if (!ctx.shell.DateValid) return false;
  const QTime t = shell::TextToTime(ctx.shell, time);
  if (!t.isValid()) return false;
  const QDateTime stamp(shell::TextToDate(ctx.shell, normal), t);
  return stamp >= ctx.shell.PeriodStart && stamp <= ctx.shell.PeriodEnd;
}

bool DailyHasDate(shell::AppContext& ctx, const QString& date) {
  const QDate day = shell::TextToDate(ctx.shell, date);
  return day.isValid() && AnyRow(ctx, "StringGrid1", [day](QDate d) { return d == day; });
}

bool MonthlyHasMonth(shell::AppContext& ctx, const QString& date) {
  const QDate day = shell::TextToDate(ctx.shell, date);
  // The year is compared as well, otherwise the same month of another year would match.
  return day.isValid() &&
         AnyRow(ctx, "StringGrid3", [day](QDate d) { return d.month() == day.month() && d.year() == day.year(); });
}

bool DailyHasDays(shell::AppContext& ctx, const QString& from, const QString& to) {
  const QDate first = CheckedDate(ctx, from);
  // The end is looked at only after the start has proved valid, so two bad dates bring one message
  // and not two.
  if (!first.isValid()) return false;
  const QDate last = CheckedDate(ctx, to);
  if (!last.isValid()) return false;
  // Equal dates pass and mean a period of one day.
  if (first > last) {
    ctx.ui().Message(QStringLiteral("ОШИБКА!!! НАЧАЛО > КОНЦА"), shell::UiPort::Icon::Error);
    return false;
  }
  return AnyRow(ctx, "StringGrid1", [first, last](QDate d) { return d >= first && d <= last; });
}

// This is not a pure query: the calls below may set the shell's period bounds or show messages.
bool PeriodHasData(shell::AppContext& ctx) {
  ReportState& r = ctx.Part<ReportState>();
  const bool byHour = ctx.Part<PageSetupState>().RepTotalsByHour == 1;
  switch (ChosenPeriod(ctx)) {
    case PeriodKind::Day:
      if (!byHour) return DailyHasDate(ctx, r.RepDateBeg);
      if (!shell::SetGasDayPeriod(ctx, r.RepDateBeg)) return false;
      // The end date of the report is taken from the gas day just set, replacing whatever
      // RepDateEnd held.
      r.RepDateEnd = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
      return HourlyInPeriod(ctx);
    case PeriodKind::Month:
      if (!byHour) return MonthlyHasMonth(ctx, r.RepDateBeg);
      // The period has to be set successfully before HourlyInPeriod, or the rows would be compared
      // with the bounds of an earlier period.
      return SetTablePeriod(ctx) && HourlyInPeriod(ctx);
    case PeriodKind::Period:
      if (!byHour) return DailyHasDays(ctx, r.RepDateBeg, r.RepDateEnd);
      return SetTablePeriod(ctx) && HourlyInPeriod(ctx);
    case PeriodKind::Other: break;
  }
  return false;
}

}  // namespace reports
