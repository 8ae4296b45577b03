#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace dbreports {

// Before the table of a day, period or month report: the volumes of the day (or month) before
// the report start from the daily (or monthly) table, sums with the given places (the month's
// with VolDecimals), the meter reading at the start, and the total standard volume at the
// start (stored with the record, or computed back from the shown total). Sets RepMeterStart.
// An English report writes only the start total line.
void PrBdPrevVolumes(shell::AppContext& ctx, quint8 decimals);

}  // namespace dbreports
