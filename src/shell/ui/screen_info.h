#pragma once

namespace shell {
class AppContext;

// Fills the environment check's screen slot from the primary screen.
void BindScreenInfo(AppContext& ctx);

}  // namespace shell
