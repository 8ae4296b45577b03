#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The label of a registry field (positions 3 to 24) on a registry card, ended by one blank,
// in the report language; empty for English and any other position.
QString RegCardLabel(shell::AppContext& ctx, int field);
// The label of a gas field (positions 2 to 6) on a gas card, likewise, without the blank.
QString GasCardLabel(shell::AppContext& ctx, int field);

}  // namespace dbreports
