/*
 * Loops a sound file, or repeats a beep callback where no audio output exists. Each PlayLoop first
 * silences what ran before, then picks one of the two ways, so the timer and the effect do not run
 * together.
 */
#include "sound_player.h"

#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

constexpr int kBeepPeriodMs = 1000;

class EffectSoundPlayer : public SoundPlayer {
 public:
  // The lambda holds a bare this; that is sound because the timer is a member and its connection
  // ends with the player.
  explicit EffectSoundPlayer(std::function<void()> beep) : beep_(std::move(beep)) {
    beepTimer_.setInterval(kBeepPeriodMs);
    QObject::connect(&beepTimer_, &QTimer::timeout, [this] {
      if (beep_) beep_();
    });
  }

  void PlayLoop(const QString& file) override {
    Stop();
    if (!QFileInfo(file).isFile()) return;
    // Checked on each call, so an output plugged in later is used from the next PlayLoop.
    if (QMediaDevices::audioOutputs().isEmpty()) {
      // The timer first fires after a full period, so this call gives the beep at 0 ms; the next
      // come at 1000 and 2000 ms.
      if (beep_) beep_();
      beepTimer_.start();
      return;
    }
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->setLoopCount(QSoundEffect::Infinite);
    effect_->play();
  }

  void Stop() override {
    beepTimer_.stop();
    if (effect_) effect_->stop();
  }

 private:
  std::function<void()> beep_;
  QTimer beepTimer_;
  std::unique_ptr<QSoundEffect> effect_;  // made on first play: no audio set-up before
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundPlayer(std::function<void()> beep) {
  return std::make_unique<EffectSoundPlayer>(std::move(beep));
}

}  // namespace platform
