#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The hourly table of a day report: its header, the rows of the gas day that begins on
// RepDateBeg, and the day total (from the rows or from the daily archive, by RepTotalsByHour).
void PrHourTabHead(shell::AppContext& ctx);
void PrHourTabRows(shell::AppContext& ctx);
void PrHourTabTotal(shell::AppContext& ctx);

}  // namespace reports
