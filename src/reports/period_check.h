#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// The read archives hold a record of the chosen day, month or period: hourly rows when the
// totals come from the hourly archive, else the daily (day, period) or monthly (month) rows.
bool PeriodHasData(shell::AppContext& ctx);
// The date and time lie in [PeriodStart, PeriodEnd]; false for a date that is no date.
bool InPeriod(shell::AppContext& ctx, const QString& date, const QString& time);
// A daily row of the date; a monthly row of the date's month.
bool DailyHasDate(shell::AppContext& ctx, const QString& date);
bool MonthlyHasMonth(shell::AppContext& ctx, const QString& date);
// A daily row of a day from `from` to `to`; false after a message for a bad date or a start
// after the end.
bool DailyHasDays(shell::AppContext& ctx, const QString& from, const QString& to);

}  // namespace reports
