#pragma once
#include <QStringList>

namespace shell {
class AppContext;
}

namespace reports {

// The item legend of the report footer: number, name with dots to 53 characters, device bit.
void PrAlarmCodeLegend(shell::AppContext& ctx);
// The legend of item numbers above the group alarm table, for the items of the alarm mask;
// only when MaskPrnNum is set.
void PrGrAlarmLegend(shell::AppContext& ctx);
// The captions of the alarm mask window's list: items 1..16 but 15, "NN name" in Russian.
QStringList FillAlarmMaskList(shell::AppContext& ctx);

}  // namespace reports
