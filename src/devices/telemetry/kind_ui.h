#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// In editions 4, 5, 6, 8 and 9 the parameters window, the main window and the exchange
// window TfRS_NewC become the windows of the edition's device: the telemetry grids are
// titled, the captions name the device kind, the telemetry notebook shows and the
// corrector-only menus and controls hide. Every step sets a state, so a second run changes
// nothing. Other editions are left as they are.
void SetKindUi_TM(shell::AppContext& ctx);

}  // namespace devices
