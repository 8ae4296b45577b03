#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Fills the slots of the data packs, the synchronisation countdowns and the option files
// from the database and shell routines, and the shell's RdTuningFile slot.
void RegisterPacks(shell::AppContext& ctx);

}  // namespace polling
