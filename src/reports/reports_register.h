#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// Fills the slots through which the shell, the archives and the parameters window reach the
// report run: the line writer, the end of a run, the default page set-up, the print flag, the
// report window's opener and its group box.
void RegisterReports(shell::AppContext& ctx);

}  // namespace reports
