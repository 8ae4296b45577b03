#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace reports {

// Table headers of the PLH, PLH-W and ТАВО-ТСД reports: a title, an empty line, then the
// caption line(s) between two rule lines of the caption's length.
void PrHourHeadShort(shell::AppContext& ctx);    // hourly table, editions 3 and 5
void PrDayPresHeadTime(shell::AppContext& ctx);  // day section of edition 6
void PrDayPresHead(shell::AppContext& ctx);      // period section of edition 6
void PrDayVolHeadShort(shell::AppContext& ctx);  // daily table, editions 3, 5 and 6
// The alarm table of edition 3: an empty line before the title; the caption length becomes
// the table width of the rows (DiagState::AlarmTabWidth).
void PrAlarmDiagHead(shell::AppContext& ctx);

}  // namespace reports
