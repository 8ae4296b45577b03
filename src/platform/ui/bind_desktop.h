#pragma once

namespace shell {
class AppContext;
}

namespace platform {

// Fills the context's desktop services with this platform's layers: documents and
// addresses through the desktop, detached processes, the tray icon and window blinking.
void BindDesktop(shell::AppContext& ctx);

}  // namespace platform
