#pragma once
#include <QList>

namespace shell {
class AppContext;
}

namespace dbreports {

// The alarm codes chosen in the mask window, ascending; code 15 never.
QList<int> GrAlarmCodes(shell::AppContext& ctx);

// PrGrAlarmHead: the rule, the header ("корректор", " N ", "организация", "ветка" and each
// chosen code as two digits), the rule.
void PrGrAlarmHead(shell::AppContext& ctx);
// PrGrAlarmRow: the row of the corrector in hand (model, serial, enterprise cut to 25, branch
// cut to 15) with "* " for each chosen code met in AlarmWordGr and "- " otherwise, and its
// rule; GrAlarmAnyRec set. Cells are padded, never cut otherwise.
void PrGrAlarmRow(shell::AppContext& ctx);

}  // namespace dbreports
