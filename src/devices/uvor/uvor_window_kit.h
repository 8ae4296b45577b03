#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Small pieces the uVor windows share.
// ModemHoldSec := the settings window's Edit_Break.
void TakeHoldSec(shell::AppContext& ctx);
// The settings window's modem box cbModem_MB.
bool ModemBoxTicked(shell::AppContext& ctx);
// ClosePortCor when the modem box is ticked.
void ClosePortIfModem(shell::AppContext& ctx);

}  // namespace devices
