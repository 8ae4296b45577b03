#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace reports {

// Shared with the rows of the alarm table: the length of its caption line.
struct ShortHeadState {
  quint8 AlarmTabWidth = 0;
};

// Table headers of the PLH, PLH-W and ТАВО-ТСД reports: a title, an empty line, then the
// caption line(s) between two rule lines of the caption's length.
void PrHourHeadShort(shell::AppContext& ctx);    // hourly table, editions 3 and 5
void PrDayPresHeadTime(shell::AppContext& ctx);  // day section of edition 6
void PrDayPresHead(shell::AppContext& ctx);      // period section of edition 6
void PrDayVolHeadShort(shell::AppContext& ctx);  // daily table, editions 3, 5 and 6
// The alarm table of edition 3: an empty line before the title, sets AlarmTabWidth.
void PrAlarmDiagHead(shell::AppContext& ctx);

}  // namespace reports
