#pragma once
#include <QStringList>

namespace shell {
class AppContext;
}

namespace dbreports {

// "Перечень": the correctors of the registry filters ("Коррект") or of a group ("Группа") as
// a short list ("Краткий") or as registry cards ("Полный"), or the gas cards ("Газ"); false
// when there was nothing to list.
bool PrBdDeviceList(shell::AppContext& ctx);
// The registry rows of the report window's filters; false when none passes.
bool PrFilteredDevList(shell::AppContext& ctx);
// The correctors of the hidden group grid; a short list numbers them by their grid row.
void PrGroupDevList(shell::AppContext& ctx);

// The two header lines of the short list in the report language (both empty for English).
QStringList DevListHeader(shell::AppContext& ctx);
// The rule width of the short list: the length of its first header line.
int DevListRuleWidth(shell::AppContext& ctx);
// Rule, the two header lines, rule.
void PrDevListHead(shell::AppContext& ctx);
// The registry's current row as a list row numbered n, then the rule.
void PrDevListRow(shell::AppContext& ctx, int n);

}  // namespace dbreports
