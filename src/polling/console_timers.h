#pragma once
#include <QString>

#include "params/start_timers.h"

namespace shell {
class AppContext;
}

namespace polling {

// The polling console's own timers, on the context's clock; all start disabled. The step
// timer and the poll timers of the machine, the dial layer's Timer_AnalCM and Timer_Connect,
// the schedule's Timer_StartCikl and the journal's wait are kept by their own parts; the
// synchronisation countdown tSetSynch belongs to the synchronisation.
struct ConsoleTimers {
  explicit ConsoleTimers(shell::AppContext& ctx);
  ConsoleTimers(const ConsoleTimers&) = delete;
  ConsoleTimers& operator=(const ConsoleTimers&) = delete;

  params::StartTimer Timer_Cikl;   // 1 s: state display, idle controls, schedule tick, day change
  params::StartTimer Timer_V;      // 50 ms once: the "$v" start hides the program to the tray
  params::StartTimer Timer_Init;   // 50 ms once: the "$d" start polls by schedule
  params::StartTimer Timer_Sleep;  // 250 ms once: the program to the tray
};

inline constexpr int kCiklMs = 1000;

// The text of the console's clock RxClock_Sys: the time, with ClockShowMode 1 the date before it.
QString ConsoleClockText(shell::AppContext& ctx);

// One second of the console (Timer_Cikl's action, without its restart).
void Timer_CiklTick(shell::AppContext& ctx);
void Timer_InitTimer(shell::AppContext& ctx);
void Timer_VTimer(shell::AppContext& ctx);
void Timer_SleepTimer(shell::AppContext& ctx);

}  // namespace polling
