#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The rule below every card.
inline constexpr int kRegCardRule = 75;
inline constexpr int kGasCardRule = 40;

// The registry card of the registry's current row; the stored password shows only as "XXXX".
// The modem lines appear for a telephone link, the gas line for a telephone or direct link.
void PrRegCard(shell::AppContext& ctx);
// A rule, then a card per gas of the gas table, each closed by a rule; false when the table
// holds no gas.
bool PrGasCards(shell::AppContext& ctx);

}  // namespace dbreports
