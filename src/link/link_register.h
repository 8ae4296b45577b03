#pragma once

namespace shell {
class AppContext;
}

namespace devlink {

// Fills the shell's slots that the link serves: the link settings taken after every
// settings reading, and the send wait chosen by the main window.
void RegisterLink(shell::AppContext& ctx);

}  // namespace devlink
