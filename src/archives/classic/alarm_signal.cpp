/*
 * Switches the alarm signal on and off by driving the window hooks and a looping sound, with
 * settings, hooks and the player all kept in the context's parts.
 */
#include "alarm_signal.h"

#include "shell/app_context.h"

namespace archives {

namespace {

platform::SoundPlayer& Player(shell::AppContext& ctx) {
  AlarmSignal& sig = ctx.Part<AlarmSignal>();
  if (!sig.player) sig.player = platform::MakeSoundPlayer(ctx.Part<AlarmHooks>().Beep);
  return *sig.player;
}

void Show(shell::AppContext& ctx, bool on) {
  const AlarmHooks& hooks = ctx.Part<AlarmHooks>();
  if (hooks.SetMainBlink) hooks.SetMainBlink(on);
  if (hooks.SetSoundButtonImage) hooks.SetSoundButtonImage(on ? kSoundOnImage : kSoundOffImage);
}

}  // namespace

void AlarmSoundOn(shell::AppContext& ctx) {
  const AlarmSignal& sig = ctx.Part<AlarmSignal>();
  if (!sig.AlarmSignalOn) return;
  Show(ctx, true);
  // Sound has its own switch: with it clear, the blinking and the button image still change, and
  // no player is made.
  if (sig.AlarmSoundEnabled)
    Player(ctx).PlayLoop(ctx.Path(QStringLiteral("Sound\\") + sig.AlarmSoundFile));
}

void AlarmSoundOff(shell::AppContext& ctx) {
  const AlarmSignal& sig = ctx.Part<AlarmSignal>();
  if (!sig.AlarmSignalOn) return;
  Show(ctx, false);
  if (sig.AlarmSoundEnabled) Player(ctx).Stop();
}

}  // namespace archives
