#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Fills the slots through which lower subsystems reach the paged-memory line: the
// identification record for the parameters window, the frame log for the link.
void RegisterPagedLine(shell::AppContext& ctx);

}  // namespace archives
