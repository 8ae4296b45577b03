#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// The corrector port may be used: no group poll runs, the port exists, and with the modem
// box ticked a modem line is up (the parameters window's check; an empty slot passes).
// Each refusal shows its box.
bool CheckPortReady(shell::AppContext& ctx);

}  // namespace archives
