#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the slots of the uVor windows: the engine's modes 7, 8 and 9, the replies that the
// flags, task-archive, monitor, ports and flow-computer windows take, the hand-overs of the
// engine, the link's modem-log branch, and the openers of the main menu and the exchange
// window (the flags window, the flow-computer check).
void RegisterUvorWindows(shell::AppContext& ctx);

}  // namespace devices
