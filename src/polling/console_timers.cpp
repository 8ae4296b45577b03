/*
 * Runs the console's timed work: a one-second tick that restarts itself, and one-shot timers for
 * the start-up modes and for hiding to the tray. While PollMode is non-zero the tick drives the
 * schedule, otherwise it gives the controls back. The start-up timers clear their start flag and
 * hide the program through a ConsoleHooks slot.
 */
#include "console_timers.h"

#include "charg_record.h"
#include "console_controls.h"
#include "console_hooks.h"
#include "shell/poll_flags.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/main_state.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "shell/time_texts.h"

namespace polling {

ConsoleTimers::ConsoleTimers(shell::AppContext& ctx)
    : Timer_Cikl(ctx, kCiklMs,
                 [&ctx] {
                   Timer_CiklTick(ctx);
                   // A timer fires once per start, so without this line the tick would run a
                   // single time.
                   ctx.Part<ConsoleTimers>().Timer_Cikl.Start();
                 }),
      Timer_V(ctx, 50, [&ctx] { Timer_VTimer(ctx); }),
      Timer_Init(ctx, 50, [&ctx] { Timer_InitTimer(ctx); }),
      Timer_Sleep(ctx, 250, [&ctx] { Timer_SleepTimer(ctx); }) {}

QString ConsoleClockText(shell::AppContext& ctx) {
  const QString time = shell::NowHHMMSS(ctx);
  if (ctx.Part<ConsoleState>().ClockShowMode != 1) return time;
  return shell::NowDateTime(ctx).date().toString(QStringLiteral("dd.MM.yyyy ")) + time;
}

void Timer_CiklTick(shell::AppContext& ctx) {
  auto& rec = ctx.Part<ChargRecord>();
  const quint8 mode = ctx.Part<PollFlags>().PollMode;
  if (mode != 0) {
    rec.SetColour(ChargRecord::LabeledEdit_StateQ, shell::ColourRole::Highlight);
    ScheduleTick(ctx);
  } else {
    if (!ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_SynchBD)) SetPollControls(ctx, true);
    rec.SetColour(ChargRecord::LabeledEdit_StateQ, shell::ColourRole::Normal);
  }
  // PollMode is read afresh here, so a change made by the calls above shows in this same tick.
  rec.SetText(ChargRecord::LabeledEdit_StateQ, shell::PollStateTexts.Text(ctx.Part<PollFlags>().PollMode));
  ScheduleDayChange(ctx);
}

void Timer_InitTimer(shell::AppContext& ctx) {
  ctx.Part<shell::MainState>().StartFlagD = 0;
  // A non-zero mode makes the next Timer_CiklTick call ScheduleTick instead of enabling the
  // controls.
  ctx.Part<PollFlags>().PollMode = 3;
  SetPollControls(ctx, false);
  shell::Call(ctx.Part<ConsoleHooks>().HideToTray);
}

void Timer_VTimer(shell::AppContext& ctx) {
  auto& main = ctx.Part<shell::MainState>();
  if (!main.StartFlagV) return;
  // Cleared before hiding, so another firing stops at the test above.
  main.StartFlagV = 0;
  shell::Call(ctx.Part<ConsoleHooks>().HideToTray);
}

void Timer_SleepTimer(shell::AppContext& ctx) { shell::Call(ctx.Part<ConsoleHooks>().HideToTray); }

}  // namespace polling
