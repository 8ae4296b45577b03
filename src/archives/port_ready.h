#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// A group poll holds the port: "Порт занят" is shown.
bool PortBusy(shell::AppContext& ctx);
// The configured corrector port exists; else its open error is shown.
bool CorPortPresent(shell::AppContext& ctx);
// The corrector port may be used: no group poll runs, the port exists, and with the modem
// box ticked a modem line is up (the parameters window's check; an empty slot passes).
// Each refusal shows its box.
bool CheckPortReady(shell::AppContext& ctx);

}  // namespace archives
