#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The day lines of the month or period from the hourly table (one line per gas day with
// rows, with the running standard total) and the totals line; sets the four volume totals.
void PrBdMonthRep(shell::AppContext& ctx);
// The day lines of the period from the daily table, with the heat energy of the day where
// the model and the report options give it, and the totals line: from the corrector's monthly
// record for a month, from the sums for a period. Sets the totals, the energy total, and the
// meter reading and standard total texts of the last daily row.
void PrBdPeriodRep(shell::AppContext& ctx);

}  // namespace dbreports
