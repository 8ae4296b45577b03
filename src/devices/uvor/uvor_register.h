#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the slots of the lower layers with the uVor's work: the receive branch of the link,
// the exchange window's modem stop, countdown and labels, the stop-modem-while-polling flag
// and the clearing of the uVor windows' flags before a working window opens.
void RegisterUvor(shell::AppContext& ctx);

// The flags by which the uVor windows meet, all cleared.
void ClearUvorWindowFlags(shell::AppContext& ctx);

}  // namespace devices
