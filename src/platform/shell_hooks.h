#pragma once

namespace shell {
class AppContext;
}

namespace platform {

// Fills the shell's slots that the platform layer serves (the parallel-port probe).
void BindShellHooks(shell::AppContext& ctx);

}  // namespace platform
