/*
 * Checks the window that picks the 18 statistics items, whose choice is held as a string with one
 * character per item. Showing the window turns the string into check marks; saving turns the marks
 * back into a full string, in the shared selection and in a file, while cancelling leaves both
 * alone. The last test covers the hook through which the report window opens it, which exists only
 * as long as the object that binds it.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include "dbreports/dbreports_register.h"
#include "dbreports/statistics/put_set_file.h"
#include "dbreports/ui/put_stat_window.h"
#include "reports/report_hooks.h"
#include "support/screenshot.h"
#include "support/temp_home.h"

namespace {

// Runs the event loop in short turns until the condition holds or five seconds pass. The condition
// is evaluated once more at the end, so the result reflects the final state even after a timeout.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

class PutStatWindow : public ::testing::Test {
 protected:
  // The home member is built before this body runs, so its context is ready for the registration,
  // and each test starts with the parts registered.
  PutStatWindow() { dbreports::RegisterDbReports(ctx()); }
  shell::AppContext& ctx() { return home.ctx(); }
  testsupport::TempHome home;
};

TEST_F(PutStatWindow, ShowsTheChoiceAndSavesTheChecksAsTheFile) {
  // Shorter than the 18 items on purpose: item 3 and those after it have no character and must
  // show unchecked.
  ctx().Part<dbreports::StatSelection>().PutSetStr = QStringLiteral("1x0");
  dbreports::TfPutStat w(ctx());
  w.show();
  auto* list = w.findChild<QListWidget*>(QStringLiteral("CheckListBox_PuStat"));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(WaitFor([&] { return list->count() == 18; }));
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("ном."));
  EXPECT_EQ(list->item(17)->text(), QStringLiteral("Справка"));
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);  // any character but "0"
  EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
  EXPECT_EQ(list->item(3)->checkState(), Qt::Unchecked);
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(236, 379));
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("TfPutStat")));
  auto* wr = w.findChild<QPushButton*>(QStringLiteral("BitBtn_Wr"));
  auto* esc = w.findChild<QPushButton*>(QStringLiteral("BitBtn_Esc"));
  ASSERT_NE(wr, nullptr);
  ASSERT_NE(esc, nullptr);
  EXPECT_EQ(wr->text(), QStringLiteral("Сохранить"));
  EXPECT_EQ(esc->text(), QStringLiteral("Отмена"));

  list->item(1)->setCheckState(Qt::Unchecked);
  list->item(16)->setCheckState(Qt::Checked);
  wr->click();
  // Items 0 and 16 are left checked, giving 1, fifteen zeros, 1, 0. Saving writes all 18
  // positions, so the "x" and the short length are gone; the line end belongs to the file only,
  // not to the string in memory.
  EXPECT_EQ(home.Read("Current\\PutSet.000"), QByteArray("100000000000000010\r\n"));
  EXPECT_EQ(ctx().Part<dbreports::StatSelection>().PutSetStr, QStringLiteral("100000000000000010"));
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(PutStatWindow, CancelKeepsTheChoice) {
  ctx().Part<dbreports::StatSelection>().PutSetStr = QStringLiteral("01");
  dbreports::TfPutStat w(ctx());
  w.show();
  auto* list = w.findChild<QListWidget*>(QStringLiteral("CheckListBox_PuStat"));
  ASSERT_TRUE(WaitFor([&] { return list->count() == 18; }));
  // A change is made before cancelling, so the unchanged string proves that it was dropped. The
  // string also keeps its two characters and is not filled up to 18.
  list->item(5)->setCheckState(Qt::Checked);
  w.findChild<QPushButton*>(QStringLiteral("BitBtn_Esc"))->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(ctx().Part<dbreports::StatSelection>().PutSetStr, QStringLiteral("01"));
  EXPECT_FALSE(home.Exists("Current\\PutSet.000"));
}

TEST_F(PutStatWindow, TheReportWindowsMenuItemIsBoundWhileTheWindowsLive) {
  QWidget owner;
  {
    dbreports::StatWindows windows(ctx(), owner);
    auto& show = ctx().Part<reports::ReportHooks>().ShowPutStat;
    // The hook is bound by the constructor of StatWindows, so it must be callable before any
    // window has been opened.
    ASSERT_TRUE(bool(show));
    show();
    EXPECT_EQ(home.ui().opened, QStringList({"TfPutStat:0"}));
    EXPECT_TRUE(ctx().Part<shell::MainHooks>().FormOpeners.contains(QStringLiteral("TfPutStat")));
  }
  // Leaving the block destroyed StatWindows, which must clear both the hook and the opener; a call
  // left behind would outlive the object that bound it.
  EXPECT_FALSE(bool(ctx().Part<reports::ReportHooks>().ShowPutStat));
  EXPECT_FALSE(ctx().Part<shell::MainHooks>().FormOpeners.contains(QStringLiteral("TfPutStat")));
}

}  // namespace
