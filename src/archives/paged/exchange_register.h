#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Fills the exchange's slots with the work of the layers below that is already there, the
// paged line's mode caption, and the parameters window's command that opens the exchange
// window (through the form openers).
void RegisterExchange(shell::AppContext& ctx);

}  // namespace archives
