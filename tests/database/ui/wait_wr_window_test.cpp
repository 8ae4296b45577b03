/*
 * Runs the write window against a temporary program folder and checks what it shows, stores and
 * leaves behind. The first test shows the window and lets the event loop carry the write to its
 * end, then reads the table and the shared write state. The second never shows it and only sends
 * stop requests.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

#include "../write_fixture.h"
#include "database/ui/wait_wr_window.h"
#include "shell/delay_ms.h"
#include "support/screenshot.h"
#include "window_probe.h"

namespace {

// Record n falls at n:00 and its values equal their column numbers: HourRow(2) gives "2",
// "05.03.2024", "2:00", then "3" to "11", twelve cells.
QStringList HourRow(int num) {
  QStringList r{QString::number(num), "05.03.2024", QStringLiteral("%1:00").arg(num)};
  for (int c = 3; c <= 11; ++c) r << QString::number(c);
  return r;
}

TEST(WaitWrWindow, RunsTheWriteOnceShownAndClosesClearingThePendingWrite) {
  dbtest::WriteHome home;
  home.SetGrid("StringGrid6", {HourRow(1), HourRow(2), HourRow(3)});
  // Set beforehand so that the 0 expected at the end proves the run cleared it.
  home.ws().DbWritePending = 1;
  database::TWaitWr_BD window(home.ctx());
  window.show();
  EXPECT_EQ(window.size(), QSize(460, 104));
  EXPECT_EQ(window.Panel2->text(), QStringLiteral(u"Контроль и запись базы данных"));
  EXPECT_EQ(window.Label1->text(), QStringLiteral(u"Останов контроля и записи БД - клавиша   \"F10\"  или \"Space\""));
  EXPECT_EQ(window.sbExit->accessibleName(), QStringLiteral(u"Останов"));
  EXPECT_EQ(window.Gauge_StepBD->maximum(), 1092);
  const QImage shot = window.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(460, 104) * window.devicePixelRatio());
  EXPECT_TRUE(SaveScreenshot(window, "TWaitWr_BD"));
  // Waits up to 100 rounds of 10 ms, leaving early once the window closes itself.
  for (int i = 0; i < 100 && window.isVisible(); ++i) shell::DelayMs(10);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(home.Stored(database::kind::nHour).size(), 3);
  EXPECT_EQ(home.ws().DbWritePending, 0);
  EXPECT_EQ(window.Gauge_StepBD->maximum(), 6);  // twice the three data rows
}

TEST(WaitWrWindow, F10SpaceAndTheStopButtonAskBeforeStopping) {
  dbtest::WriteHome home;
  database::TWaitWr_BD window(home.ctx());
  // Stopped before events are processed, so nothing this timer starts can disturb the flag while
  // questions are counted.
  window.Timer_Init->stop();
  dbtest::ExpectStopKeysAsk(window, window.sbExit, home.ui(), home.ws().WrStopFlag, QStringLiteral(u"Запись БД остановить?"));
}

}  // namespace
