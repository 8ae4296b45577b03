/*
 * Shows the two record windows over a test registry and checks captions, enabled states, grid
 * contents and how they close. Each window takes its state from the context, so the record kind,
 * the query or the selected corrector is set before the window is built. The last test covers
 * opening by name, which depends on a live RecordWindows object.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "database/bdmesk_openers.h"
#include "database/bdmesk_state.h"
#include "database/registry_fixture.h"
#include "database/registry_lists.h"
#include "polling/last_wr.h"
#include "polling/ui/record_windows.h"
#include "shell/check_list_model.h"
#include "shell/delay_ms.h"
#include "shell/main_hooks.h"
#include "support/screenshot.h"

namespace {

namespace kind = database::kind;

void Shoot(QWidget& window, const QString& name) {
  // ASSERT leaves only this helper, so after a failed save the picture is not read, but the
  // calling test goes on.
  ASSERT_TRUE(SaveScreenshot(window, name));
  const QImage shot(QCoreApplication::applicationDirPath() + "/screenshots/" + name + ".png");
  // The picture is in device pixels and the window size in logical ones: 400 by 300 at a ratio of
  // 2 gives 800 by 600.
  EXPECT_EQ(shot.size(), window.size() * window.devicePixelRatio()) << name.toStdString();
}

TEST(SelBDBazWindow, ShowsItsButtonsAndTheChartButtonFollowsTheKind) {
  dbtest::RegistryHome home;
  // An empty opener makes the chart window known by name without building it, so the two rounds
  // differ only in BazKind: the chart button is enabled for 2 and disabled for 5.
  home.ctx().Part<shell::MainHooks>().FormOpeners.insert("TfMakeGrafMK", [](int) {});
  for (int k : {2, 5}) {
    home.ctx().Part<database::BDmeskRecord>().BazKind = k;
    polling::TfSelBD_Baz window(home.ctx());
    window.show();
    EXPECT_EQ(window.BitBtn_Graf->text(), QStringLiteral(u"График"));
    EXPECT_EQ(window.BitBtn_DelRec->text(), QStringLiteral(u"Удалить запись"));
    EXPECT_EQ(window.BitBtn_Esc->text(), QStringLiteral(u"Отмена"));
    EXPECT_EQ(window.BitBtn_DelRec->accessibleName(), QStringLiteral(u"Удалить запись"));
    EXPECT_FALSE(window.Panel_Wait->isVisible());
    EXPECT_EQ(window.Panel_Wait->text(), QStringLiteral(u"ОЖИДАЙТЕ"));
    EXPECT_EQ(window.BitBtn_Graf->isEnabled(), k == 2);
    if (k == 2) Shoot(window, "TfSelBD_Baz");
    window.BitBtn_Esc->click();
    EXPECT_FALSE(window.isVisible());
  }
}

TEST(SelBDBazWindow, DeleteWithNoSelectedRecordAsksNothingAndCloses) {
  dbtest::RegistryHome home;
  home.ctx().Part<database::BDmeskRecord>().BazKind = 2;
  // The query is prepared with no record appended, so there is nothing to select. The delete
  // button must then close the window without asking.
  home.ts().PrepQueryBD(kind::nHour);
  polling::TfSelBD_Baz window(home.ctx());
  window.show();
  window.BitBtn_DelRec->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(home.ui().questions.isEmpty());
  EXPECT_EQ(home.ctx().Part<database::BDmeskRecord>().HiddenGridKind, 0) << "the grid is shown again";
}

TEST(LastWrWindow, FillsItsGridOnceShownAndClosesOnEsc) {
  dbtest::RegistryHome home;
  ASSERT_TRUE(home.Register("123456"));
  home.Append(kind::nHour, "t123456", {{5, QDateTime(QDate(2024, 3, 5), QTime(14, 0))}, {7, "04.03.2024"}, {8, "13:00"}});
  database::FillCorCheckList(home.ctx());
  // The window shows the corrector selected in this list, so the list is filled and the item
  // chosen first.
  home.ctx().Part<shell::CorCheckList>().SetItemIndex(0);
  polling::TfLastWr window(home.ctx());
  window.show();
  // The grid appears some time after show(), so this waits in steps of 10 ms, about a second at
  // most, and stops as soon as it is visible.
  for (int i = 0; i < 100 && !window.sgLastWR->isVisible(); ++i) shell::DelayMs(10);
  ASSERT_TRUE(window.sgLastWR->isVisible());
  EXPECT_EQ(window.sgLastWR->rowCount(), 10);
  EXPECT_EQ(window.sgLastWR->columnCount(), 3);
  EXPECT_EQ(window.sgLastWR->columnWidth(0), 126);
  EXPECT_EQ(window.sgLastWR->columnWidth(1), 175);
  EXPECT_EQ(window.sgLastWR->columnWidth(2), 187);
  EXPECT_EQ(window.sgLastWR->item(1, 1)->text(), "05.03.2024 14:00:00");
  // A row for which nothing was recorded shows two dashes instead of an empty cell.
  EXPECT_EQ(window.sgLastWR->item(3, 1)->text(), "--");
  EXPECT_EQ(window.windowTitle(), QStringLiteral(u"ТАВО-2.01   №123456 владелец:cfg0"));
  EXPECT_EQ(window.l_nCorr->text(), QStringLiteral(u"ТАВО-2.01   №123456"));
  EXPECT_EQ(window.ToolButton_Save->toolTip(), QStringLiteral(u"Сохранить во внешнем файле *.txt"));
  EXPECT_EQ(window.ToolButton_Exit->accessibleName(), QStringLiteral(u"Выход"));
  Shoot(window, "TfLastWr");
  // The window closes on the release of Escape, not the press. The event is sent straight to the
  // window, so keyboard focus plays no part.
  QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &esc);
  EXPECT_FALSE(window.isVisible());
}

TEST(RecordWindows, AreOpenedByNameWhileRegistered) {
  dbtest::RegistryHome home;
  {
    // The inner block ends this object's life before the last check: its destructor takes the
    // names back, so TfLastWr can no longer be opened.
    polling::RecordWindows windows(home.ctx());
    EXPECT_TRUE(database::CanOpenWindow(home.ctx(), "TfSelBD_Baz"));
    EXPECT_TRUE(database::CanOpenWindow(home.ctx(), "TfLastWr"));
  }
  EXPECT_FALSE(database::CanOpenWindow(home.ctx(), "TfLastWr"));
}

}  // namespace
