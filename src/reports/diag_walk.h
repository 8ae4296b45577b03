#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace shell {
class AppContext;
class GridModel;
}  // namespace shell

namespace reports {

// The walk of the newer correctors' alarm grids (StringGrid4 daily, strGr_AlHour hourly) over
// the chosen day, month or period: gas-day windows [date + contract hour, next date + contract
// hour) while the window starts no later than PeriodEnd; in a day report with RepTotalsByHour
// 0 the hourly records of the day come first, hour slot by hour slot. Records of a window or a
// slot are taken in grid order. nullopt when the period cannot be set (nothing written), else
// whether a daily record was taken.
struct DiagWalkSteps {
  std::function<void(int row)> daily, hourly;
};
std::optional<bool> WalkDiagPeriod(shell::AppContext& ctx, const DiagWalkSteps& steps);

// The no-entries line of the diagnostic and out-of-range tables (103 characters); empty in
// English without withEnglish.
QString DiagNoEntries(shell::AppContext& ctx, bool withEnglish);

// The two alarm grids of the newer correctors.
const shell::GridModel& DailyAlarmGrid(shell::AppContext& ctx);
const shell::GridModel& HourlyAlarmGrid(shell::AppContext& ctx);

// A volume text as thousandths: MilliDigits of the text, rounded half up to three decimals
// first, negative after a leading minus; 0 for a text that is no decimal number ("*****").
qint64 MilliValue(const QString& text);

}  // namespace reports
