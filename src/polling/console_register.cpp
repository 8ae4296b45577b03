/*
 * Fills slots through which the shell and the database window start the console's timers, switch
 * its controls and load its schedule; the ConsoleHooks slots go the other way, from the console to
 * the database window. Parts are looked up when a slot is called, not when it is filled. The slots
 * hold the context by reference, so it must outlive them.
 */
#include "console_register.h"

#include "console_controls.h"
#include "console_hooks.h"
#include "console_timers.h"
#include "database/bdmesk_hooks.h"
#include "database/bdmesk_state.h"
#include "database/bdmesk_tabs.h"
#include "group_index.h"
#include "schedule.h"
#include "poll_flags.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

namespace polling {

void RegisterConsole(shell::AppContext& ctx) {
  auto& main = ctx.Part<shell::MainHooks>();
  main.StartPollCycle = [&ctx] { ctx.Part<ConsoleTimers>().Timer_Cikl.Start(); };
  main.EnableTimerV = [&ctx] { ctx.Part<ConsoleTimers>().Timer_V.Start(); };
  main.SetSynchButtons = [&ctx] { SetSynchButtons(ctx); };
  auto& sh = ctx.Part<shell::Hooks>();
  sh.SetPollControls = [&ctx](bool on) { SetPollControls(ctx, on); };
  sh.ResetPollMode = [&ctx] { ctx.Part<PollFlags>().PollMode = 0; };
  // With -1 stored, FindCorBy starts its next search at the first item instead of after the last
  // hit.
  sh.ClearPollCycleFlag = [&ctx] { ctx.Part<ConsoleState>().LookFoundIdx = -1; };
  auto& bd = ctx.Part<database::BDmeskHooks>();
  bd.SetPollHints = [&ctx] { SetPollHints(ctx, ctx.Part<ConsoleState>().HintsOn); };
  bd.LoadPollSchedule = [&ctx] {
    LoadGrList(ctx);
    SetTimeListHeader(ctx);
    BuildPollSchedule(ctx, false);
  };
  bd.StartSleepTimer = [&ctx] { ctx.Part<ConsoleTimers>().Timer_Sleep.Start(); };
  auto& console = ctx.Part<ConsoleHooks>();
  console.PrepareBDmesk = [&ctx](bool hintsOn) {
    ctx.Part<database::BDmeskRecord>().KeyLockBD = 0;
    database::ShowHintBDmesk(ctx, hintsOn);
  };
  console.ShowCorTabsBD = [&ctx] { database::ShowCorTabsBD(ctx); };
  console.LockBDmeskEdits = [&ctx] {
    auto& rec = ctx.Part<database::BDmeskRecord>();
    rec.EditsLocked = true;
    rec.Show();
  };
}

}  // namespace polling
