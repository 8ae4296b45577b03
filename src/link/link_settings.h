#pragma once

namespace shell {
class AppContext;
}

namespace devlink {

// Copies the classic link's settings (reply time-out, write waits, port, speed, modem and
// reset options, serial component, debugger switch) from the settings record, and puts
// the classic write wait in force. The tries in all (RepeatRS) the shell applies itself.
void ApplyLinkSettings(shell::AppContext& ctx);

// ApplyCfgCor: the link settings of the record, then the classic link's tries, speed (blanks
// removed) and port, and the port opened; false, with the reason shown, when it does not open.
bool ApplyCfgCor(shell::AppContext& ctx);

}  // namespace devlink
