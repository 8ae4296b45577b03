#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Fills the slots through which lower subsystems reach the paged-memory line: the
// identification record for the parameters window, the frame log and the repeat counter for
// the link, the intervention values of the pages and the Modbus exception box.
void RegisterPagedLine(shell::AppContext& ctx);

}  // namespace archives
