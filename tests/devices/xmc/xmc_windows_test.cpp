/*
 * Checks the real windows on a real clock: the modal engine window during single commands, and the
 * archive window worked by mouse and keyboard. A command blocks until its engine window closes, so
 * whatever should happen meanwhile is scheduled beforehand with WhenShown. Captions are read as a
 * screen reader would get them. Results are then taken from the shared state, the tables and the
 * files.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "archives/paged/page_file.h"
#include "devices/xmc/rd_arc_xm.h"
#include "devices/xmc/ui/rd_arc_xm_window.h"
#include "devices/xmc/ui/step_tavo_m_window.h"
#include "devices/xmc/xmc_exchange.h"
#include "shell/byte_conv.h"
#include "support/pty_pair.h"
#include "support/screen_reader.h"
#include "xmc_fixture.h"

namespace {

// The windows over the engine and the archive reading, on real timers.
class XmcWindows : public xmctest::XmcFixture {
 protected:
  void SetUp() override {
    ctx.SetClock(std::make_unique<shell::Clock>());  // real time: the windows run as they do
    // The engine asks for windows by name. Only the step window is really shown; a request for
    // another one is ignored.
    ui_->open = [this](const QString& name, int) {
      if (name == QLatin1String("TfStepTavoM")) devices::ShowStepTavoM(ctx, nullptr);
    };
  }
  // Runs `check` on the modal window once it is up.
  template <class W>
  void WhenShown(std::function<void(W*)> check) {
    // The modal window runs its own event loop while the caller is blocked, so a timer started
    // beforehand is the way to get in. It looks every 20 ms for an active modal window of type W.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
      if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
        // Stopped before the check, because a check may itself process events and would otherwise
        // be entered again. Deletion is put off since this code runs inside the timer's own
        // signal.
        timer->stop();
        timer->deleteLater();
        check(w);
      }
    });
    timer->start();
  }
};

TEST_F(XmcWindows, TheEngineWindowShowsTheRunAndF10StopsIt) {
  // Without replies the engine keeps waiting, which holds the window open long enough to look at
  // it.
  dev.faults.silent = true;
  QString banner, hint;
  WhenShown<devices::TfStepTavoM>([&](devices::TfStepTavoM* w) {
    ASSERT_TRUE(WaitFor([this] { return !Requests().isEmpty(); }, 2000));
    banner = ScreenReaderText(w->findChild<QLabel*>("lBaner"), QAccessible::Name);
    hint = ScreenReaderText(w->findChild<QLabel*>("Label2"), QAccessible::Name);
    EXPECT_EQ(w->windowTitle(), "Чтение/Запись");
    EXPECT_EQ(ScreenReaderText(w->findChild<QWidget*>("SpeedButton1"), QAccessible::Name), "Стоп");
    QTest::keyClick(w, Qt::Key_F10);
  });
  // Returns only once F10 has closed the window, so banner and hint are filled by the next line.
  devices::StartRdCmd_XMC(ctx, 11);
  EXPECT_EQ(banner, "скорость обмена по Modbus");
  EXPECT_EQ(hint, "Останов  - клавиша   \"F10\"  или \"Space\"");
  EXPECT_EQ(st().XmcStatus, devices::kXmcStopped);
  EXPECT_EQ(st().XmcStopReq, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(XmcWindows, TheEngineWindowClosesWhenTheReplyIsTaken) {
  // No key is pressed here: the window has to close by itself, or this call would not return.
  devices::StartRdCmd_XMC(ctx, 2);
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(XmcWindows, EscInTheEngineWindowStopsWithoutTheStopRequest) {
  dev.faults.silent = true;
  WhenShown<devices::TfStepTavoM>([](devices::TfStepTavoM* w) { QTest::keyClick(w, Qt::Key_Escape); });
  devices::StartRdCmd_XMC(ctx, 2);
  EXPECT_EQ(st().XmcStatus, devices::kXmcStopped);
  // F10 leaves 1 here, Esc leaves 0, although both end with the status kXmcStopped.
  EXPECT_EQ(st().XmcStopReq, 0);
}

TEST_F(XmcWindows, TheArchiveWindowNamesItsControlsAndReadsTheTickedArchive) {
  rec().SetText(R::eSerNum, "4711");
  for (int n = 0; n < 3; ++n) dev.SetRecord(0, n, shell::WordToStr2(quint16(n)));
  devices::TfRdArcXM w(ctx);
  w.show();
  // Opening runs the engine once in file mode. Clicking before that has finished would meet an
  // engine still in use.
  ASSERT_TRUE(WaitFor([&] { return home.Exists("XMC\\004711.xmc") && !engine().IsOpen(); }, 5000));
  auto* cur = w.findChild<QCheckBox*>("cbArcCur");
  ASSERT_NE(cur, nullptr);
  EXPECT_EQ(ScreenReaderText(cur, QAccessible::Name), "Оперативный архив 0..16384");
  auto* stop = w.findChild<QLineEdit*>("eArcCur_Stop");
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(ScreenReaderText(stop, QAccessible::Name), "адр. стоп");
  // The name "адр. стоп" does not say which archive is meant, so the description adds it.
  EXPECT_EQ(ScreenReaderText(stop, QAccessible::Description), "Оперативный архив 0..16384");
  EXPECT_EQ(ScreenReaderText(w.findChild<QPushButton*>("bStart"), QAccessible::Name), "СТАРТ");
  QTest::mouseClick(cur, Qt::LeftButton);
  // The field starts at 100; typing without clearing it would not give 2.
  stop->clear();
  QTest::keyClicks(stop, "2");
  QTest::mouseClick(w.findChild<QPushButton*>("bStart"), Qt::LeftButton);
  // Start is still 0, so the range 0 to 2 takes three requests.
  ASSERT_TRUE(WaitFor([&] { return Requests().size() == 3 && !engine().IsOpen(); }, 5000));
  // Record 2 is in row 3, below the heading.
  EXPECT_EQ(rec().sgCurArc().Cell(0, 3), "2");
  QTest::mouseClick(w.findChild<QPushButton*>("bExit"), Qt::LeftButton);
  EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFileOpen, 0);
  EXPECT_TRUE(home.Read("XMC\\ArcXMC.000").startsWith("1\r\n0\r\n0\r\n0\r\n2\r\n"));
}

}  // namespace
