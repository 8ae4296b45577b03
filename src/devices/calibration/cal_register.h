#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the slots the calibration windows serve: the link's coefficient-table routing, the
// read timer's kinds 13..16, the newer line's calibration replies, the window openers of the
// parameters window (which enables ЖЛР and Z-300), the nominal-size text, the exchange
// window's close after a password (not while a calibration window is open) and the
// clearing of the dialogue bytes.
void RegisterCalibration(shell::AppContext& ctx);

}  // namespace devices
