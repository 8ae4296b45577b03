#include <QSignalSpy>
#include <gtest/gtest.h>

#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/startup_calls.h"
#include "shell/startup_steps.h"
#include "support/temp_home.h"

namespace {

using testsupport::TempHome;

// Runs the sequence to its end and returns the calls it made, in order.
QStringList RunSteps(TempHome& home, quint8 operation, bool dbEdition, bool dbOn) {
  QStringList calls;
  auto& hooks = home.ctx().Part<shell::MainHooks>();
  auto& state = home.ctx().Part<shell::MainState>();
  auto& startup = home.ctx().Part<shell::StartupCalls>();
  startup.IsDbEdition = [dbEdition](quint8) { return dbEdition; };
  startup.CheckEnvironment = [&] {
    calls << "CheckEnvironment";
    state.BDEnabled = dbOn ? 1 : 0;
  };
  hooks.PrepareDbFolders = [&] { calls << "PrepareDbFolders"; };
  hooks.RdTuningFile = [&] { calls << "RdTuningFile"; };
  hooks.RunDbStartSteps = [&] { calls << "RunDbStartSteps"; };
  hooks.HideCorrectDbMenus = [&] { calls << "HideCorrectDbMenus"; };
  shell::StartupSteps steps(home.ctx(), operation);
  QSignalSpy finished(&steps, &shell::StartupSteps::Finished);
  steps.Start();
  EXPECT_TRUE(finished.wait(2000));
  EXPECT_FALSE(steps.Running());
  EXPECT_EQ(finished.size(), 1);
  return calls;
}

TEST(StartupSteps, RunsTheStepsOfTheEditionInOrder) {
  struct Case { const char* name; bool db, on; QStringList calls; };
  const Case cases[] = {
      {"no database edition", false, false, {"CheckEnvironment", "HideCorrectDbMenus"}},
      {"database edition, database off", true, false,
       {"PrepareDbFolders", "CheckEnvironment", "RdTuningFile", "HideCorrectDbMenus"}},
      {"database edition, database on", true, true,
       {"PrepareDbFolders", "CheckEnvironment", "RdTuningFile", "RunDbStartSteps"}},
  };
  for (const Case& c : cases) {
    TempHome home;
    EXPECT_EQ(RunSteps(home, 1, c.db, c.on), c.calls) << c.name;
  }
}

TEST(StartupSteps, NonDatabaseEditionDropsTheDatabasePermission) {
  TempHome home;
  auto& state = home.ctx().Part<shell::MainState>();
  state.BDEnabled = 1;
  auto& startup = home.ctx().Part<shell::StartupCalls>();
  startup.IsDbEdition = [](quint8) { return false; };
  int seen = -1;
  startup.CheckEnvironment = [&] { seen = state.BDEnabled; };
  shell::StartupSteps steps(home.ctx(), 1);
  QSignalSpy finished(&steps, &shell::StartupSteps::Finished);
  steps.Start();
  ASSERT_TRUE(finished.wait(2000));
  EXPECT_EQ(seen, 0);
}

TEST(StartupSteps, OtherOperationsOnlyClose) {
  TempHome home;
  EXPECT_TRUE(RunSteps(home, 2, true, true).isEmpty());
}

}  // namespace
