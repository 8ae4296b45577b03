/*
 * Switches the alarm signal on and off and checks the order of what reaches the window hooks and
 * the sound player. A recording player and two hooks that append to one list replace the real
 * window and sound, so blink and button image can be compared as a sequence. The last test runs
 * the real player and counts its fallback beeps.
 */
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include "archives/classic/alarm_signal.h"
#include "support/temp_home.h"

namespace {

// The signal's windows and player as the tests see them.
struct SignalFixture {
  SignalFixture() {
    auto player = std::make_unique<platform::RecordingSoundPlayer>();
    // The raw pointer is taken before the move, because the signal part then owns the player and
    // the local unique_ptr is empty.
    sound = player.get();
    home.ctx().Part<archives::AlarmSignal>().player = std::move(player);
    archives::AlarmHooks& hooks = home.ctx().Part<archives::AlarmHooks>();
    // The hooks capture this, so a fixture must stay where it was built while its context is in
    // use.
    hooks.SetMainBlink = [this](bool on) { shown << (on ? "blink on" : "blink off"); };
    hooks.SetSoundButtonImage = [this](int image) { shown << "image " + QString::number(image); };
  }
  archives::AlarmSignal& sig() { return home.ctx().Part<archives::AlarmSignal>(); }
  testsupport::TempHome home;
  platform::RecordingSoundPlayer* sound = nullptr;
  QStringList shown;
};

TEST(AlarmSignal, StartsAndStopsTheLoopingSoundWithBlinkAndImage) {
  SignalFixture f;
  archives::AlarmSoundOn(f.home.ctx());
  EXPECT_EQ(f.shown, QStringList({"blink on", "image 48"}));
  EXPECT_EQ(f.sound->playing, f.home.Path("Sound\\Alarm1.wav"));
  archives::AlarmSoundOff(f.home.ctx());
  EXPECT_EQ(f.shown, QStringList({"blink on", "image 48", "blink off", "image 49"}));
  EXPECT_EQ(f.sound->calls, QStringList({"play " + f.home.Path("Sound\\Alarm1.wav"), "stop"}));
  EXPECT_TRUE(f.sound->playing.isEmpty());
}

TEST(AlarmSignal, SwitchesDecideWhatHappens) {
  SignalFixture off;
  archives::AlarmSoundOff(off.home.ctx());
  EXPECT_EQ(off.shown, QStringList({"blink off", "image 49"})) << "off without on sets image 49";
  EXPECT_TRUE(off.sound->playing.isEmpty());

  SignalFixture silent;
  // Without sound the window still blinks and changes its image; the file name set below is never
  // played.
  silent.sig().AlarmSoundEnabled = 0;
  silent.sig().AlarmSoundFile = "Siren.wav";
  archives::AlarmSoundOn(silent.home.ctx());
  EXPECT_EQ(silent.shown, QStringList({"blink on", "image 48"}));
  EXPECT_TRUE(silent.sound->calls.isEmpty());

  SignalFixture none;
  none.sig().AlarmSignalOn = 0;
  archives::AlarmSoundOn(none.home.ctx());
  archives::AlarmSoundOff(none.home.ctx());
  EXPECT_TRUE(none.shown.isEmpty()) << "with the signal off nothing at all, whatever the sound says";
  EXPECT_TRUE(none.sound->calls.isEmpty());
}

TEST(SoundPlayer, MissingFilePlaysNothingAndNoOutputFallsBackToTheBeep) {
  testsupport::TempHome home;
  int beeps = 0;
  auto player = platform::MakeSoundPlayer([&] { ++beeps; });
  player->PlayLoop(home.Path("Sound\\Missing.wav"));
  player->Stop();
  // A missing file is not a missing output: it gives silence, not the beep.
  EXPECT_EQ(beeps, 0);
  player->Stop();  // stopping twice is harmless

  // Skipping ends the test here, so the part above runs on any machine and the beep is checked
  // just where there is no output.
  if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has an audio output";
  home.Write("Sound\\Alarm1.wav", "RIFF");
  player->PlayLoop(home.Path("Sound\\Alarm1.wav"));
  EXPECT_EQ(beeps, 1);
  player->Stop();
}

}  // namespace
