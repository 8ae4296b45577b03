/*
 * Runs the start-up window through its step machine with real SQLite tables and checks which steps
 * ran, which files and tables appeared and whether the database stayed enabled. StartHome prepares
 * a program folder for one edition and puts recorders into the hooks, so a run leaves its trace in
 * steps, hidden and calls. A test adjusts the home first, then calls Run with an operation number
 * (1 start-up, 2 reopening, 5 chart) and reads the trace afterwards. WrBDStep in the shared
 * context is where the tests follow the machine.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "../db_fixture.h"
#include "database/bdmesk_hooks.h"
#include "database/bdmesk_state.h"
#include "database/db_register.h"
#include "database/struct_loader.h"
#include "platform/database_engine.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/settings_record.h"
#include "shell/ui/wr_bd_form.h"
#include "shell/wr_bd_state.h"

namespace {

using shell::WrBDState;
namespace kind = database::kind;

// A program folder of an edition with the shipped structure files and the database's slots,
// started through the start-up window with its real timers (SQLite through Qt SQL).
struct StartHome : testsupport::TempHome {
  QList<int> steps;    // the machine's step before each of its ticks
  QStringList hidden;  // menu items of the parameters window hidden
  QStringList calls;   // later parts reached

  // The order matters: folders and structure files come first, then the edition, then
  // RegisterDatabase, and the recorders last, so that they are what a run finds in the slots. The
  // hooks capture this, so a home must not be copied or moved.
  explicit StartHome(quint8 edition) {
    shell::EnsureDataFolders(ctx());
    shell::InstallDefaultFiles(ctx(), QStringLiteral(":/defaults"));
    // Edition 1 gives nTavo_D, 2 gives nTavo_V, 0 gives nTavo_B, and any other number, such as the
    // 10 used below, gives uVor.
    ctx().shell.ExeFileName = edition == 1 ? "nTavo_D" : edition == 2 ? "nTavo_V" : edition == 0 ? "nTavo_B" : "uVor";
    ctx().shell.ProgEdition = edition;
    ctx().shell.BDEnabled = 1;
    ctx().Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::CheckBox_PermitBD, false);
    database::RegisterDatabase(ctx());
    auto& run = ctx().Part<shell::MainHooks>().RunDbStartSteps;
    // below is a copy of the function as it stands now, taken before the assignment, so the
    // wrapper calls the former function and not itself. The step is noted before the call because
    // the call may move it on.
    run = [this, below = run] {
      steps << ctx().Part<WrBDState>().WrBDStep;
      return below();
    };
    // Only the two database items of TCorrect are kept. Other controls are ignored, so tests can
    // compare the list exactly.
    ctx().Part<shell::Hooks>().SetControlVisible = [this](const QString& w, const QString& c, bool visible) {
      if (w == "TCorrect" && (c == "BD" || c == "fBD")) hidden << (visible ? "show " : "hide ") + c;
    };
    auto& main = ctx().Part<shell::MainHooks>();
    main.StartPollCycle = [this] { calls << "StartPollCycle"; };
    main.ShowChargBD = [this] { calls << "ShowChargBD"; };
    main.HideCorrect = [this] { calls << "HideCorrect"; };
    ctx().Part<shell::Hooks>().HideMainWindow = [this] { calls << "HideMainWindow"; };
    auto& h = ctx().Part<database::BDmeskHooks>();
    h.SetPollHints = [this] { calls << "SetPollHints"; };
    h.ShowRefreshBD = [this] { calls << "ShowRefreshBD"; };
  }
  // Runs the window's operation to its close; false when it did not close by itself.
  bool Run(quint8 operation, const std::function<void(shell::TWr_BD&)>& onStep = {}) {
    // exec() below runs the event loop until the window closes, so the window's own timers drive
    // the steps.
    shell::TWr_BD window(ctx(), operation);
    bool timedOut = false;
    // Turns a hang into a false result after 20 seconds. The window is the timer's context, so the
    // timer cannot fire once the window is gone and the captured locals with it.
    QTimer::singleShot(20000, &window, [&] {
      timedOut = true;
      window.done(0);
    });
    if (onStep) QObject::connect(&window.steps, &shell::StartupSteps::Stepped, &window, [&] { onStep(window); });
    window.exec();
    return !timedOut;
  }
  // A table that was never opened has no data set, which counts as not listed.
  bool Listed(quint32 bit) {
    const database::DataSetBD* ds = database::Tables(ctx()).Of(bit).Dat.DataSet();
    return ds && ds->Active();
  }
  quint8 Step() { return ctx().Part<WrBDState>().WrBDStep; }
};

TEST(DbStart, TheDispatcherEditionStartsIntoItsDatabase) {
  StartHome home(1);
  ASSERT_TRUE(home.Run(1));
  // Each entry is the step before a tick, so ten ticks give 1 to 10. The final kStepDone is never
  // in the list and is read from Step() instead.
  EXPECT_EQ(home.steps, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(home.Step(), WrBDState::kStepDone);
  EXPECT_EQ(home.ctx().shell.BDEnabled, 1);
  EXPECT_TRUE(home.Listed(kind::Mesk));
  EXPECT_TRUE(home.Listed(kind::Gas));
  EXPECT_TRUE(home.Exists("Data\\Bd_Mesk.DB"));
  EXPECT_TRUE(home.Exists("Data\\Bd_Gas.DB"));
  EXPECT_TRUE(home.Exists("Current\\SynCor.000"));
  EXPECT_EQ(home.hidden, (QStringList{"show BD", "show fBD"}));
  EXPECT_EQ(home.calls, (QStringList{"ShowRefreshBD", "SetPollHints"})) << "no hand-over without \"$d\"";
  // The new registry has no corrector to select, so the caption keeps dashes for type and number.
  EXPECT_EQ(home.ctx().Part<database::BDmeskRecord>().Caption, QStringLiteral(u"Таблицы БД   (выбран: --- № ----)"));
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("|").toStdString();
}

TEST(DbStart, AMissingStructureFileIsToldAndTheStepsStillEndWithoutTheDatabase) {
  StartHome home(1);
  // The constructor has already laid out the structure files, so the removal must come between it
  // and Run.
  ASSERT_TRUE(QFile::remove(home.Path("Work\\Bd_Gas.txt")));
  ASSERT_TRUE(home.Run(1));
  EXPECT_EQ(home.Step(), WrBDState::kStepDone);
  // The missing file does not cut the machine short: it still reaches step 10 and leaves BDEnabled
  // at 0.
  EXPECT_EQ(home.steps.last(), 10);
  EXPECT_EQ(home.ctx().shell.BDEnabled, 0);
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral(u"ОШИБКА !!! ОТКРЫТИЯ ФАЙЛА : ")));
  EXPECT_TRUE(home.ui().messages[0].contains("Bd_Gas.txt"));
  EXPECT_FALSE(home.Exists("Data\\Bd_Gas.DB")) << "no table is made from a structure that did not load";
  // Only the last two entries count, as the items may have been switched earlier in the run.
  EXPECT_EQ(home.hidden.mid(home.hidden.size() - 2), (QStringList{"hide BD", "hide fBD"}));
}

TEST(DbStart, WithoutTheSQLiteDriverTheStepsEndAtOnce) {
  StartHome home(1);
  home.ctx().Part<platform::DatabaseEngine>().DriverAvailable = [] { return false; };
  ASSERT_TRUE(home.Run(1));
  // The machine goes from step 2 straight to kStepDone, so no later step is noted and no table
  // file is made.
  EXPECT_EQ(home.steps, (QList<int>{1, 2}));
  EXPECT_EQ(home.Step(), WrBDState::kStepDone);
  EXPECT_EQ(home.ctx().shell.BDEnabled, 0);
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains("libqt6sql6-sqlite"));
  EXPECT_FALSE(home.Exists("Data\\Bd_Mesk.DB"));
  EXPECT_FALSE(home.Listed(kind::Mesk));
  EXPECT_EQ(home.hidden, (QStringList{"hide BD", "hide fBD"}));
}

TEST(DbStart, AClosingDuringStep8LeavesTheDatabaseOff) {
  StartHome home(1);
  // The callback sees the step already moved on. It closes the window when it reads 8, before a
  // tick has run that step, so the last noted step is 7. The machine then rests at kStepIdle, not
  // kStepDone, and Run still returns true because its time guard did not fire.
  ASSERT_TRUE(home.Run(1, [&](shell::TWr_BD& w) {
    if (home.Step() == 8) w.reject();
  }));
  EXPECT_EQ(home.steps.last(), 7);
  EXPECT_EQ(home.Step(), WrBDState::kStepIdle);
  EXPECT_EQ(home.ctx().shell.BDEnabled, 0);
  EXPECT_EQ(home.hidden.mid(home.hidden.size() - 2), (QStringList{"hide BD", "hide fBD"}));
}

TEST(DbStart, EditionsWithoutTheDatabaseNeverEnterTheSteps) {
  // The constructor sets BDEnabled to 1, so the 0 read afterwards shows that it was switched off
  // on the way.
  for (quint8 edition : {10, 0}) {
    StartHome home(edition);
    ASSERT_TRUE(home.Run(1));
    EXPECT_TRUE(home.steps.isEmpty()) << int(edition);
    EXPECT_EQ(home.Step(), WrBDState::kStepIdle);
    EXPECT_EQ(home.ctx().shell.BDEnabled, 0);
    EXPECT_FALSE(home.Exists("Data\\Bd_Mesk.DB"));
  }
}

TEST(DbStart, ADollarDStartHandsOverToScheduledPolling) {
  StartHome home(1);
  home.ctx().Part<shell::MainState>().StartFlagD = 1;
  auto& settings = home.ctx().Part<shell::SettingsRecord>();
  // Ticked beforehand so that the later check can show the box being cleared as well as disabled.
  settings.SetChecked(shell::SettingsRecord::CheckBox_SynchBD, true);
  ASSERT_TRUE(home.Run(1));
  // The first two calls are those of a plain start. The four of the hand-over follow, and their
  // order is part of the check.
  EXPECT_EQ(home.calls, (QStringList{"ShowRefreshBD", "SetPollHints", "HideMainWindow", "HideCorrect",
                                     "StartPollCycle", "ShowChargBD"}));
  for (int box : {shell::SettingsRecord::CheckBox_SynchBD, shell::SettingsRecord::CheckBox_Modify}) {
    EXPECT_FALSE(settings.Checked(box));
    EXPECT_FALSE(settings.Enabled(box));
  }
  EXPECT_FALSE(database::Tables(home.ctx()).Of(kind::Mesk).T.Active()) << "the registry table is closed";
}

TEST(DbStart, TheViewerEditionTakesItsViewerMode) {
  StartHome home(2);
  int synchButtons = 0;
  // Counts instead of setting a flag, so that a second call would be caught too.
  home.ctx().Part<shell::MainHooks>().SetSynchButtons = [&] { ++synchButtons; };
  ASSERT_TRUE(home.Run(1));
  EXPECT_EQ(home.Step(), WrBDState::kStepDone);
  EXPECT_EQ(synchButtons, 1);
}

TEST(WrBDWindow, TheReopeningAndTheChartOperationsAndTheStopKeys) {
  StartHome home(1);
  auto& h = home.ctx().Part<database::BDmeskHooks>();
  h.BuildCorGraf = [&] { home.calls << "BuildCorGraf"; };
  database::LoadAllStructBD(home.ctx());  // as the start-up left them
  ASSERT_TRUE(home.Run(2));
  EXPECT_TRUE(home.Exists("Data\\Bd_Mesk.DB"));
  EXPECT_TRUE(home.Exists("Data\\Bd_Gas.DB"));
  // Two chart runs, the first without the group flag and the second with it, must leave exactly
  // one BuildCorGraf in calls.
  ASSERT_TRUE(home.Run(5));
  home.ctx().Part<database::BDmeskRecord>().GroupChartFlag = 1;
  ASSERT_TRUE(home.Run(5));
  home.ctx().Part<database::BDmeskRecord>().GroupChartFlag = 0;
  EXPECT_EQ(home.calls, QStringList{"BuildCorGraf"}) << "group charts bring their own data";

  // The chart: the stop keys show, F10 and Space stop it, the button asks first.
  h.BuildCorGraf = {};
  // Shown and not executed, so the test keeps control and can send keys and clicks itself.
  shell::TWr_BD window(home.ctx(), 5);
  window.show();
  EXPECT_TRUE(window.Label_Stop->isVisible());
  EXPECT_TRUE(window.sbExit->isVisible());
  EXPECT_EQ(window.Label_Stop->text(), QStringLiteral(u"Останов  - клавиша   \"F10\" или \"Space\""));
  auto& w = home.ctx().Part<WrBDState>();
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  // sendEvent delivers at once, so the flag can be read on the next line.
  QCoreApplication::sendEvent(&window, &f10);
  EXPECT_EQ(w.StopWrBD, 1);
  w.StopWrBD = 0;
  // The same click is made with both answers: a refusal must leave StopWrBD at 0, an agreement
  // must set it to 1.
  home.ui().confirmAnswer = false;
  window.sbExit->click();
  EXPECT_EQ(w.StopWrBD, 0);
  home.ui().confirmAnswer = true;
  window.sbExit->click();
  EXPECT_EQ(w.StopWrBD, 1);
  EXPECT_EQ(home.ui().questions.value(0), QStringLiteral(u"Запись БД остановить?"));
}

TEST(WrBDWindow, TheReopeningWithoutTheDriverSwitchesTheDatabaseOff) {
  StartHome home(1);
  // The same missing driver as in the start-up test, met here by operation 2, which must also
  // close by itself.
  home.ctx().Part<platform::DatabaseEngine>().DriverAvailable = [] { return false; };
  ASSERT_TRUE(home.Run(2));
  EXPECT_EQ(home.ctx().shell.BDEnabled, 0);
  EXPECT_EQ(home.hidden, (QStringList{"hide BD", "hide fBD"}));
  EXPECT_FALSE(home.Exists("Data\\Bd_Mesk.DB"));
}

TEST(WrBDWindow, StartUpHidesTheStopKeysAndOffersAltF4FromStep5) {
  StartHome home(1);
  // The window lives only inside Run, so what was visible is gathered in these flags by the
  // callback.
  bool stopHintSeen = false, altF4BeforeStep6 = false, altF4Later = false;
  ASSERT_TRUE(home.Run(1, [&](shell::TWr_BD& w) {
    stopHintSeen |= w.Label_Stop->isVisible() || w.sbExit->isVisible();
    // Steps 1 to 5 must not show the label. A reading of 6 is the first one after the tick that
    // ran step 5. If 6 were never seen, altF4Later would stay false and the test would fail.
    if (home.Step() >= 1 && home.Step() < 6) altF4BeforeStep6 |= w.Label_StopInBD->isVisible();
    if (home.Step() == 6) altF4Later = w.Label_StopInBD->isVisible();
  }));
  EXPECT_FALSE(stopHintSeen);
  EXPECT_FALSE(altF4BeforeStep6);
  EXPECT_TRUE(altF4Later);
}

}  // namespace
