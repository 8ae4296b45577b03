#pragma once

namespace shell {
class AppContext;
}

namespace params {

// Binds the slots of the lower layers (shell hooks, the classic link's handlers) to the
// parameter table and the corrector record. Called once per context at start-up.
void RegisterParams(shell::AppContext& ctx);

}  // namespace params
