#pragma once
#include <QString>

namespace shell {

class AppContext;

// Report periods (PeriodStart, PeriodEnd) from the contract hour and day of the parameters
// window (Hooks::ContractHourText, ContractDayText), or, while the window holds no corrector
// read (Hooks::CorNumKnown) or no contract hour, from those stored with the database report's
// corrector (Hooks::StoredContract). Each refuses with a message and false on a bad date text,
// an unknown corrector or missing contract values; the period then stays as it was.

// The gas day of the date: from the contract hour for 23:59.
bool SetGasDayPeriod(AppContext& ctx, const QString& date);
// From the start of the first gas day to the end of the second; false when the first
// starts after the second (the second day's period stays set).
bool SetDaysPeriod(AppContext& ctx, const QString& from, const QString& to);
// The accounting month of the date from the contract day d (-11..28).
bool SetMonthPeriod(AppContext& ctx, const QString& date);

}  // namespace shell
