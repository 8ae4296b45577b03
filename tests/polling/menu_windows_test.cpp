/*
 * Opens the group menu and the corrector menu as real windows, clicks their buttons and checks
 * which are enabled, what is recorded and whether the window closes. Each is shown and given 80 ms
 * of event loop first, because a timer sets the buttons after the window appears.
 */
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "polling/charg_record.h"
#include "polling/cor_menu.h"
#include "polling/group_index.h"
#include "polling/ui/menu_windows.h"
#include "polling_fixture.h"

namespace {

using namespace polling;

class MenuWindows : public pollingtest::PollingTest {
 protected:
  // Returns captions in the order findChildren gives, so the expected lists depend on that order
  // too.
  template <class W>
  QStringList EnabledButtons(W& window) {
    QStringList names;
    for (auto* b : window.template findChildren<QPushButton*>())
      if (b->isEnabled()) names << b->text();
    return names;
  }
};

TEST_F(MenuWindows, TheGroupMenuWithoutGroupsRefusesANewGroupAndStaysOpen) {
  TfSelRegG menu(ctx());
  menu.show();
  QTest::qWait(80);  // Timer_Init
  EXPECT_EQ(EnabledButtons(menu), (QStringList{QStringLiteral(u"Новая группа..."), QStringLiteral(u"Отмена")}))
      << "no group, and the gas editor and pack windows are not there";
  auto* newGroup = menu.findChild<QPushButton*>("BitBtn_NewG");
  ASSERT_NE(newGroup, nullptr);
  newGroup->click();
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Нет зарегистрированных приборов!!!")});
  EXPECT_TRUE(menu.isVisible());
  menu.findChild<QPushButton*>("BitBtn_Esc")->click();
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(MenuWindows, TheCorrectorMenuRecordsTheChoiceOfAButtonAndEscRecordsNone) {
  charg().CheckListBox_ChCor.Add(pollingtest::kDeviceA);
  charg().CheckListBox_ChCor.SetItemIndex(0);
  // The answer no separates two effects: the button's choice is recorded and the menu closes, but
  // no poll starts.
  home.ui().confirmAnswer = false;
  {
    TfSelRegC menu(ctx());
    menu.show();
    QTest::qWait(80);
    EXPECT_EQ(EnabledButtons(menu), (QStringList{QStringLiteral(u"Опрос корректор..."), QStringLiteral(u"Отмена")}));
    menu.findChild<QPushButton*>("BitBtn_SelCor")->click();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(ctx().Part<SelRegCRecord>().CorMenuChoice, 1);
    EXPECT_EQ(poll().PollMode, 0) << "the person said no";
  }
  TfSelRegC menu(ctx());
  menu.show();
  QTest::qWait(80);
  // The key goes to a button, as when it has the focus. The choice left at 1 by the first window
  // must become 0.
  QTest::keyClick(menu.findChild<QPushButton*>("BitBtn_SelCor"), Qt::Key_Escape);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(ctx().Part<SelRegCRecord>().CorMenuChoice, 0);
}

}  // namespace
