#pragma once

namespace shell {
class AppContext;
}

namespace app {

// The core subsystems fill the slots of the layers below them, lowest first; the windows'
// bindings follow in main().
void RegisterCoreSubsystems(shell::AppContext& ctx);

}  // namespace app
