#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QToolButton>

#include "../group_fixture.h"
#include "dbreports/ui/select_bd_window.h"
#include "support/pty_pair.h"
#include "support/screenshot.h"

namespace {

using namespace dbreportstest;

class SelectBDWindow : public ::testing::Test, public GroupDb {};

// The window runs its collection from its own timers; afterwards it fills the screen's
// available area (the frame included), shows "ПРОДОЛЖИТЬ" and the grids' titles (grab saved as a PNG in the build
// folder).
TEST_F(SelectBDWindow, CollectsAndShowsTheGrids) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  HourRec("t000001", QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC), {"1", "10", "0", "0", "1", "10"});
  Period(true, "01.03.2024", "10:00", "01.03.2024", "12:00");
  ASSERT_TRUE(dbreports::GetSelPeriod(ctx()));
  dbreports::TfSelectBD w(ctx());
  w.show();
  auto* next = w.findChild<QToolButton*>(QStringLiteral("sbNext"));
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(WaitFor([&] { return next->isVisible(); }, 10000));
  EXPECT_EQ(next->text(), QStringLiteral("ПРОДОЛЖИТЬ"));
  EXPECT_EQ(next->accessibleName(), QStringLiteral("ПРОДОЛЖИТЬ"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral(u"\"отчет\" - подготовка данных группы  : \"Юг\""));
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowSystemMenuHint));
  QStringList titles;
  for (const char* name : {"sgSelCor", "sgSlimArc", "sgSelArc"}) {
    auto* view = w.findChild<QTableView*>(QString::fromLatin1(name));
    ASSERT_NE(view, nullptr) << name;
    titles << view->model()->index(0, 0).data().toString();
  }
  EXPECT_EQ(titles, (QStringList{"ном.", "ном.", "дата"}));
  QCoreApplication::processEvents();
  // Maximised: the window with its frame fills the available area, the grab is its inside.
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(w.frameGeometry().size(), QGuiApplication::primaryScreen()->availableGeometry().size());
  EXPECT_EQ(shot.size(), w.size());
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("TfSelectBD")));
  w.reject();  // Esc does not leave the window
  EXPECT_TRUE(w.isVisible());
  auto* cancel = w.findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
