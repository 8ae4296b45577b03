#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The hour rows of the gas day of RepDateBeg from the hourly table, summed into the day's
// accumulator, with the marks of the day.
void PrBdHourRows(shell::AppContext& ctx);
// The day's totals line: from the hour rows, or from the daily record when the totals come
// from the corrector's archives; sets the four volume totals of the report.
void PrBdDayTotals(shell::AppContext& ctx);

}  // namespace dbreports
