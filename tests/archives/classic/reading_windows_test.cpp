/*
 * Runs the port, version and reading windows as real widgets and checks that buttons and keys act
 * on the shared reading state. Simple cases build one window and click it directly. The full reads
 * instead start from StartRdCor, which stays inside modal windows until the reading ends, so a
 * repeating timer presses the button from within and a second timer closes the windows if they
 * hang. The order of windows is taken from the open requests, and the outcome from the grids, the
 * plan and the database write hook.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "archive_fixture.h"
#include "archives/ui/archive_windows.h"
#include "archives/classic/ui/port_windows.h"
#include "archives/classic/ui/reading_window.h"
#include "shell/ui/main_window.h"
#include "support/opening_ui.h"
#include "support/screenshot.h"

namespace {

using testsupport::OpeningUi;

// Enabled states of the reading window's start, stop and close buttons, in that order. The
// defaulted comparison lets one EXPECT_EQ check all three together.
struct Buttons {
  bool yes, stop, no;
  bool operator==(const Buttons&) const = default;
};
Buttons StatesOf(QWidget& w) {
  return {w.findChild<QPushButton*>("SpeedButton1")->isEnabled(), w.findChild<QPushButton*>("SpeedButton2")->isEnabled(),
          w.findChild<QPushButton*>("SpeedButton3")->isEnabled()};
}
// The two states are exact opposites: while a run is going only the stop button can be pressed, so
// the window cannot be closed by its button under a running read.
constexpr Buttons kIdle{true, false, true}, kRunning{false, true, false};

using ReadingWindow = ArchiveFixture;

TEST_F(ReadingWindow, ButtonsIdleRunningAndStoppedAndNoClearsThePlan) {
  // The window is built here without StartRdCor, so the port has to be opened by hand before the
  // start button can begin a run.
  ASSERT_TRUE(devlink::OpenPortCor(ctx, true));
  archives::OpenRdWrCor(ctx, 4);
  archives::TRdWrCor w(ctx);
  w.show();
  EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), QString::fromUtf16(u"СУТОЧНЫЙ АРХИВ"));
  EXPECT_EQ(StatesOf(w), kIdle);

  w.findChild<QPushButton*>("SpeedButton1")->click();
  EXPECT_EQ(StatesOf(w), kRunning);
  SaveScreenshot(w, "TRdWrCor_running");

  w.findChild<QPushButton*>("SpeedButton2")->click();
  EXPECT_EQ(StatesOf(w), kIdle);
  // Kind 1 is in the plan beside kind 4 because the parameters are read ahead of any single
  // archive, which makes the sum 2.
  EXPECT_EQ(L.RdKindPending[1 - 1] + L.RdKindPending[4 - 1], 2) << "STOP keeps the plan";
  EXPECT_TRUE(w.isVisible());

  w.findChild<QPushButton*>("SpeedButton3")->click();
  EXPECT_EQ(L.RdKindPending[4 - 1], 0) << "NO clears it";
  EXPECT_FALSE(w.isVisible());
}

TEST_F(ReadingWindow, EnterAndEscapeOnTheBoxGoToTheRun) {
  archives::OpenRdWrCor(ctx, 5);
  archives::TRdWrCor w(ctx);
  w.show();
  QCheckBox* box = w.findChild<QCheckBox*>("CheckBox1");
  // The box starts ticked, so one click clears it, and the change must reach the shared state at
  // once.
  box->click();
  EXPECT_FALSE(A.rdWr.CheckBox1) << "the box is the decoders' setting";
  // The keys are sent to the check box and not to the window, since the focused child receives
  // them first and must pass them on to the run.
  QTest::keyClick(box, Qt::Key_Return);  // idle: starts the run
  EXPECT_EQ(StatesOf(w), kRunning);
  QTest::keyClick(box, Qt::Key_Return);  // running: back to idle, plan cleared
  EXPECT_EQ(StatesOf(w), kIdle);
  EXPECT_EQ(L.RdKindPending[5 - 1], 0);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible()) << "Escape closes after the run's pause";
  // The window is still visible right after the key, so the closing has to be waited for with
  // events running.
  EXPECT_TRUE(WaitFor([&w] { return !w.isVisible(); }, 3000));
}

TEST_F(ReadingWindow, AReadRunsThroughThePortVersionAndReadingWindows) {
  auto ui = std::make_unique<OpeningUi>(ctx);
  // The context takes over the object in the next statement, so a plain reference is kept to read
  // the recorded open requests afterwards.
  OpeningUi& opening = *ui;
  ctx.SetUi(std::move(ui));
  shell::TMenuCorr owner(ctx);
  archives::ArchiveWindows windows(ctx, owner);
  ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::ComboBox_nRS232, "COM2");

  QStringList seen;
  int yes = 0;
  // Nothing after StartRdCor runs until its windows have closed, so the user's part is played by a
  // timer that fires inside their event loops.
  QTimer script;
  script.setInterval(10);
  QObject::connect(&script, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // The same window is found on many ticks; only a change of the top window is noted and
    // photographed.
    if (seen.isEmpty() || seen.last() != modal->objectName()) {
      seen << modal->objectName();
      SaveScreenshot(*modal, modal->objectName());
    }
    // The idle check waits until the start button can be pressed, and the counter keeps later
    // ticks from starting a second run once the window is idle again.
    if (auto* w = qobject_cast<archives::TRdWrCor*>(modal); w && yes == 0 && StatesOf(*w) == kIdle) {
      ++yes;
      w->findChild<QPushButton*>("SpeedButton1")->click();
    }
  });
  script.start();
  // A window that never closes would block the test for good. After 20 seconds this records a
  // failure and rejects the modal dialogs one after another so that StartRdCor can return.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the windows did not close: " << seen.join(", ").toStdString() << " step "
                  << A.VersStep << " kind " << int(L.ReqKind);
    while (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) m->done(QDialog::Rejected);
  });
  guard.start(20000);

  archives::StartRdCor(ctx, 4);
  guard.stop();
  script.stop();
  // The script's polling can miss a window that opens and closes between two ticks on a
  // loaded machine, so the order is taken from the open requests.
  QStringList requested;
  // A request is recorded as name and argument, so "TRdWrCor:4" is cut at the colon to leave the
  // window's name.
  for (const QString& open : opening.opened) requested << open.section(':', 0, 0);
  EXPECT_EQ(requested, QStringList({"TfInitPort", "TfVersRS", "TRdWrCor"}));
  EXPECT_TRUE(opening.opened.contains("TRdWrCor:4"));
  EXPECT_TRUE(seen.contains("TRdWrCor")) << "the reading window was shown and clicked";
  EXPECT_EQ(rec.Grid("StringGrid1").Cell(1, 1), "01.11.2024") << "the daily archive was read";
  EXPECT_EQ(A.rdWr.Gauge1Progress, A.rdWr.Gauge1Max);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A read-all asked for by a device read through the real windows: the reading window closes
// once, by the run, and the database write is asked for once.
TEST_F(ReadingWindow, ReadAllAsksForTheDatabaseWriteOnce) {
  auto ui = std::make_unique<OpeningUi>(ctx);
  ctx.SetUi(std::move(ui));
  shell::TMenuCorr owner(ctx);
  archives::ArchiveWindows windows(ctx, owner);
  ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::ComboBox_nRS232, "COM2");
  QList<int> writes;
  // The hook collects every request for a write, so a second close of the same window would show
  // up as a second 5.
  ctx.Part<archives::Hooks>().StartWrBD = [&writes](int mode) { writes << mode; };
  // The request flag is set before the start, so that the reading runs as one asked for by a
  // device read.
  poll.PollIdentReq = 1;

  bool pressed = false;
  QTimer script;
  script.setInterval(10);
  QObject::connect(&script, &QTimer::timeout, [&] {
    auto* w = qobject_cast<archives::TRdWrCor*>(QApplication::activeModalWidget());
    // The flag limits the script to one press, as a second run would ask for a second write and
    // spoil the count.
    if (w && !pressed && StatesOf(*w) == kIdle) {
      pressed = true;
      w->findChild<QPushButton*>("SpeedButton1")->click();
    }
  });
  script.start();
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    ADD_FAILURE() << "the windows did not close";
    while (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) m->done(QDialog::Rejected);
  });
  guard.start(30000);
  archives::StartRdCor(ctx, 0);  // read all: the reading window of kind 24
  guard.stop();
  script.stop();
  QTest::qWait(50);  // anything the close queued

  ASSERT_TRUE(pressed) << "the reading window was shown and its run started";
  // The write depends on a serial number having been read, so this check tells a missing serial
  // apart from a lost request.
  EXPECT_GE(rec.Text("StaticText1").size(), 6) << "the serial that lets the write be asked for";
  EXPECT_EQ(writes, QList<int>{5});
  EXPECT_FALSE(A.rdWr.open);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(VersionWindow, F10StopsTheCheckAndTheButtonAsksFirst) {
  testsupport::TempHome home;
  auto& A = home.ctx().Part<archives::ArchiveState>();
  A.VersDone = 0;
  home.ctx().Part<devlink::ClassicLink>().RawPortMode = 1;  // no port: the check waits at step 1
  archives::TfVersRS w(home.ctx());
  w.show();
  // The simulated user answers no, so the button may ask but must leave the check running.
  home.ui().confirmAnswer = false;
  w.findChild<QPushButton*>("SpeedButton1")->click();
  EXPECT_EQ(home.ui().questions, QStringList{QString::fromUtf16(u"Остановить?")});
  EXPECT_TRUE(w.isVisible()) << "no stop without a yes";
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible()) << "Escape is not a stop key";
  // The refusal set above is still in force, so F10 stopping the check shows that the key does not
  // depend on the answer.
  QTest::keyClick(&w, Qt::Key_F10);
  EXPECT_EQ(A.VersDone, 1);
  EXPECT_FALSE(w.isVisible());
}

TEST(PortWindow, NamesAddressPortAndSpeedAndClosesItself) {
  testsupport::TempHome home;
  // The address and port are given values of their own, while the speed is left alone and so shows
  // its default.
  home.ctx().Part<archives::ArchiveState>().AdrCorSaved = 3;
  home.ctx().Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::ComboBox_nRS232, "COM4");
  archives::TfInitPort w(home.ctx());
  w.show();
  EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), QString::fromUtf16(u"Адрес корректрора : 3"));
  EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), QString::fromUtf16(u"Номер  COM - порта: COM4"));
  EXPECT_EQ(w.findChild<QLabel*>("Label3")->text(), QString::fromUtf16(u"Скорость (бит/сек): 19200"));
  // No key or button is used; the window has to close by its own timer while events are processed.
  EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }, 2000));
}

}  // namespace
