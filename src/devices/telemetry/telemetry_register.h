#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the slots through which the lower layers reach the telemetry panel: the parameter
// page decoding of editions 4, 5, 6 and 8, the meter output text of the Modbus decoder, the
// device-kind set-up of the main menu's КОРРЕКТОР command and of the exchange window, the
// panel's buttons and the Modbus replies of the valve registers.
void RegisterTelemetry(shell::AppContext& ctx);

}  // namespace devices
