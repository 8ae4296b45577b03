#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "dbreports/report_db.h"
#include "reports/print_ku.h"
#include "reports/reports_register.h"
#include "reports/ui/print_ku_window.h"
#include "reports/ui/report_windows.h"
#include "shell/main_hooks.h"
#include "support/screenshot.h"

namespace {

using namespace dbreportstest;
namespace mesk = database::mesk;

bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// The report window of the dispatcher edition over the registry (SQLite files through Qt SQL)
// with corrector ТАВО-1.01 N 000815, the report and database report layers registered and the
// report windows opened by name.
class BdReportWindow : public ::testing::Test, public ReportDb {
 protected:
  BdReportWindow() {
    reports::RegisterReports(ctx());
    dbreports::RegisterDbReports(ctx());
    shell::Call(ctx().Part<shell::Hooks>().DefaultPageSetup);
    ctx().shell.ProgEdition = 1;
    ctx().shell.LangUI = 2;
    Registry(QStringLiteral("t000815"), {{mesk::kSerialNum, QStringLiteral("000815")},
                                         {mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
  }
  // The window up, its start timer run and the database box ticked as a person would.
  void Open(reports::TPrint_ku& window) {
    window.show();
    ASSERT_TRUE(WaitFor([this] { return !rec().Enabled(R::Timer_Init); }));
    ASSERT_TRUE(rec().Visible(R::CheckBox_PrintBD)) << "the database reports are there";
    Click(window, "CheckBox_PrintBD");
  }
  void Click(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible()) << name;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  QWidget* Child(QWidget& window, const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); }
  // Where the widget stands in the window.
  int LeftIn(QWidget& window, const char* name) { return Child(window, name)->mapTo(&window, QPoint(0, 0)).x(); }
};

// The poll records' view as the window lays it out: the poll panel instead of the period kinds,
// "БД" moved to the left edge, the period panel hidden until "Дата" asks for the begin with its
// time; a grab of the window is kept in the build folder.
TEST_F(BdReportWindow, ThePollViewMovesTheControlsAsTheRulesSay) {
  reports::TPrint_ku window(ctx());
  Open(window);
  const int printBdAlone = LeftIn(window, "CheckBox_PrintBD");
  EXPECT_EQ(Child(window, "CheckBox_PrintBD")->x(), 578) << "the report view keeps it in place";
  Click(window, "RadioButton_Quest");
  ASSERT_TRUE(rec().Checked(R::RadioButton_Quest));
  EXPECT_TRUE(Child(window, "Panel_Quest")->isVisible());
  EXPECT_FALSE(Child(window, "Panel3")->isVisible());
  EXPECT_FALSE(Child(window, "Panel_DateTime")->isVisible());
  EXPECT_FALSE(Child(window, "RadioButton_Gas")->isVisible());
  EXPECT_EQ(Child(window, "CheckBox_PrintBD")->x(), 14);
  EXPECT_LT(LeftIn(window, "CheckBox_PrintBD"), printBdAlone);
  ASSERT_TRUE(SaveScreenshot(window, QStringLiteral("TPrint_ku_poll")));
  const QImage shot(QCoreApplication::applicationDirPath() + "/screenshots/TPrint_ku_poll.png");
  EXPECT_EQ(shot.size(), window.size());
  EXPECT_GE(shot.width(), 800);

  Click(window, "CheckBox_DataQuest");
  EXPECT_TRUE(Child(window, "Panel_DateTime")->isVisible());
  EXPECT_EQ(Child(window, "Panel_DateTime")->width(), 230);
  EXPECT_TRUE(Child(window, "TimePickerBeg")->isVisible());
  EXPECT_FALSE(Child(window, "DatePickerEnd")->isVisible());
  EXPECT_EQ(window.findChild<QAbstractButton*>(QStringLiteral("RadioButton_TimeQuest"))->text(),
            QStringLiteral(u"Опрос за время..."));
}

TEST_F(BdReportWindow, TheStatisticsOfADayShowOnlyTheDateBesidePanel3) {
  reports::TPrint_ku window(ctx());
  Open(window);
  Click(window, "RadioButton_StatD");
  Click(window, "RadioButton1");
  EXPECT_TRUE(Child(window, "Panel3")->isVisible());
  EXPECT_EQ(Child(window, "Panel_DateTime")->width(), 152);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral(u"Дата"));
  EXPECT_FALSE(Child(window, "DatePickerEnd")->isVisible());
  const int nextToPanel3 = Child(window, "Panel3")->width() + 10;
  EXPECT_EQ(Child(window, "CheckBox_PrintBD")->x(), nextToPanel3);
  EXPECT_EQ(ctx().Part<R>().Geom.Panel3Width + 10, nextToPanel3);
  Click(window, "RadioButton_Alar");
  EXPECT_EQ(Child(window, "CheckBox_ShortAl")->x(), nextToPanel3);
  EXPECT_TRUE(Child(window, "CheckBox_ShortAl")->isVisible());
}

// "ПРОСМОТР" of a device list: the run is prepared, the progress window builds it and the
// preview shows the title, the list's protocol line and the registry's corrector.
TEST_F(BdReportWindow, AListRunFromTheMenuFillsThePreview) {
  QWidget owner;
  reports::ReportWindows windows(ctx(), owner);
  reports::TPrint_ku window(ctx());
  Open(window);
  Click(window, "RadioButton_Index");
  ASSERT_TRUE(rec().Checked(R::RadioButton_Cor));
  auto* view = window.findChild<QAction*>(QStringLiteral("N2"));
  ASSERT_TRUE(view->isEnabled());
  ui().opened.clear();
  view->trigger();
  ASSERT_EQ(ui().opened, QStringList{"TWaitPr:1"}) << ui().messages.join("; ").toStdString();
  ctx().Part<shell::MainHooks>().FormOpeners.value(QStringLiteral("TWaitPr"))(1);  // as the program's port opens it
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the run closed the progress window";
  EXPECT_TRUE(ui().messages.isEmpty()) << ui().messages.join("; ").toStdString();
  const QStringList shown = window.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText().split(u'\n');
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown[0], QStringLiteral(u"/*перечень* Складен:05.03.2024 14:07:09/"));
  EXPECT_EQ(shown[1], QStringLiteral(u"**ПРОТОКОЛ  - /Перечень/все корректора БД/"));
  EXPECT_TRUE(shown.contains(QStringLiteral(u"|1    |ТАВО-1.01   |000815|                                |            |")))
      << shown.join(u'\n').toStdString();
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
}

}  // namespace
