#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Fills the slots the group polling offers to the layers below it: the poll log of the link
// and the shell, the dial layer's answers, the modem routines, and today's journal table among the main window's table commands.
void RegisterPolling(shell::AppContext& ctx);

}  // namespace polling
