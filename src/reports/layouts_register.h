#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// Fills the corrector report's slots with the edition layouts and the programmable page.
void RegisterEditionLayouts(shell::AppContext& ctx);

}  // namespace reports
