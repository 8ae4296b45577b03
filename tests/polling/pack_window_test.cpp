/*
 * Drives the pack window in mode 0 through the real event loop, once to its end and once stopped
 * by F10. The fixture writes one parameter file and sets the pack's name before a window is built.
 * Each test then shows the window, pumps events until it hides, and checks which files remain.
 */
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "polling/packs/cor_pack.h"
#include "polling/packs/ui/pack_windows.h"
#include "polling_fixture.h"

namespace pollingtest {
namespace {

class PackWindowTest : public PollingTest {
 protected:
  PackWindowTest() {
    QDir().mkpath(home.Path("Mail_BD"));
    home.Write("Param\\p_t000123.000", QByteArray(200, 'p'));
    auto& s = ctx().Part<polling::PackState>();
    s.CurCorId = "t000123";
    s.PackFileName = home.Path("Mail_BD\\t000123.qbd");
  }
  // Pumps events until the window has closed or 20 s have passed.
  static void RunUntilClosed(QWidget& w) {
    // The deadline keeps a window that never closes from hanging the run. The loop then ends with
    // the window still visible, so a caller that cares must check isVisible() itself.
    const QDeadlineTimer deadline(20000);
    while (w.isVisible() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
};

TEST_F(PackWindowTest, WritesThePackStepByStepAndNamesItsControls) {
  polling::TfWR_fBD w(ctx(), 0);
  EXPECT_EQ(w.Label1->accessibleName(), QStringLiteral(u"подготовка файлов базы данных \"упаковка\""));
  EXPECT_EQ(w.BitBtn_Exit->accessibleName(), QStringLiteral(u"Выход"));
  EXPECT_EQ(w.Gauge1->accessibleName(), w.Label1->text());
  w.show();
  RunUntilClosed(w);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(home.Exists("Mail_BD\\t000123.qbd"));
  EXPECT_GT(w.Gauge1->value(), 10);
}

TEST_F(PackWindowTest, F10StopsTheRunWithoutAPack) {
  polling::TfWR_fBD w(ctx(), 0);
  w.show();
  QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so F10 is handled before RunUntilClosed first
  // pumps events.
  QApplication::sendEvent(&w, &f10);
  RunUntilClosed(w);
  EXPECT_FALSE(home.Exists("Mail_BD\\t000123.qbd"));
  // A stopped run must also leave no working directory behind.
  EXPECT_FALSE(QDir(home.Path("pack")).exists());
}

}  // namespace
}  // namespace pollingtest
