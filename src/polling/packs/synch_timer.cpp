/*
 * Connects the countdown logic to the console: a one-second timer runs TickSetSynch, and the
 * SynchHooks slots filled here let the tick switch that timer, ToolButton_Cycle, the clock's show
 * mode and the tables.
 */
#include "synch_timer.h"

#include "polling/charg_record.h"
#include "polling/console_hooks.h"
#include "shell/app_context.h"
#include "synch_countdown.h"
#include "synch_hooks.h"

namespace polling {

SynchTimer::SynchTimer(shell::AppContext& ctx)
    : tSetSynch(ctx, kSetSynchMs, [&ctx] {
        // In the other order this start would undo a stop made by the tick.
        ctx.Part<SynchTimer>().tSetSynch.Start();
        TickSetSynch(ctx);
      }) {}

void RegisterSynchConsole(shell::AppContext& ctx) {
  auto& synch = ctx.Part<SynchHooks>();
  synch.SetSynchTimer = [&ctx](bool on) {
    auto& timer = ctx.Part<SynchTimer>().tSetSynch;
    if (on) timer.Start();
    else timer.Stop();
  };
  synch.SetCycleEnabled = [&ctx](bool on) { ctx.Part<ChargRecord>().SetEnabled(ChargRecord::ToolButton_Cycle, on); };
  synch.SetClockShowMode = [&ctx](int mode) { ctx.Part<ConsoleState>().ClockShowMode = mode; };
  synch.ReopenTables = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TWr_BD"), 1); };
}

}  // namespace polling
