/*
 * Checks the countdown that follows a synchronisation and the reading of the tuning files.
 * StartSynchCountdown takes the periods from Inst.000, subtracts the time since SynStartTime and
 * switches the timer on; each TickSetSynch then counts one second until the marker files are
 * written and the next synchronisation runs. Most countdown tests replace the hooks and call the
 * ticks by hand, while the PollingTest cases at the end register the console's own. The tuning
 * tests write a file, read it with RdTuningFile and look at the parts that receive its lines.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "archives/classic/alarm_signal.h"
#include "polling/packs/synch_countdown.h"
#include "polling/packs/synch_hooks.h"
#include "polling/packs/synch_state.h"
#include "polling/packs/synch_timer.h"
#include "polling/console_hooks.h"
#include "polling/console_timers.h"
#include "polling/packs/tuning_file.h"
#include "polling_fixture.h"
#include "shell/main_state.h"

namespace pollingtest {
namespace {

// Records what the countdown asks of its surroundings: the timer, the cycle button and the
// synchronisation itself. No real timer runs, so time passes only through Tick, one second for
// each call.
class SynchCountdownTest : public PollingTest {
 protected:
  // Edition 2 is the viewer, the one whose countdown these tests follow; the test for other
  // editions sets its own number afterwards.
  SynchCountdownTest() {
    ctx().shell.ProgEdition = 2;
    auto& h = ctx().Part<polling::SynchHooks>();
    h.SetSynchTimer = [this](bool on) { timerOn = on; };
    h.ShowDirSynch = [this] {
      ++synchRuns;
      return true;
    };
    h.SetCycleEnabled = [this](bool on) { cycleEnabled = on; };
  }
  polling::SynchState& synch() { return ctx().Part<polling::SynchState>(); }
  // A synchronisation that began at `started` and ends at `ended`.
  void RestartAfter(const QString& started, QTime ended, QDate day = QDate(2024, 3, 5)) {
    // Both the start time and the clock have to be set before the call, because the countdown is
    // shortened by the difference between them.
    synch().SynStartTime = started;
    SetNow(ended, day);
    polling::StartSynchCountdown(ctx());
  }
  void Tick(int n) {
    for (int i = 0; i < n; ++i) polling::TickSetSynch(ctx());
  }

  bool timerOn = false;
  bool cycleEnabled = true;
  int synchRuns = 0;
};

TEST_F(SynchCountdownTest, CountsDownFromTheStartOfTheSynchronisationAndWritesBothMarkers) {
  // Spaces are dropped even inside a number, and the empty line is skipped, so this reads as 1, 10
  // and 8: switched on, 10 minutes to the start and 8 to the wait marker.
  WriteLines("Synchr\\Inst.000", {" 1 ", "", "1 0", "8"});
  // Markers of an earlier round; starting the countdown has to remove them, or they would announce
  // a synchronisation that is still minutes away.
  home.Write("Synchr\\Start.000", "old");
  home.Write("Synchr\\Wait.000", "old");
  RestartAfter("10:00:00", QTime(10, 1, 30));
  // 90 seconds have gone since the start, so 600 - 90 = 510 and 480 - 90 = 390 remain.
  EXPECT_EQ(synch().StartCountdown, 510u);
  EXPECT_EQ(synch().WaitCountdown, 390u);
  EXPECT_TRUE(timerOn);
  EXPECT_FALSE(cycleEnabled);
  EXPECT_FALSE(home.Exists("Synchr\\Start.000"));
  EXPECT_FALSE(home.Exists("Synchr\\Wait.000"));
  EXPECT_TRUE(charg().Visible("LabeledEdit_StateQ"));
  EXPECT_EQ(charg().Caption("LabeledEdit_curGroup"), QStringLiteral(u"время (мин.) до-\"Start.000\""));

  // 390 - 388 leaves 2, and the wait marker is written by the tick that brings the count to 1.
  Tick(388);
  EXPECT_FALSE(home.Exists("Synchr\\Wait.000"));
  Tick(1);
  EXPECT_EQ(synch().WaitCountdown, 1u);
  EXPECT_EQ(Lines("Synchr\\Wait.000"), QStringList{QStringLiteral(u"ОЖИДАЙТЕ")});
  // 389 ticks took the start count from 510 to 121, and 120 more leave 1. Unlike the wait marker,
  // the start marker is not written at 1 but by the tick after it, which also runs the
  // synchronisation and stops the timer.
  Tick(120);
  EXPECT_EQ(synch().StartCountdown, 1u);
  EXPECT_FALSE(home.Exists("Synchr\\Start.000"));
  EXPECT_EQ(synchRuns, 0);
  Tick(1);
  EXPECT_EQ(home.Read("Synchr\\Start.000"), Cp1251Lines({QStringLiteral(u"СТАРТ")}));
  EXPECT_EQ(synchRuns, 1);
  EXPECT_FALSE(timerOn);
}

TEST_F(SynchCountdownTest, ASynchronisationAcrossAnHourOrMidnightCountsItsOwnSeconds) {
  struct Case {
    const char* started;
    QTime ended;
    qint64 secs;
  };
  // An end earlier in the day than the start is taken as the next day, so 23:59:30 to 00:00:20 is
  // 50 seconds. An empty or unreadable start counts as no time passed.
  for (const Case& c : {Case{"10:59:30", QTime(11, 0, 20), 50}, Case{"23:59:30", QTime(0, 0, 20), 50},
                        Case{"00:00:00", QTime(0, 0, 0), 0}, Case{"", QTime(5, 0), 0}, Case{"xx", QTime(5, 0), 0}}) {
    SCOPED_TRACE(c.started);
    EXPECT_EQ(polling::SecondsSinceTimeOfDay(c.started, c.ended), c.secs);
  }
  WriteLines("Synchr\\Inst.000", {"1", "10", "8"});
  RestartAfter("23:59:30", QTime(0, 0, 20), QDate(2024, 3, 6));
  // The periods of 600 and 480 seconds, each less the 50 seconds across midnight.
  EXPECT_EQ(synch().StartCountdown, 550u);
  EXPECT_EQ(synch().WaitCountdown, 430u);
}

TEST_F(SynchCountdownTest, ALongSynchronisationSkipsTheWaitMarkerOrKeepsTheFullPeriod) {
  WriteLines("Synchr\\Inst.000", {"1", "10", "8"});
  RestartAfter("10:00:00", QTime(10, 9, 0));
  // Nine minutes are 540 seconds, more than the 480 of the wait period, so its count is set to 0
  // and never brings a marker; the start count keeps 600 - 540 = 60.
  EXPECT_EQ(synch().WaitCountdown, 0u);
  EXPECT_EQ(synch().StartCountdown, 60u);
  Tick(59);
  EXPECT_FALSE(home.Exists("Synchr\\Wait.000"));
  RestartAfter("10:00:00", QTime(10, 11, 0));
  // 660 seconds exceed the whole period of 600, and the countdown begins again with the full
  // period.
  EXPECT_EQ(synch().StartCountdown, 600u);
}

TEST_F(SynchCountdownTest, WithoutTheSettingsFileTheViewerShowsNoCountdownAndTheTimerStops) {
  RestartAfter("10:00:00", QTime(10, 1, 0));
  EXPECT_EQ(synch().SynchOn, 0);
  EXPECT_FALSE(charg().Visible("LabeledEdit_StateQ"));
  EXPECT_FALSE(charg().Visible("LabeledEdit_curGroup"));
  // The timer is switched on even without settings; it is the first tick that finds the countdowns
  // off and stops it.
  EXPECT_TRUE(timerOn);
  Tick(1);
  EXPECT_FALSE(timerOn);
  EXPECT_EQ(synchRuns, 0);
}

TEST_F(SynchCountdownTest, SwitchedOffCountdownsNeverStartASynchronisation) {
  WriteLines("Synchr\\Inst.000", {"0", "0", "0"});
  RestartAfter("10:00:00", QTime(10, 0, 1));
  // With the countdowns off nothing is being waited for, so the cycle button must stay usable.
  EXPECT_TRUE(cycleEnabled);
  Tick(2);
  EXPECT_EQ(synchRuns, 0);
  EXPECT_FALSE(home.Exists("Synchr\\Start.000"));
}

TEST_F(SynchCountdownTest, OtherEditionsOnlySwitchTheCountdownsOff) {
  ctx().shell.ProgEdition = 1;
  WriteLines("Synchr\\Inst.000", {"1", "10", "8"});
  // Set to on beforehand, so that the 0 below can only come from the call, although the file also
  // asks for a countdown.
  synch().SynchOn = 1;
  RestartAfter("10:00:00", QTime(10, 1, 0));
  EXPECT_EQ(synch().SynchOn, 0);
  EXPECT_FALSE(timerOn);
}

TEST_F(SynchCountdownTest, AMarkerThatCannotBeWrittenIsARedPollLogLine) {
  // A plain file takes the folder's name, so Start.000 cannot be created inside it.
  home.Write("Synchr", "a file where the folder should be");
  polling::WriteStartMarker(ctx());
  const auto& log = charg().RichEdit_StepQuest;
  ASSERT_EQ(log.LineCount(), 1);
  EXPECT_TRUE(log.Lines()[0].text.endsWith(QStringLiteral(u"Ошибка создания файла \"Start.000\"")));
}

class TuningFileTest : public PollingTest {
 protected:
  polling::TuningOptions& tuning() { return ctx().Part<polling::TuningOptions>(); }
};

TEST_F(TuningFileTest, ReadsTheSwitchesByLineAndKeepsMissingLinesOff) {
  ctx().shell.ProgEdition = 3;
  // The lines are read by position: sound file, hints, alarm signal, alarm sound, a fifth not
  // checked here, clock mode and rebuild request. The name is trimmed, and the CSV and record
  // control lines that would follow are absent and so count as off.
  WriteLines("Work\\Tuning.000", {" Bell.wav ", "0", "1", "0", "0", "1", "1"});
  polling::RdTuningFile(ctx());
  const auto& alarm = ctx().Part<archives::AlarmSignal>();
  EXPECT_EQ(alarm.AlarmSoundFile, "Bell.wav");
  EXPECT_EQ(tuning().ShowHintsOn, 0);
  EXPECT_EQ(alarm.AlarmSignalOn, 1);
  EXPECT_EQ(alarm.AlarmSoundEnabled, 0);
  EXPECT_EQ(tuning().ClockShowMode, 1);
  EXPECT_EQ(ctx().Part<shell::MainState>().RebuildRequest, 1);
  EXPECT_EQ(tuning().CsvArcFlags, (std::array<quint8, 6>{}));
  EXPECT_EQ(tuning().ExtraRecCheck, 0);
}

TEST_F(TuningFileTest, ACsvKindNeedsTheMasterSwitch) {
  struct Case {
    QStringList lines;
    const char* kind;
    bool on;
  };
  // Seven lines come before the CSV switches, so the first line added in each case is the master
  // switch and the next ones belong to the kinds. In the first case "d" has its own switch on but
  // the master off, and stays off; in the last, the line for "o" is missing.
  const QStringList head{"a.wav", "1", "1", "1", "0", "0", "0"};
  for (const Case& c : {Case{head + QStringList{"0", "1", "1", "1"}, "d", false},
                        Case{head + QStringList{"1", "0", "1", "0"}, "d", true},
                        Case{head + QStringList{"1", "0", "1", "0"}, "h", false},
                        Case{head + QStringList{"1", "1", "0", "0"}, "x", true},
                        Case{head + QStringList{"1", "0", "0", "0", "0", "1"}, "i", true},
                        Case{head + QStringList{"1", "1", "1"}, "o", false}}) {
    SCOPED_TRACE(c.lines.join(',').toStdString());
    WriteLines("Work\\Tuning.000", c.lines);
    polling::RdTuningFile(ctx());
    EXPECT_EQ(polling::IsCsvKindOn(ctx(), c.kind), c.on);
  }
}

TEST_F(TuningFileTest, TheViewerKeepsAlarmsCsvAndRecordControlOff) {
  ctx().shell.ProgEdition = 2;
  // Each switch the viewer must ignore is on in the file, so the zeros below come from the edition
  // and not from the lines.
  WriteLines("Work\\Tuning.000", {"a.wav", "1", "1", "1", "0", "0", "0", "1", "1", "1", "1", "1", "1", "1"});
  polling::RdTuningFile(ctx());
  EXPECT_EQ(ctx().Part<archives::AlarmSignal>().AlarmSignalOn, 0);
  EXPECT_EQ(ctx().Part<archives::AlarmSignal>().AlarmSoundEnabled, 0);
  EXPECT_FALSE(polling::IsCsvKindOn(ctx(), "h"));
  EXPECT_EQ(tuning().ExtraRecCheck, 0);
  home.Write("Work\\Tuning.000", {});
  QFile::remove(home.Path("Work\\Tuning.000"));
  polling::RdTuningFile(ctx());
  EXPECT_EQ(ctx().Part<archives::AlarmSignal>().AlarmSignalOn, 0);
  // Without the file the sound name and the hints return to their defaults instead of keeping
  // "a.wav" from the reading before.
  EXPECT_EQ(ctx().Part<archives::AlarmSignal>().AlarmSoundFile, "Alarm1.wav");
  EXPECT_EQ(tuning().ShowHintsOn, 1);
}

TEST_F(TuningFileTest, TheDelimiterIsTheFirstCharacterOfTheFirstLine) {
  polling::RdCsvDelim(ctx());
  EXPECT_EQ(tuning().CsvDelim, ',');
  WriteLines("Current\\Delim.000", {"  ;  ", "x"});
  polling::RdCsvDelim(ctx());
  EXPECT_EQ(tuning().CsvDelim, ';');
  WriteLines("Current\\Delim.000", {"   ", "x"});
  polling::RdCsvDelim(ctx());
  // A blank first line names no delimiter, so the one read before stays.
  EXPECT_EQ(tuning().CsvDelim, ';');
}

TEST_F(TuningFileTest, AutorunIsAnAutostartEntryWithTheEditionsArgument) {
  QTemporaryDir autostart;
  // This folder does not exist yet, so SetAutorun has to create it before it can write the entry.
  const QString folder = autostart.filePath("autostart");
  ctx().shell.ProgEdition = 1;
  tuning().AutorunOn = 1;
  polling::SetAutorun(ctx(), folder);
  QFile entry(folder + "/Tavo_D.desktop");
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(entry.readAll());
  entry.close();
  // In the file this is \\$d: a desktop entry needs a backslash before a dollar sign in a quoted
  // argument, and that backslash is itself doubled in the value. The program receives $d.
  EXPECT_TRUE(text.contains("Exec=\"" + ctx().Paths().DirProg() + "Tavo_D\" \"\\\\$d\"\n")) << text.toStdString();
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
  tuning().AutorunOn = 0;
  polling::SetAutorun(ctx(), folder);
  EXPECT_FALSE(QFile::exists(folder + "/Tavo_D.desktop"));

  ctx().shell.ProgEdition = 2;
  tuning().AutorunOn = 1;
  polling::SetAutorun(ctx(), folder);
  EXPECT_TRUE(QFile::exists(folder + "/Tavo_V.desktop"));
  ctx().shell.ProgEdition = 3;
  // Edition 3 leaves autostart entries alone: switched off, it still does not remove the viewer's
  // entry.
  tuning().AutorunOn = 0;
  polling::SetAutorun(ctx(), folder);
  EXPECT_TRUE(QFile::exists(folder + "/Tavo_V.desktop"));
}

// The countdown wired to the console as the program does: tSetSynch runs the ticks, the
// cycle button is off while the countdowns run, and the tables are reopened through the
// database wait window after the synchronisation.
TEST_F(PollingTest, TheConsolesCountdownTimerRunsTheSynchronisationAndReopensTheTables) {
  ctx().shell.ProgEdition = 2;
  polling::RegisterSynchConsole(ctx());
  int runs = 0;
  // Replaced after the registration, so that registering the console cannot put its own hook over
  // the counter.
  ctx().Part<polling::SynchHooks>().ShowDirSynch = [&runs] { return ++runs > 0; };
  WriteLines("Synchr\\Inst.000", {"1", "1", "1"});
  charg().SetEnabled(polling::ChargRecord::ToolButton_Cycle, true);
  polling::StartSynchCountdown(ctx());
  auto& timer = ctx().Part<polling::SynchTimer>().tSetSynch;
  ASSERT_TRUE(timer.IsActive());
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_FALSE(charg().Enabled(polling::ChargRecord::ToolButton_Cycle));
  int ticks = 0;
  // The limit of 100 ends the loop if the timer never stops; one minute and no start time set give
  // the 60 ticks expected below.
  while (timer.IsActive() && ticks < 100) {
    timer.Fire();
    ++ticks;
  }
  EXPECT_EQ(ticks, 60);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(home.Exists("Synchr\\Start.000"));
  EXPECT_EQ(home.ui().opened, QStringList{QStringLiteral("TWr_BD:1")});

  // The countdowns switched off: the next tick stops the timer, the cycle button is back.
  WriteLines("Synchr\\Inst.000", {"0"});
  polling::StartSynchCountdown(ctx());
  EXPECT_TRUE(charg().Enabled(polling::ChargRecord::ToolButton_Cycle));
  ASSERT_TRUE(timer.IsActive());
  timer.Fire();
  EXPECT_FALSE(timer.IsActive());
  EXPECT_EQ(runs, 1);
}

// The tuning file's clock mode reaches the console's clock.
TEST_F(PollingTest, TheTuningFilesClockModeShowsTheDateOnTheConsolesClock) {
  polling::RegisterSynchConsole(ctx());
  SetNow(QTime(7, 8, 9));
  // The sixth line alone changes between the two rounds, with the clock standing still, so the
  // date in the text depends on nothing else.
  for (const auto& [line6, text] : {std::pair{"1", "05.03.2024 07:08:09"}, std::pair{"0", "07:08:09"}}) {
    WriteLines("Work\\Tuning.000", {"Alarm1.wav", "1", "1", "1", "0", line6, "0"});
    polling::RdTuningFile(ctx());
    EXPECT_EQ(polling::ConsoleClockText(ctx()), QString::fromLatin1(text)) << line6;
  }
}

// The record control and the hints of the tuning file reach the polling machine and the
// console; the viewer edition never controls records.
TEST_F(PollingTest, TheTuningFilesRecordControlAndHintsReachThePolling) {
  // The second line turns the hints off and the fourteenth, the last, turns the record control on.
  const QStringList lines = {"Alarm1.wav", "0", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"};
  for (const auto& [edition, extra] : {std::pair{quint8(3), true}, std::pair{quint8(2), false}}) {
    ctx().shell.ProgEdition = edition;
    WriteLines("Work\\Tuning.000", lines);
    polling::RdTuningFile(ctx());
    EXPECT_EQ(poll().ExtraRecCheck, extra) << int(edition);
    EXPECT_FALSE(ctx().Part<polling::ConsoleState>().HintsOn) << int(edition);
  }
  // The edition is still 2 from the last round. Without the file the hints come back on, which
  // shows that the defaults are passed on to the console too.
  QFile::remove(ctx().Path(QStringLiteral("Work\\Tuning.000")));
  polling::RdTuningFile(ctx());
  EXPECT_FALSE(poll().ExtraRecCheck);
  EXPECT_TRUE(ctx().Part<polling::ConsoleState>().HintsOn);
}

}  // namespace
}  // namespace pollingtest
