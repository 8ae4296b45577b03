#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// A group poll holds the port: "Порт занят" is shown.
bool PortBusy(shell::AppContext& ctx);
// The configured corrector port exists; else its open error is shown.
bool CorPortPresent(shell::AppContext& ctx);

}  // namespace archives
