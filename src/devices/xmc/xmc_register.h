#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the link's slots for the sensor-bus controller: while its engine window is open every
// received chunk goes to the engine's reply checks, every send clears its archive-reply flag,
// and the debugger masks the value of its password write (register 0x0730).
void RegisterXmc(shell::AppContext& ctx);

}  // namespace devices
