#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Fills the slots the polling console serves to the shell: the cycle timer and the "$v"
// timer of the start-up, the synchronisation buttons, the poll controls, polling off and the
// search position's reset.
void RegisterConsole(shell::AppContext& ctx);

}  // namespace polling
