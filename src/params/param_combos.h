#pragma once

namespace shell {
class AppContext;
}

namespace params {

// Fills the lists of the parameter combo boxes of TCorrect in the UI language.
void FillParCombos(shell::AppContext& ctx);
// ComboBox6: the newer-protocol speeds when NewCorFlag is set, else the classic ones.
void FillBaudCombo(shell::AppContext& ctx);

}  // namespace params
