#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The period of a database report by the report window's period button, from RepDateBeg (and
// RepDateEnd for "Период"): PeriodStart and PeriodEnd, and the period texts
// RepPeriodBegText and RepPeriodEndText ("dd.MM.yyyy HH:mm"; the two dates for "Период" when
// the totals come from the daily records). "Сутки" and "Месяц" also set RepDateEnd to the
// date of PeriodEnd. False after the period routine's own message; true without a period
// button, nothing set.
bool SetBdReportPeriod(shell::AppContext& ctx);

// The report takes its totals from the hourly archive (the page set-up's choice).
bool TotalsFromHours(shell::AppContext& ctx);

}  // namespace dbreports
