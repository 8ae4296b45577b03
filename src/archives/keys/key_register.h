#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Binds the memory keys' slots: the link's key answers and waits, the debugger's key dump
// and block log, the shell's key-state reset and parallel-port options.
void RegisterKeys(shell::AppContext& ctx);
// The work-state reset of the keys (ResetKeyStates).
void ResetKeyStates(shell::AppContext& ctx);

}  // namespace archives
