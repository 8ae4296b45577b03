/*
 * Shows the real polling window over a temporary home and checks its texts, lists, logs, splitters
 * and tick boxes. The fixture first fills the records in the application context (groups, three
 * ticked devices, the schedule, one line in each log) and then builds the window on that context.
 * The tests change those records or click on the widgets, let the event loop run, and compare what
 * the widgets and the records hold. Widgets are looked up by object name.
 */
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "polling/charg_record.h"
#include "polling/console_timers.h"
#include "polling/group_index.h"
#include "polling/poll_log.h"
#include "polling/schedule.h"
#include "polling/ui/charg_window.h"
#include "polling_fixture.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"

namespace {

using namespace polling;
using pollingtest::DeviceItem;
using R = ChargRecord;

class ChargWindow : public pollingtest::PollingTest {
 protected:
  void SetUp() override {
    // Both group files must be written before LoadGrList. The two lines of the name file become
    // the two rows expected in the group list.
    WriteLines("Group\\name_G.000", {"1/g1/Юг", "0/g2/Север"});
    WriteLines("Group\\g1", {"0*Юг", "1*08:00-10:00-01:00", "2*001000000000"});
    LoadGrList(ctx());
    for (const QString& item : {pollingtest::kDeviceA, pollingtest::kDeviceB, pollingtest::kDeviceC})
      charg().CheckListBox_ChCor.Add(item, true);
    SetTimeListHeader(ctx());
    BuildPollSchedule(ctx(), false);
    // Logged before the window exists, so the window has to show lines that are older than itself.
    LogPollLine(ctx(), 0, QStringLiteral(u"Вызов -> \"Юг\""));
    AddEventMsg(ctx(), 2, QStringLiteral(u"*СТОП ОПРОС*"));
    window = std::make_unique<TfChargBD>(ctx());
    window->show();
    // Runs the event loop so that showing and layout are done before a test reads sizes or clicks.
    QTest::qWait(50);
  }
  template <class W>
  W* Find(const QString& name) {
    W* w = window->findChild<W*>(name);
    // Records a failure with the missing name but does not stop the test, so the returned pointer
    // can be null.
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }

  std::unique_ptr<TfChargBD> window;
};

TEST_F(ChargWindow, ShowsTheStateTheListsAndTheLogsAndIsGrabbed) {
  // One tick is run by hand, and events after it, before the state line is read.
  Timer_CiklTick(ctx());
  QTest::qWait(20);
  auto* state = Find<QLineEdit>("LabeledEdit_StateQ");
  EXPECT_EQ(state->text(), QStringLiteral(u"опросы выключены"));
  EXPECT_EQ(state->accessibleName(), QStringLiteral(u"состояние опроса"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral(u"БД"));
  auto* devices = Find<QListView>("CheckListBox_ChCor");
  EXPECT_EQ(devices->model()->rowCount(), 3);
  EXPECT_EQ(devices->accessibleName(), QStringLiteral(u"Опрашиваемые корректоры"));
  EXPECT_EQ(devices->toolTip(), QStringLiteral(u"Правая кнопка мышки вызывает выпадающее меню..."));
  EXPECT_EQ(Find<QListView>("CheckListBox_ChGroup")->model()->rowCount(), 2);
  EXPECT_TRUE(Find<QTextEdit>("RichEdit_WinCh")->toPlainText().contains(QStringLiteral(u"Вызов -> \"Юг\"")));
  EXPECT_TRUE(Find<QTextEdit>("RichEdit_StepQuest")->toPlainText().contains(QStringLiteral(u"*СТОП ОПРОС*")));
  auto* stop = Find<QToolButton>("ToolButton_Stop");
  EXPECT_EQ(ScreenReaderText(stop, QAccessible::Name), QStringLiteral(u"Останов опроса"));
  EXPECT_FALSE(Find<QToolButton>("ToolButton_Print")->isEnabled()) << "no report window registered";
  EXPECT_FALSE(Find<QToolButton>("ToolButton_Help")->isVisible());

  ASSERT_TRUE(SaveScreenshot(*window, QStringLiteral("TfChargBD")));
  const QImage shot(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/TfChargBD.png"));
  // The picture is read back from the folder beside the test program. Its pixel size equals the
  // window size as long as the display scale is 1.
  EXPECT_EQ(shot.size(), window->size());
  EXPECT_TRUE(window->isMaximized());
}

TEST_F(ChargWindow, APersonsTickOnADeviceIsPutBackDuringAGroupPoll) {
  // Mode 2 is the group poll, in which the ticks may not be changed by hand; it has to be set
  // before the click.
  poll().PollMode = 2;
  auto* devices = Find<QListView>("CheckListBox_ChCor");
  const QRect item = devices->visualRect(devices->model()->index(1, 0));
  // Aims at the tick box near the left edge of the second row: half the row height plus 2 pixels,
  // so 12 pixels in for a row 20 high. visualRect is in viewport coordinates, which is why the
  // click goes to the viewport.
  const QPoint box(item.left() + item.height() / 2 + 2, item.center().y());
  QTest::mouseClick(devices->viewport(), Qt::LeftButton, {}, box);
  QTest::qWait(20);
  // The tick looks the same whether it was put back or never touched, so the message is what
  // proves that the click arrived.
  ASSERT_EQ(home.ui().messages.size(), 1) << "the click did not reach the tick box";
  EXPECT_EQ(home.ui().messages[0], QStringLiteral(u"режим выборочного опроса - группа!!! Коррекция запрещена"));
  EXPECT_TRUE(charg().CheckListBox_ChCor.Checked(1));
}

TEST_F(ChargWindow, TheSplittersKeepTheHeightsOfTheirLowerPanels) {
  ctx().shell.ChargSplitTop = 300;
  ctx().shell.ChargSplitBottom = 150;
  // The heights were changed while the window was open; hiding and showing it makes it take them
  // up. The tolerance of 8 pixels accepts 292 to 308 for the upper value.
  window->hide();
  window->show();
  QTest::qWait(20);
  EXPECT_NEAR(Find<QWidget>("Panel_ChCor")->height(), 300, 8);
  EXPECT_NEAR(Find<QWidget>("Panel_Quest")->height(), 150, 8);
}

// "Текущие сообщения" and the event log keep their newest line in sight as lines come.
TEST_F(ChargWindow, TheLogsScrollToTheirNewestLine) {
  // The fixture's window is maximized; a smaller fixed size makes sure that 200 lines overflow
  // both logs.
  window->resize(900, 600);
  QTest::qWait(20);
  for (int i = 0; i < 200; ++i) {
    // Alternates two line kinds, 2 for even and 0 for odd numbers, so scrolling is tried with
    // both; the last line, 199, is of kind 0.
    LogPollLine(ctx(), i % 2 ? 0 : 2, QStringLiteral(u"строка %1").arg(i));
    AddEventMsg(ctx(), 0, QStringLiteral(u"событие %1").arg(i));
  }
  QTest::qWait(20);
  for (const char* name : {"RichEdit_WinCh", "RichEdit_StepQuest"}) {
    SCOPED_TRACE(name);
    auto* log = Find<QTextEdit>(QString::fromLatin1(name));
    QScrollBar* bar = log->verticalScrollBar();
    // With a maximum of 0 the next check would hold without any scrolling.
    ASSERT_GT(bar->maximum(), 0) << "more lines than the log shows";
    EXPECT_EQ(bar->value(), bar->maximum());
    const QTextBlock last = log->document()->lastBlock();
    EXPECT_TRUE(last.text().endsWith(QStringLiteral("199")));
    // Checks the line's own rectangle too, since cursorRect is relative to the viewport and falls
    // outside it for a line scrolled out of view.
    EXPECT_TRUE(log->viewport()->rect().intersects(log->cursorRect(QTextCursor(last)))) << "the newest line in sight";
  }
}

}  // namespace
