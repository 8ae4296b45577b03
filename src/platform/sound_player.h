#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

// Plays a wave file asynchronously and in a loop until stopped.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the file in a loop in place of what plays now; a missing file plays nothing.
  virtual void PlayLoop(const QString& file) = 0;
  // Stops what plays; nothing happens when nothing plays.
  virtual void Stop() = 0;
};

// The player of the program: Qt Multimedia's sound effect, or, where the system has no audio
// output, `beep` repeated once a second while the sound would play.
std::unique_ptr<SoundPlayer> MakeSoundPlayer(std::function<void()> beep);

// Keeps every call, for tests.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  void PlayLoop(const QString& file) override {
    calls << QStringLiteral("play ") + file;
    playing = file;
  }
  void Stop() override {
    calls << QStringLiteral("stop");
    playing.clear();
  }
  QStringList calls;
  QString playing;
};

}  // namespace platform
