// The dispatcher edition started as main() starts it, through the program's registration and
// the real Qt timers, in a data folder without a device.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTimer>

#include "polling/console_timers.h"
#include "shell/main_state.h"
#include "walk_through_fixture.h"

namespace {

using namespace apptest;

// КОРРЕКТОР chosen before the main window's start-up tick: the start-up (database steps
// included) runs first, so the command finds the database on and starts the console's cycle.
TEST(DispatcherStart, CorrectorChosenBeforeTheStartUpTickStillRunsThePollCycle) {
  apptest::NewcomerRun run("nTavo_D", {}, false);
  auto& started = run.ctx().Part<shell::MainState>().InitProgDone;
  bool early = false;
  QTimer::singleShot(0, qApp, [&] {
    early = started == 0;
    Trigger(Shown(QStringLiteral("TMenuCorr")), "noTuning");
  });
  apptest::Person person;
  person.Then("the parameters window opens once the start-up has run; БД",
              [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
              [&] {
                EXPECT_TRUE(early) << "the command came before the start-up tick";
                EXPECT_EQ(started, 1);
                EXPECT_EQ(run.ctx().shell.BDEnabled, 1);
                EXPECT_TRUE(run.ctx().Part<polling::ConsoleTimers>().Timer_Cikl.IsActive());
                Trigger(Shown(QStringLiteral("TCorrect")), "BD");
              });
  person.Then("the console's one-second cycle shows the polling state; Закрыть окно \"БД\"",
              [] {
                auto* state = FrontIs("TfChargBD") ? In<QLineEdit>(Front(), "LabeledEdit_StateQ") : nullptr;
                return state && state->text() == QStringLiteral("опросы выключены");
              },
              [] { Click(Front(), "ToolButton_Exit"); }, 5000);
  person.Then("ВЫХОД ends the program", [] { return Shown(QStringLiteral("TCorrect")) && !Front(); },
              [] { Trigger(Shown(QStringLiteral("TCorrect")), "N5"); });
  EXPECT_TRUE(person.Run(60000));
  EXPECT_TRUE(person.ErrorBoxes().isEmpty()) << person.ErrorBoxes().join(u'\n').toStdString();
}

}  // namespace
