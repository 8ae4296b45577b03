#pragma once
#include <functional>

namespace polling {

// Slots of the countdown tick for the windows and tables it drives; an empty slot does nothing.
struct SynchHooks {
  std::function<void(bool on)> SetSynchTimer;  // the polling console's one-second timer tSetSynch
  std::function<bool()> ShowDirSynch;          // the synchronisation window; true when it ran
  std::function<void()> CloseTables;           // every table, the corrector list included
  std::function<void()> ReopenTables;
  std::function<void(int mode)> SetClockShowMode;  // the polling console clock's show mode
  std::function<void(bool on)> SetCycleEnabled;    // the polling console's ToolButton_Cycle
};

}  // namespace polling
