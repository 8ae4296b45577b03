/*
 * Lets the regeneration and erase windows work on their own timers and checks their texts,
 * progress, stop keys and closing. The tests show the windows without running them modally and
 * keep the event loop going through DelayMs. The last test checks that KeepWindows offers its
 * openers and the start-up hook only while it lives.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include "../registry_fixture.h"
#include "database/bdmesk_hooks.h"
#include "database/bdmesk_openers.h"
#include "database/bdmesk_state.h"
#include "database/erase_cor.h"
#include "database/queries.h"
#include "database/regen_tables.h"
#include "database/ui/keep_windows.h"
#include "shell/delay_ms.h"
#include "shell/hooks.h"
#include "window_probe.h"

namespace {

// Waits up to 200 times 10 ms, about two seconds, and returns either way, so callers check
// isVisible() themselves.
void WaitClosed(QWidget& w) {
  for (int i = 0; i < 200 && w.isVisible(); ++i) shell::DelayMs(10);
}

TEST(RefreshBDWindow, ShowsItsTextsRegeneratesAndClosesAtOnceOnAnEmptyRegistry) {
  dbtest::RegistryHome home;
  database::TfRefreshBD window(home.ctx());
  window.show();
  EXPECT_EQ(window.size(), QSize(460, 104));
  EXPECT_EQ(window.Label_Title->text(), QStringLiteral(u"Генереция таблиц БД корректора"));
  EXPECT_EQ(window.Label_Stop->text(), QStringLiteral(u"Останов  - клавиша   \"F10\" или \"Space\""));
  EXPECT_EQ(window.sbExit->toolTip(), QStringLiteral(u"Останов"));
  EXPECT_EQ(window.sbExit->accessibleName(), QStringLiteral(u"Останов"));
  dbtest::Shoot(window, "TfRefreshBD");
  WaitClosed(window);
  EXPECT_FALSE(window.isVisible());
  // With no correctors registered there is nothing to count, so the gauge keeps a maximum of 0.
  EXPECT_EQ(window.Gauge_StepFlBD->maximum(), 0);
}

TEST(RefreshBDWindow, F10SpaceAndTheStopButtonAskBeforeStopping) {
  dbtest::RegistryHome home;
  database::TfRefreshBD window(home.ctx());
  // Stops the timer that begins the work, so the window cannot close itself while the keys are
  // being tried.
  window.tInit->stop();
  dbtest::ExpectStopKeysAsk(window, window.sbExit, home.ui(), home.ctx().Part<database::RegenState>().RegenStop,
                            QStringLiteral(u"Остановить?"));
}

TEST(ErCorBDWindow, RemovesTheCorrectorStepByStepAndCloses) {
  dbtest::RegistryHome home;
  ASSERT_TRUE(home.Register("123456"));
  // Gives the erasing an hourly table to remove. Without it the check that the file is gone would
  // prove nothing.
  database::OpenTab_nHour(home.ctx(), "t123456");
  database::FindCorMesk(home.ctx(), "t123456");
  // Names the corrector to erase, and is set before the window is constructed.
  home.ctx().Part<database::BDmeskRecord>().EraseIdent = "t123456";
  database::TfErCorBD window(home.ctx());
  window.show();
  EXPECT_EQ(window.size(), QSize(387, 55));
  EXPECT_EQ(window.Gauge_EraseDataCor->maximum(), 12);
  // Twelve steps at 50 ms take about 0.6 seconds plus the work itself, within the limit of
  // WaitClosed. The label is empty at first, so the loop that follows waits for its text and also
  // ends if the window closes.
  EXPECT_EQ(window.Timer_EraseCor->interval(), 50);
  while (window.Label_ErCor->text().isEmpty() && window.isVisible()) shell::DelayMs(5);
  EXPECT_EQ(window.Label_ErCor->text(), QStringLiteral(u"Удаление данных корректора ТАВО-2.01   №123456"));
  EXPECT_EQ(window.Label_ErCor->accessibleDescription(), QStringLiteral(u"Удаление данных корректора"));
  dbtest::Shoot(window, "TfErCorBD");
  WaitClosed(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.Gauge_EraseDataCor->value(), 12);
  EXPECT_FALSE(home.Exists("nHour\\nh_t123456.db"));
  EXPECT_EQ(home.Registry().size(), 1);
}

TEST(KeepWindows, AreOpenedByNameAndTheStartUpReachesTheRegeneration) {
  dbtest::RegistryHome home;
  {
    database::KeepWindows windows(home.ctx());
    EXPECT_TRUE(database::CanOpenWindow(home.ctx(), "TfRefreshBD"));
    EXPECT_TRUE(database::CanOpenWindow(home.ctx(), "TfErCorBD"));
    // Calls the hook the start-up uses, which must lead to the same window as opening by name,
    // with argument 0.
    shell::Call(home.ctx().Part<database::BDmeskHooks>().ShowRefreshBD);
    EXPECT_EQ(home.ui().opened, QStringList{"TfRefreshBD:0"});
  }
  // Both the opener and the hook must be gone after the block, since what they would call has been
  // destroyed.
  EXPECT_FALSE(database::CanOpenWindow(home.ctx(), "TfRefreshBD"));
  EXPECT_FALSE(home.ctx().Part<database::BDmeskHooks>().ShowRefreshBD);
}

}  // namespace
