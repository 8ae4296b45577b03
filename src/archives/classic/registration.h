#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Fills the link's and the parameters' slots that this subsystem serves: the archive block
// decoders, the snapshot replies, the reading run's progress and end, the port set-up, and
// the reading-kind, grid and "not read" resets of the parameters window.
void RegisterArchives(shell::AppContext& ctx);

}  // namespace archives
