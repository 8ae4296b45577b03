#pragma once

namespace shell {
class AppContext;
}

namespace devlink {

// Fills the shell's slots that the link serves: the link settings taken after every
// settings reading, the send wait chosen by the main window, the settings window's layout
// and speed list, and the debugger's log routines.
void RegisterLink(shell::AppContext& ctx);

}  // namespace devlink
