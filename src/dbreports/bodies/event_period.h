#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// Narrows the period to the stamps (date and time) of the first and the last daily record in
// its dates; the daily table is closed then. False without records or with a record stamp that
// is not valid.
bool PeriodFromDayRecsBD(shell::AppContext& ctx);
// The period of an event report by the report window's period button: a gas day, the
// accounting month, or the chosen days, which must hold daily records unless the totals come
// from the hours or `anyDays` says so. False after the period routine's message, or when the
// days hold no record.
bool SetEventPeriodBD(shell::AppContext& ctx, bool anyDays);

}  // namespace dbreports
