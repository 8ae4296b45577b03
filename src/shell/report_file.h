#pragma once

namespace shell {
class AppContext;

// Closes the shared report text file when it is open (RepFileOpen 1); otherwise nothing.
void CloseRepFile(AppContext& ctx);

}  // namespace shell
