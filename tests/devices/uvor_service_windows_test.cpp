/*
 * Checks the uVor windows as a user meets them: grid texts, painted pixels, tooltips, accessible
 * names, keys and buttons. The fixture's simulator supplies the data, and the tests set its fields
 * before the run that reads them. A window is shown, its timers are fired or run, pending events
 * are processed so that the widgets catch up, and the children are then looked up by object name.
 * Closing is checked on both sides, in the widget's visibility and in the state or hook behind it.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "devices/uvor/ui/service_windows.h"
#include "devices/uvor/ui/setting_windows.h"
#include "devices/uvor/ui/uvor_windows.h"
#include "shell/ui/main_window.h"
#include "devices/uvor/uvor_caps.h"
#include "shell/hooks.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"
#include "uvor_windows_fixture.h"

namespace {

using uvortest::UvorWindowsFixture;

class UvorServiceWindows : public UvorWindowsFixture {};

// Byte i holds i + 1, so a value in a grid tells which payload byte it came from: the 9 expected
// in the signal row is the byte at index 8.
QByteArray Counted(int n) {
  QByteArray b;
  for (int i = 0; i < n; ++i) b.append(char(i + 1));
  return b;
}

// The offscreen grab of a cell: the pixel colour under its text differs from the background.
bool CellDrawn(QTableView* view, int row, int col) {
  // The rectangle is in viewport coordinates, so the viewport is grabbed and not the view itself.
  const QRect r = view->visualRect(view->model()->index(row, col));
  const QImage img = view->viewport()->grab(r).toImage();
  // The top-left pixel is taken as the background; one pixel of another colour anywhere in the
  // cell then counts as drawn.
  const QRgb corner = img.pixel(0, 0);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != corner) return true;
  return false;
}

TEST_F(UvorServiceWindows, TheFlagsWindowShowsTheDecodedGrids) {
  // QPointer becomes null if the window is deleted elsewhere, which leaves the delete at the end
  // harmless.
  QPointer<devices::TfDiagFlags> w = new devices::TfDiagFlags(ctx);
  w->show();
  // Fired by hand, so that the start handler has run before the telemetry reply comes in.
  flags().tInit.Fire();
  dev.telemetryPayload = Counted(51);
  RunMode(devices::kModeTelemetry);
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), devices::CapTabDiagFlags.Text(14, 2));
  auto* telem = w->findChild<QTableView*>(QStringLiteral("sgTelem_uVor"));
  auto* flagGrid = w->findChild<QTableView*>(QStringLiteral("sgFlag_uVor"));
  auto* phone = w->findChild<QLabel*>(QStringLiteral("stNumPhone"));
  ASSERT_TRUE(telem && flagGrid && phone);
  EXPECT_EQ(telem->model()->index(5, 0).data().toString(), QStringLiteral("уровень сигнала SIM-1"));
  EXPECT_EQ(telem->model()->index(5, 1).data().toString(), QStringLiteral("9"));
  EXPECT_EQ(telem->columnWidth(0), 300);
  EXPECT_EQ(ScreenReaderText(phone, QAccessible::Name), QString::number(dev.phone));
  EXPECT_TRUE(CellDrawn(telem, 5, 1));
  // Fails only when the cell has no text and yet something is painted in it; a cell with text
  // passes whatever its pixels are.
  EXPECT_FALSE(CellDrawn(telem, 17, 1) && telem->model()->index(17, 1).data().toString().isEmpty());
  auto* exit = w->findChild<QToolButton*>(QStringLiteral("TB_Exit"));
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->toolTip(), devices::HintTabDiagFlags.Text(8, 2));
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("uvor_flags_window")));
  exit->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(qzm().FlagsOpenQZM, 0);
  delete w;
}

TEST_F(UvorServiceWindows, TheMonitorLogIsColouredAndF10ClosesIt) {
  dev.logAfterTask = true;
  StartPolling();
  QPointer<devices::TfContrMod> w = new devices::TfContrMod(ctx);
  w->show();
  // Both conditions are needed: the closing caption must be the last log line, and the engine must
  // have closed as well.
  ASSERT_TRUE(RunUntil([this] {
    return !monitor().Log().Lines().isEmpty() && monitor().Log().Lines().last().text.endsWith(devices::CapTabContrMod.Text(2, 2)) &&
           !engine().IsOpen();
  }));
  QApplication::processEvents();
  auto* log = w->findChild<QTextEdit*>(QStringLiteral("reWinContrMod"));
  ASSERT_TRUE(log);
  // The HTML proves the colours are in the document; the pixel scan further down proves that one
  // of them reaches the screen.
  const QString html = log->toHtml();
  EXPECT_TRUE(html.contains(QStringLiteral("Уровень сигнала")));
  EXPECT_TRUE(html.contains(QStringLiteral("#008000"))) << "green event lines";
  EXPECT_TRUE(html.contains(QStringLiteral("#800000"))) << "maroon value lines";
  EXPECT_TRUE(html.contains(QStringLiteral("#0000ff"))) << "blue step lines";
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("uvor_modem_monitor")));
  const QImage shot = log->viewport()->grab().toImage();
  bool green = false;
  // The limits single out #008000, with green 128 and red 0. A white background fails on its red
  // of 255, maroon and blue on their green of 0.
  for (int y = 0; y < shot.height() && !green; ++y)
    for (int x = 0; x < shot.width() && !green; ++x) green = QColor(shot.pixel(x, y)).green() > 100 && QColor(shot.pixel(x, y)).red() < 60;
  EXPECT_TRUE(green) << "green text is drawn";
  // Escape must leave the monitor open, so it is tried before F10, which closes it.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  QTest::keyClick(w, Qt::Key_F10);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(qzm().MonitorOpen, 0);
  delete w;
}

TEST_F(UvorServiceWindows, TheFlowComputerPasswordIsEchoedAsAPassword) {
  dev.identText = "uVoU-52.13";
  dev.type = 52;
  // The check runs to its end before the window is made, so its result is already in the state
  // when the window opens.
  RunMode(devices::kModeKronCheck);
  QPointer<devices::TfKronT> w = new devices::TfKronT(ctx);
  w->show();
  ASSERT_TRUE(RunUntil([this] { return kron().Record().Visible(devices::KronTRecord::pBaza); }));
  auto* password = w->findChild<QLineEdit*>(QStringLiteral("lePassWord"));
  ASSERT_TRUE(password);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_EQ(ScreenReaderText(password, QAccessible::Name), devices::CapTabKronT.Text(5, 2));
  w->reject();
  EXPECT_FALSE(engine().IsOpen());
  delete w;
}

TEST_F(UvorServiceWindows, EscInTheToolBarEndsTheProgram) {
  int ended = 0;
  // A counter takes the place of the hook, so the request to end the program is seen without a
  // main window.
  ctx.Part<shell::Hooks>().CloseMainWindow = [&] { ++ended; };
  QPointer<devices::TfUVOR> w = new devices::TfUVOR(ctx);
  w->show();
  toolbar().tInit.Fire();
  QApplication::processEvents();
  auto* kron = w->findChild<QToolButton*>(QStringLiteral("TB_Kron"));
  ASSERT_TRUE(kron);
  EXPECT_EQ(kron->toolTip(), devices::HintTabUVOR.Text(8, 2));
  EXPECT_TRUE(SaveScreenshot(*w, QStringLiteral("uvor_tool_bar")));
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(ended, 1);
  delete w;
}

TEST_F(UvorServiceWindows, TheCorrectorItemOfEditionTenOpensTheToolBar) {
  ctx.shell.ProgEdition = 10;
  shell::TMenuCorr owner(ctx);
  {
    // The inner block destroys the windows object before the last check, which expects the
    // ShowUVOR slot to be empty again.
    devices::UvorWindows windows(ctx, owner);
    QString shown;
    // OpenByName does not return while the window is modal. The timer is queued beforehand and
    // fires inside the modal loop, where it notes the object name and closes the window; without
    // it the call would wait for a user.
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        shown = modal->objectName();
        modal->close();
      }
    });
    EXPECT_TRUE(owner.OpenByName(QStringLiteral("TfUVOR"), 0));
    EXPECT_EQ(shown, QStringLiteral("fUVOR"));
    EXPECT_FALSE(toolbar().IsOpen());
  }
  EXPECT_FALSE(ctx.Part<shell::MainHooks>().ShowUVOR) << "the slot goes with the windows";
}

}  // namespace
