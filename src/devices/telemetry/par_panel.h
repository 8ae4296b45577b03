#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// The parameter page of a telemetry module or another new-line device of editions 4, 5, 6
// and 8 (RawPageNewC) into the parameter table and the telemetry panel of the parameters
// window: configuration bytes, field slots, limits, calibration pairs and operative-archive
// deltas, the identification, the sensor grids and the meter panel.
void FillParPanel_TM(shell::AppContext& ctx);

// Column 2 of sgWin_An (the sensor type names) into column 1 of sgMetSens_TM, rows 1.. .
void CopyWinAnNames_TM(shell::AppContext& ctx);

}  // namespace devices
