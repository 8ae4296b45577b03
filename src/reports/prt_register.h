#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// Fills the parameters window's file items: the report file window, the text export, the
// folder window and the Excel export.
void RegisterPrtFiles(shell::AppContext& ctx);

}  // namespace reports
