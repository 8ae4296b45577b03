#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the slots of the uVor windows: the engine's modes 7, 8 and 9, the replies that the
// flags, task-archive, monitor, ports and flow-computer windows take, the hand-overs of the
// engine, the link's modem-log branch, and the exchange window's openers (the flags window,
// the flow-computer check). The main menu's ShowUVOR belongs to the windows (UvorWindows).
void RegisterUvorWindows(shell::AppContext& ctx);

}  // namespace devices
