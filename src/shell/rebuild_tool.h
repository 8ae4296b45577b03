#pragma once

namespace shell {
class AppContext;

enum class RebuildOutcome { NotRequested, NotStarted, Finished, TimedOut };

// Starts the database rebuild tool when the tuning file asks for it and waits, pumping
// events, first for the tool to appear and then for it to end; both waits are bounded
// (MainState). Every outcome but NotRequested and Finished is told to the user.
RebuildOutcome RunRebuildTool(AppContext& ctx);

}  // namespace shell
