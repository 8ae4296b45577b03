#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Fills the slots the polling console serves to the shell: the cycle timer and the "$v"
// timer of the start-up, the synchronisation buttons, the poll controls, polling off and the
// search position's reset; and those of the database window and its start-up: the console's
// hints, group list and day schedule, its sleep timer, and the window's key lock, hints and
// refresh before the console opens it.
void RegisterConsole(shell::AppContext& ctx);

}  // namespace polling
