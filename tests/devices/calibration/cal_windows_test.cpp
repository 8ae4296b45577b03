/*
 * Drives the calibration windows as real Qt widgets on top of the classic-link fixture. Open
 * windows are tracked by the flags CalWinJLR and PassWinJLR in the shared state, and visibility
 * and cell texts live in the records, so the tests compare widgets against both. Key events go
 * straight to the widgets, and RunFor or RunUntil then lets timers act before the result is
 * checked.
 */
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>

#include "cal_fixture.h"
#include "devices/calibration/cal_editor.h"
#include "devices/calibration/cal_grids.h"
#include "devices/calibration/cal_hooks.h"
#include "devices/calibration/jlr_pass.h"
#include "devices/calibration/ui/graph_pluk.h"
#include "devices/calibration/ui/jlr_window.h"
#include "devices/calibration/ui/k300_window.h"
#include "devices/calibration/ui/pass_jlr_window.h"
#include "params/correct_menu.h"
#include "params/start_timers.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"

using namespace devices;

namespace {

class CalWindows : public caltest::ClassicCal {
 protected:
  // Gives null when no action has that name. The callers dereference the result directly, so the
  // name must exist in the window.
  QAction* Action(QWidget& w, const QString& name) {
    for (QAction* a : w.findChildren<QAction*>())
      if (a->objectName() == name) return a;
    return nullptr;
  }
  // sendEvent runs the handler before it returns, so its direct effects can be checked on the next
  // line. Just the press is sent, without a release.
  void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
  }
};

TEST_F(CalWindows, MenuItemsOfTheParametersWindowAreServed) {
  for (const char* item : {"JLR", "K3001"}) EXPECT_TRUE(params::CorMenuItemReady(ctx, item)) << item;
  ctx.Part<params::CorrectHooks>().ShowJLR();
  ctx.Part<params::CorrectHooks>().ShowMet_K300();
  ctx.Part<params::CorrectHooks>().ShowPassJLR();
  EXPECT_EQ(ui.opened, QStringList({"TfJLR:0", "TMet_K300:0", "TfPassJLR:0"}));
}

TEST_F(CalWindows, JlrWindowOpensWithARedCurve) {
  // Even entries go to the first column of a table row and odd ones to its Kq column: entry 3 is
  // 1.003, entry 4 is 40. The 28 entries make 14 rows, the same 14 that ends the x axis, though
  // the largest first-column value is 260.
  for (int i = 0; i < 28; ++i) ps.CoefTabJLR[i] = shell::SingleToStr4(i % 2 ? 1.0f + i / 1000.0f : 10.0f * i);
  ps.CalPermitJLR = 1;
  TfJLR w(ctx);
  w.show();
  ASSERT_TRUE(RunUntil([&] { return w.Chart().CurveCount() == 1; }, 1000));
  EXPECT_EQ(w.Chart().Curve(0).ColorGraph, QColor(Qt::red));
  EXPECT_DOUBLE_EQ(w.Chart().MinYValue(), -0.5);
  EXPECT_DOUBLE_EQ(w.Chart().MaxXValue(), 14);
  const QImage shot = w.Chart().grab().toImage();
  int red = 0;
  // Pixels must be pure red to count, so blended edges are left out. The limit of 50 is a loose
  // floor that shows a curve was really painted.
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) red += shot.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 50);
  // Qt gives a disabled widget no mouse input, so clicks on this chart cannot zoom it.
  EXPECT_FALSE(w.Chart().isEnabled());
  EXPECT_TRUE(Action(w, "N1")->isVisible());
  EXPECT_EQ(st.CalWinJLR, 1);
  w.reject();
  EXPECT_EQ(st.CalWinJLR, 0);
}

TEST_F(CalWindows, K300FileMenuOnlyAtAccessLevelFive) {
  for (int level : {0, 1, 5}) {
    ctx.shell.AccessLevel = quint8(level);
    TMet_K300 w(ctx);
    RunFor(200);
    // The record and the real menu action are checked separately, because the record could change
    // without the window following it.
    EXPECT_EQ(k300.Visible(K300Record::N8), level == 5) << level;
    EXPECT_EQ(Action(w, "N8")->isVisible(), level == 5) << level;
    EXPECT_TRUE(k300.Grid("StringGrid1").Cell(0, 7).startsWith("Коэффициент предварительного делителя"));
  }
  ctx.Part<shell::SettingsRecord>().SetChecked("CheckBox_EraseCOM", true);
  OpenK300Window(ctx);
  EXPECT_FALSE(k300.Visible(K300Record::N4));
}

TEST_F(CalWindows, PasswordWindowOpensTheJlrWindowOnlyWhenGranted) {
  auto& timers = ctx.Part<params::CorTimers>();
  {
    TfPassJLR w(ctx);
    w.show();
    RunFor(100);
    // CalWinJLR is already 1 while the password window is open. Leaving with Escape has to take
    // back both flags and must not start tStartRegCalQ.
    EXPECT_EQ(st.CalWinJLR, 1);
    EXPECT_EQ(st.PassWinJLR, 1);
    Key(w.findChild<QLineEdit*>("ePass"), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  }
  EXPECT_EQ(st.CalWinJLR, 0);
  EXPECT_EQ(st.PassWinJLR, 0);
  EXPECT_FALSE(timers.tStartRegCalQ.IsActive());

  TfPassJLR w(ctx);
  w.show();
  RunFor(100);
  auto* edit = w.findChild<QLineEdit*>("ePass");
  edit->setText("4444");
  Key(edit, Qt::Key_Return);  // no port for the newer line: PassKeyDown reports it itself
  ps.CorAccessLevel = 4;      // the device granted level 4
  ASSERT_TRUE(RunUntil([&] { return !w.isVisible(); }, 1000));
  EXPECT_TRUE(ctx.Part<JlrPass>().Granted());
  EXPECT_EQ(st.CalWinJLR, 1);
  EXPECT_TRUE(timers.tStartRegCalQ.IsActive());
}

TEST_F(CalWindows, StatesAreClearedByTheResetsAndTheExchangeWindowStaysWhileCalibrating) {
  st.JLRExchOn = st.K300ExchOn = st.CalWinJLR = st.PassWinJLR = 1;
  // This reset clears PassWinJLR but leaves CalWinJLR, so an open calibration window still holds
  // back the closing of the exchange window below.
  ctx.Part<shell::MainHooks>().ClearTransientState();
  EXPECT_EQ(st.PassWinJLR, 0);
  EXPECT_EQ(st.CalWinJLR, 1);
  int closes = 0;
  ctx.Part<params::CorrectHooks>().CloseRS_NewC = [&] { ++closes; };
  ctx.Part<params::ModbusHooks>().StartCloseWin();
  RunFor(200);
  EXPECT_EQ(closes, 0);
  ctx.Part<shell::Hooks>().ResetDeviceStates();
  // The sum is 0 when the three flags are cleared together, and with them gone the same
  // StartCloseWin call does close.
  EXPECT_EQ(st.JLRExchOn + st.K300ExchOn + st.CalWinJLR, 0);
  ctx.Part<params::ModbusHooks>().StartCloseWin();
  RunFor(200);
  EXPECT_EQ(closes, 1);
}

}  // namespace

namespace {

TEST_F(CalWindows, KeyOnAGridCellOpensTheEditorForThatCell) {
  TfJLR w(ctx);
  w.show();
  auto* view = w.findChild<QTableView*>("StringGrid2");
  ASSERT_NE(view, nullptr);
  jlr.Grid("StringGrid2").SetCell(2, 4, "1.01");
  // The model index takes row then column, while the grid's cell functions take column then row:
  // index(4, 2) is Cell(2, 4).
  view->setCurrentIndex(view->model()->index(4, 2));
  QString edited;
  ctx.Part<CalHooks>().ShowEditJLR = [&] {
    edited = ctx.Part<CalEditState>().EditText;
    EditorEnter(ctx, "0.99");
  };
  // The digit opens the editor but is not its starting text: the hook still sees 1.01. The
  // accepted 0.99 then gives -1.0000 percent beside it.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(view, &key);
  EXPECT_EQ(edited, "1.01");
  EXPECT_EQ(jlr.Grid("StringGrid2").Cell(2, 4), "0.99");
  EXPECT_EQ(jlr.Grid("StringGrid2").Cell(3, 4), "-1.0000");
  w.reject();
}

}  // namespace
