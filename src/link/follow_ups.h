#pragma once

namespace shell {
class AppContext;
}

namespace devlink {

// After an acknowledged one-parameter write (700 ms later): raise the access level for a
// password id, or read an ordinary parameter back.
void AfterParWrite(shell::AppContext& ctx);
// Starts the follow-up queued in RdNext: 5 the reading window's next kind, 8 the supply
// snapshot, 9 the pressure snapshot.
void RunRdNext(shell::AppContext& ctx);

}  // namespace devlink
