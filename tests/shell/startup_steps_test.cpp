/*
 * Drives the start-up sequence in a temporary home, with the slots it calls replaced by lambdas
 * that record the calls. The operation number given to StartupSteps picks the path: 1 goes through
 * the start steps of the edition, 2 to 5 go to the RunWrBDOperation slot. RunSteps serves the runs
 * whose database part is over at once, while DbStart fakes one that lasts several ticks, with
 * WrBDStep as the state it shares with the sequence. Slots and shell fields are set before Start,
 * and the event loop must run for the steps to advance.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"
#include "shell/startup_steps.h"
#include "shell/wr_bd_state.h"
#include "support/temp_home.h"

namespace {

using testsupport::TempHome;

// Runs the sequence to its end and returns the calls it made of later subsystems, in order.
QStringList RunSteps(TempHome& home, quint8 operation) {
  // The slots below hold this list by reference and stay in the home's context after the return,
  // so nothing may call them once this function is done.
  QStringList calls;
  auto& hooks = home.ctx().Part<shell::MainHooks>();
  hooks.PrepareDbFolders = [&] { calls << "PrepareDbFolders"; };
  hooks.RdTuningFile = [&] { calls << "RdTuningFile"; };
  hooks.RunDbStartSteps = [&] {
    calls << "RunDbStartSteps";
    // False says that no database step is left, so that part ends in the tick it began.
    return false;
  };
  home.ctx().Part<shell::Hooks>().SetControlVisible = [&](const QString& w, const QString& c, bool visible) {
    if (w == "TCorrect" && (c == "BD" || c == "fBD") && !visible) calls << "hide " + c;
  };
  shell::StartupSteps steps(home.ctx(), operation);
  // The spy has to exist before Start. Its wait counts only a signal emitted while it runs the
  // event loop, so the test also demands that Start returns before the sequence finishes.
  QSignalSpy finished(&steps, &shell::StartupSteps::Finished);
  steps.Start();
  EXPECT_TRUE(finished.wait(3000));
  EXPECT_FALSE(steps.Running());
  EXPECT_EQ(finished.size(), 1);
  return calls;
}

TEST(StartupSteps, RunsTheStepsOfTheEditionInOrder) {
  struct Case { const char* name; bool permit; QStringList calls; quint8 edition, bd; };
  // Only the last row, edition 1 with the box unchecked, reaches the database steps and keeps
  // BDEnabled. In the other rows both controls are hidden and BDEnabled falls from 1 to 0, in the
  // third even after the folders were prepared.
  const Case cases[] = {
      {"uVor", true, {"hide BD", "hide fBD"}, 10, 0},
      {"nTavo_B", false, {"hide BD", "hide fBD"}, 0, 0},
      {"nTavo_D", true, {"PrepareDbFolders", "RdTuningFile", "hide BD", "hide fBD"}, 1, 0},
      {"nTavo_D", false, {"PrepareDbFolders", "RdTuningFile", "RunDbStartSteps"}, 1, 1},
  };
  for (const Case& c : cases) {
    TempHome home;
    home.ctx().shell.ExeFileName = c.name;
    home.ctx().shell.ProgEdition = c.edition;  // the main window chose it at its creation
    home.ctx().shell.BDEnabled = 1;
    home.ctx().Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::CheckBox_PermitBD, c.permit);
    EXPECT_EQ(RunSteps(home, 1), c.calls) << c.name << " permit " << c.permit;
    EXPECT_EQ(home.ctx().shell.ProgEdition, c.edition) << c.name;
    EXPECT_EQ(home.ctx().shell.BDEnabled, c.bd) << c.name;
    EXPECT_FALSE(home.ctx().shell.SysInfoText.isEmpty()) << c.name;  // the environment check ran
  }
}

TEST(StartupSteps, OtherOperationsRunOnceThroughTheirSlot) {
  for (quint8 operation : {2, 3, 4, 5}) {
    TempHome home;
    QList<int> ran;
    home.ctx().Part<shell::MainHooks>().RunWrBDOperation = [&](quint8 op) { ran << op; };
    EXPECT_TRUE(RunSteps(home, operation).isEmpty());
    EXPECT_EQ(ran, QList<int>{operation});
    // The environment check belongs to operation 1, so its text stays empty here.
    EXPECT_TRUE(home.ctx().shell.SysInfoText.isEmpty());
    // Only the chart operation offers the stop keys.
    EXPECT_EQ(home.ctx().Part<shell::WrBDState>().StopHintShown, operation == 5);
  }
}

// A dispatcher start into the database steps: each tick runs one of them.
struct DbStart {
  TempHome home;
  QList<int> stepsSeen;
  // Read anew at each tick, so a test may change it after construction but before Start.
  int lastStep = 10;
  DbStart() {
    home.ctx().shell.ExeFileName = "nTavo_D";
    home.ctx().shell.ProgEdition = 1;
    home.ctx().shell.BDEnabled = 1;
    home.ctx().Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::CheckBox_PermitBD, false);
    // The slot captures this, so a DbStart must stay where it was built and must not be copied or
    // moved.
    home.ctx().Part<shell::MainHooks>().RunDbStartSteps = [this] {
      auto& w = home.ctx().Part<shell::WrBDState>();
      stepsSeen << w.WrBDStep;
      // With lastStep 3 the calls see 1, 2 and 3 and leave 2, 3 and kStepDone; the third returns
      // false, which ends the steps.
      w.WrBDStep = w.WrBDStep < lastStep ? w.WrBDStep + 1 : shell::WrBDState::kStepDone;
      return w.WrBDStep != shell::WrBDState::kStepDone;
    };
  }
};

TEST(StartupSteps, DatabaseStepsRunOnePerTickUntilTheyFinish) {
  DbStart s;
  s.lastStep = 3;
  shell::StartupSteps steps(s.home.ctx(), 1);
  QSignalSpy finished(&steps, &shell::StartupSteps::Finished);
  steps.Start();
  EXPECT_TRUE(finished.wait(3000));
  EXPECT_EQ(s.stepsSeen, (QList<int>{1, 2, 3}));
  EXPECT_EQ(s.home.ctx().Part<shell::WrBDState>().WrBDStep, shell::WrBDState::kStepDone);
  EXPECT_EQ(s.home.ctx().shell.BDEnabled, 1);
}

TEST(StartupSteps, ClosingDuringTheDatabaseStepsLeavesTheDatabaseOff) {
  DbStart s;
  QStringList hidden;
  s.home.ctx().Part<shell::Hooks>().SetControlVisible = [&](const QString& w, const QString& c, bool visible) {
    if (!visible && (c == "BD" || c == "fBD")) hidden << w + "." + c;
  };
  shell::StartupSteps steps(s.home.ctx(), 1);
  // The third call leaves WrBDStep at 4, so Abandon falls between the third and the fourth step
  // although lastStep is still 10.
  QObject::connect(&steps, &shell::StartupSteps::Stepped, [&] {
    if (s.home.ctx().Part<shell::WrBDState>().WrBDStep == 4) steps.Abandon();
  });
  steps.Start();
  // Waits on Running and not on Finished, so the test leaves open whether an abandoned run emits
  // the signal.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !steps.Running(); }, 3000));
  EXPECT_EQ(s.stepsSeen, (QList<int>{1, 2, 3}));
  EXPECT_EQ(s.home.ctx().shell.BDEnabled, 0);
  EXPECT_EQ(hidden, (QStringList{"TCorrect.BD", "TCorrect.fBD"}));
}

TEST(StartupSteps, ClosingOutsideTheDatabaseStepsKeepsTheDatabase) {
  DbStart s;
  // This sequence is not started; with the step at kStepDone, Abandon has to leave BDEnabled at
  // the 1 that DbStart set.
  s.home.ctx().Part<shell::WrBDState>().WrBDStep = shell::WrBDState::kStepDone;
  shell::StartupSteps again(s.home.ctx(), 1);
  again.Abandon();
  EXPECT_EQ(s.home.ctx().shell.BDEnabled, 1);
}

}  // namespace
