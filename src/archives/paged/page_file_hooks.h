#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Fills the parameter subsystem's slots that this code serves: the page-file path of a
// device stem and the paged-memory alarm panels.
void BindPageFileHooks(shell::AppContext& ctx);

}  // namespace archives
