#pragma once
#include "params/start_timers.h"

namespace shell {
class AppContext;
}

namespace polling {

// The polling console's one-second countdown timer tSetSynch: each tick restarts it, then
// runs TickSetSynch, which may stop it again.
struct SynchTimer {
  explicit SynchTimer(shell::AppContext& ctx);
  SynchTimer(const SynchTimer&) = delete;
  SynchTimer& operator=(const SynchTimer&) = delete;

  params::StartTimer tSetSynch;
};

inline constexpr int kSetSynchMs = 1000;

// SynchHooks filled for the console: tSetSynch, ToolButton_Cycle, the clock's show mode and
// the tables reopened through the database wait window (operation 1).
void RegisterSynchConsole(shell::AppContext& ctx);

}  // namespace polling
