#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// The main window's hidden debug option (CheckBox_DebugCh with the port in Edit_ComDeb):
// while it is on, a telephone poll dials and hangs up on the debug port and carries the
// device data on the device's own port once the call is up.
bool DebugPortOn(shell::AppContext& ctx);
// The device's own port (the polled corrector's link settings) kept in DebugPortName.
void NoteDevicePort(shell::AppContext& ctx);
// PortReadyFlag cleared, the link settings' port := the debug port, or back to the device's
// own port, and the port set up again (CallInitPort).
void SwitchToDebugPort(shell::AppContext& ctx);
void SwitchToDevicePort(shell::AppContext& ctx);

}  // namespace polling
