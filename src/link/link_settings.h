#pragma once

namespace shell {
class AppContext;
}

namespace devlink {

// Copies the classic link's settings (reply time-out, write waits, port, speed, modem and
// reset options, serial component, debugger switch) from the settings record, and puts
// the classic write wait in force. The tries in all (RepeatRS) the shell applies itself.
void ApplyLinkSettings(shell::AppContext& ctx);

}  // namespace devlink
