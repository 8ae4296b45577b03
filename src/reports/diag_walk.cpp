/*
 * Chooses which alarm records of the newer correctors belong to the report and in what order they
 * come. WalkDiagPeriod sets the period, indexes the grids by time stamp and calls the caller's
 * steps with row numbers, so the printing and summing stay with the caller. The rest are helpers
 * for such tables: access to the two grids, the no-entries line and the reading of volumes as
 * thousandths.
 */
#include "diag_walk.h"

#include <QRegularExpression>
#include <algorithm>

#include "alarm_lines.h"
#include "alarm_rows.h"
#include "day_table.h"
#include "page_geom.h"
#include "params/correct_record.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/milli_digits.h"
#include "shell/number_text.h"
#include "shell/report_periods.h"

namespace reports {
namespace {

bool SetDiagPeriod(shell::AppContext& ctx) {
  // Month and period share the daily table's routine; a single day has its own, and its computed
  // end is written back to RepDateEnd.
  if (ChosenPeriod(ctx) != PeriodKind::Day) return SetTablePeriod(ctx);
  ReportState& r = ctx.Part<ReportState>();
  if (!shell::SetGasDayPeriod(ctx, r.RepDateBeg)) return false;
  r.RepDateEnd = shell::DateToText(ctx.shell, ctx.shell.PeriodEnd.date());
  return true;
}

// The rows stamped in [from, to) in grid order.
std::vector<int> RowsIn(const GridStamps& stamps, const QDateTime& from, const QDateTime& to) {
  std::vector<int> rows;
  for (const auto& r : stamps.Between(from, to, false)) rows.push_back(r.row);
  // Ascending row numbers are grid order, whatever order the stamps came in.
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace

const shell::GridModel& DailyAlarmGrid(shell::AppContext& ctx) {
  return ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid4"));
}

const shell::GridModel& HourlyAlarmGrid(shell::AppContext& ctx) {
  return ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("strGr_AlHour"));
}

std::optional<bool> WalkDiagPeriod(shell::AppContext& ctx, const DiagWalkSteps& steps) {
  if (!SetDiagPeriod(ctx)) return std::nullopt;
  const GridStamps daily(ctx, DailyAlarmGrid(ctx));
  const bool withHours = ChosenPeriod(ctx) == PeriodKind::Day && ctx.Part<PageSetupState>().RepTotalsByHour == 0;
  // The hourly grid is indexed only when it is needed; an empty optional also switches off the
  // slot loop below.
  const std::optional<GridStamps> hourly =
      withHours ? std::optional<GridStamps>(std::in_place, ctx, HourlyAlarmGrid(ctx)) : std::nullopt;
  const QTime contract = shell::TextToTime(ctx.shell, ctx.Part<params::CorrectRecord>().Text(params::MaskEdit3));
  bool anyDaily = false;
  // With a contract hour of 09:00 a record stamped 08:59 still belongs to the window that began
  // the day before, and one stamped 09:00 opens the next. A window starting exactly at PeriodEnd
  // is still walked.
  for (QDateTime from(ctx.shell.PeriodStart.date(), contract); from <= ctx.shell.PeriodEnd; from = from.addDays(1)) {
    const QDateTime to = from.addDays(1);
    // Slots run in time order, but inside a slot grid order rules: a 10:50 record higher in the
    // grid comes before a 10:10 one, and both before 11:00.
    if (hourly)
      for (QDateTime slot = from; slot < to; slot = slot.addSecs(3600))
        for (int row : RowsIn(*hourly, slot, slot.addSecs(3600))) steps.hourly(row);
    for (int row : RowsIn(daily, from, to)) {
      steps.daily(row);
      anyDaily = true;
    }
  }
  return anyDaily;
}

QString DiagNoEntries(shell::AppContext& ctx, bool withEnglish) {
  switch (ctx.Part<PageSetupState>().LangRep) {
    case 1: return BoxedText(38, QStringLiteral("Записів не було"), 48);
    case 3: return withEnglish ? BoxedText(38, QStringLiteral("There were no entries"), 42) : QString();
    default: return BoxedText(38, QStringLiteral("Записей не было"), 48);
  }
}

qint64 MilliValue(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^(-?)(\\d*)(?:[.,](\\d*))?$"));
  const QRegularExpressionMatch m = number.match(text.trimmed());
  // The pattern also matches an empty text or a lone separator, so at least one digit is asked for
  // here.
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return 0;
  const QString whole = m.captured(2), fraction = m.captured(3);
  qint64 v = shell::TextToInt64Safe(shell::MilliDigits(whole + QStringLiteral(".") + fraction.left(3)));
  // The fourth decimal alone decides the rounding. "1,2345" is cut to 1234 and becomes 1235; as
  // the sign is applied last, "-1,2345" gives -1235, so halves round away from zero.
  if (fraction.size() > 3 && fraction[3] >= QLatin1Char('5')) ++v;
  return m.captured(1).isEmpty() ? v : -v;
}

}  // namespace reports
