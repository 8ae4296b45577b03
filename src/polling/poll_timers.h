#pragma once
#include <QDateTime>

namespace polling {

// The console's poll timers that the machine runs, all on the context's clock. Timer_StepCh
// (50 ms) is re-armed after every tick while PollFlags::StepTimerOn holds; a tick armed before
// a stop or a later start is void (its generation has passed). The dial pause counter
// Timer_TaimOutMod (1 s) and the read-book writer Timer_WaitBD (150 ms, one shot) are due
// times looked at on every step tick.
struct PollTimers {
  static constexpr int kStepMs = 50;
  static constexpr int kTaimOutModMs = 1000;
  static constexpr int kWaitBDMs = 150;
  quint32 stepGeneration = 0;
  QDateTime TaimOutModNext;  // null while off
  QDateTime WaitBDDue;       // null while off
  bool stepQueued = false;   // an immediate step is on its way
};

}  // namespace polling
