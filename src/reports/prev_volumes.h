#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace reports {

// The volumes of the day (or month) before the report start and the meter reading at its
// start, from the daily (or monthly) grid; numbers with the given places. Sets MeterStartVol
// and the total standard volume at the start. With the database box ticked the database
// variant runs instead.
void PrPrevVolumes(shell::AppContext& ctx, quint8 decimals);

}  // namespace reports
