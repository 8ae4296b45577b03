#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The daily table of a month or period report: its header, and its rows and total computed
// per gas day from the hourly grid.
void PrDayTabHead(shell::AppContext& ctx);
void PrDayTabFromHours(shell::AppContext& ctx);
// The daily grid's rows of the month or period and their total (no total in edition 6).
void PrDayTabFromDaily(shell::AppContext& ctx);
// PeriodStart and PeriodEnd of the chosen month or period (RepDateEnd set for a month); false
// after the period routines' message.
bool SetTablePeriod(shell::AppContext& ctx);

}  // namespace reports
