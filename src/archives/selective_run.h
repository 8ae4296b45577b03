#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// ArcPointers [1..7] from the parameter table; nothing on the paged-memory line.
void SetArcPointersFromPar(shell::AppContext& ctx);

// Binds selective reading to the parameter code and the classic link. Called once per
// context at start-up, after the parameters registered.
void RegisterSelectiveReading(shell::AppContext& ctx);

}  // namespace archives
