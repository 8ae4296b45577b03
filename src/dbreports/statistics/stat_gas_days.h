#pragma once
#include <QList>

#include "dbreports/statistics/stat_record.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// The hourly records of the selection on the kind's query, in the order read, each in the
// list of its gas day: day d runs from PeriodStart + d days for 23:59, at most to PeriodEnd
// (both in whole minutes, both included), by the corrector's time stamp hDT_Corr. Records of no
// gas day and records whose date and time are not valid are left out; their texts are read,
// their numbers not yet. Between the records the pending events are handled every few hundred
// records, so the stop key is seen.
QList<QList<StatRecord>> HourRecordsByGasDay(shell::AppContext& ctx, BdNumbers& num);

}  // namespace dbreports
