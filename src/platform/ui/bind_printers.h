#pragma once

namespace shell {
class AppContext;
}

namespace platform {

// Fills the context's printing layer with Qt Print Support and its dialogs.
void BindPrinters(shell::AppContext& ctx);

}  // namespace platform
