#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// Fills the corrector report's slots with the edition layouts and the programmable page, and
// the slots of the edition views and code tables.
void RegisterEditionLayouts(shell::AppContext& ctx);

}  // namespace reports
