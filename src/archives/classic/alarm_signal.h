#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "platform/sound_player.h"

namespace shell {
class AppContext;
}

namespace archives {

// The alarm signal that the polling console raises for a corrector reporting an alarm. The
// polling console fills the three settings from its settings file; the values below are
// those without the file.
struct AlarmSignal {
  quint8 AlarmSignalOn = 1;
  quint8 AlarmSoundEnabled = 1;
  QString AlarmSoundFile = QStringLiteral("Alarm1.wav");
  // Made on first use (MakeSoundPlayer with the Beep hook) unless a test set one.
  std::unique_ptr<platform::SoundPlayer> player;
};

// Slots for the windows that show the alarm signal; an empty slot does nothing.
struct AlarmHooks {
  std::function<void(bool on)> SetMainBlink;           // main window's Timer_indBlink on / off
  std::function<void(int image)> SetSoundButtonImage;  // polling console's ToolButton_Sound
  std::function<void()> Beep;                          // the system beep, where no audio output is
};

inline constexpr int kSoundOnImage = 48;
inline constexpr int kSoundOffImage = 49;

// Start and stop the alarm signal; both do nothing while AlarmSignalOn is clear.
void AlarmSoundOn(shell::AppContext& ctx);
void AlarmSoundOff(shell::AppContext& ctx);

}  // namespace archives
