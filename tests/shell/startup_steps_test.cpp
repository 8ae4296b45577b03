#include <QSignalSpy>
#include <gtest/gtest.h>

#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"
#include "shell/startup_steps.h"
#include "support/temp_home.h"

namespace {

using testsupport::TempHome;

// Runs the sequence to its end and returns the calls it made of later subsystems, in order.
QStringList RunSteps(TempHome& home, quint8 operation) {
  QStringList calls;
  auto& hooks = home.ctx().Part<shell::MainHooks>();
  hooks.PrepareDbFolders = [&] { calls << "PrepareDbFolders"; };
  hooks.RdTuningFile = [&] { calls << "RdTuningFile"; };
  hooks.RunDbStartSteps = [&] { calls << "RunDbStartSteps"; };
  home.ctx().Part<shell::Hooks>().SetControlVisible = [&](const QString& w, const QString& c, bool visible) {
    if (w == "TCorrect" && (c == "BD" || c == "fBD") && !visible) calls << "hide " + c;
  };
  shell::StartupSteps steps(home.ctx(), operation);
  QSignalSpy finished(&steps, &shell::StartupSteps::Finished);
  steps.Start();
  EXPECT_TRUE(finished.wait(3000));
  EXPECT_FALSE(steps.Running());
  EXPECT_EQ(finished.size(), 1);
  return calls;
}

TEST(StartupSteps, RunsTheStepsOfTheEditionInOrder) {
  struct Case { const char* name; bool permit; QStringList calls; quint8 edition, bd; };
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

TEST(StartupSteps, OtherOperationsOnlyClose) {
  TempHome home;
  EXPECT_TRUE(RunSteps(home, 2).isEmpty());
  EXPECT_TRUE(home.ctx().shell.SysInfoText.isEmpty());
}

}  // namespace
