#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Decodes the analog text (ComboBox2) and the discrete text (LabeledEdit12) of the
// parameters window into TmState, shows both texts in lAn_Sens and lDis_Sens and fills the
// sensor grids sgWin_An and sgWin_Di; in edition 8 also the calibration grid sgCal. Letters
// and digits not in the tables decode as "no sensor" and action 0.
void DecodeSensorConfig(shell::AppContext& ctx);

}  // namespace devices
