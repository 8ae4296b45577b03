#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The meter reading at the start of the statistics: the meter of the daily record of the day
// before the date of PeriodStart (0 without one); unless the daily archive is chosen, plus
// the working volumes with their alarm parts of the hourly records from that day at the
// contract hour to PeriodStart less one hour (both included).
double StatStartMeter(shell::AppContext& ctx);

}  // namespace dbreports
