// The manual modem window offscreen: captions, the directory in the list, a call through
// the menu against the simulated modem, closing on CONNECT.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "modem_fixture.h"
#include "polling/manual_modem.h"
#include "polling/modem_test.h"
#include "polling/ui/directory_editor_window.h"
#include "polling/ui/modem_test_window.h"
#include "polling/ui/modem_window.h"
#include "support/screenshot.h"

namespace {

using pollingtest::ModemHome;

// The base classes are built first, so the context, port and modem exist before SetUp() makes the
// window. The window is a member of this class and is therefore destroyed before them.
class ModemWindowTest : public ::testing::Test, public ModemHome {
 protected:
  // The parts are registered and the directory file written before the window is built, since the
  // test expects the list filled from that file. The wait runs the event loop in real time, so
  // showing and start-up events are done before a test looks.
  void SetUp() override {
    polling::RegisterManualModem(ctx());
    polling::RegisterModemTest(ctx());
    WriteLines(QStringLiteral("Work/FlInPh.000"), {QStringLiteral("5551234 // ГРП-1"), QStringLiteral("// пусто")});
    window = std::make_unique<polling::TModC>(ctx());
    window->show();
    QTest::qWait(350);
  }
  std::unique_ptr<polling::TModC> window;
};

TEST_F(ModemWindowTest, ShowsCaptionsAndTheDirectoryAndClosesOnConnect) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("МОДЕМ"));
  auto* combo = window->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  ASSERT_NE(combo, nullptr);
  // The directory has two lines, but the one holding only a comment offers no number to call and
  // is left out of the list.
  EXPECT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->currentText(), QStringLiteral("5551234 // ГРП-1"));
  EXPECT_EQ(combo->accessibleName(), QStringLiteral("Телефон:"));
  QStringList menu;
  for (QAction* a : window->findChild<QMenuBar*>()->actions()) menu << a->text();
  EXPECT_EQ(menu, (QStringList{QStringLiteral("СОЕДИНЕНИЕ"), QStringLiteral("СТОП"), QStringLiteral("ВЫХОД")}));
  EXPECT_TRUE(SaveScreenshot(*window, QStringLiteral("modem_window")));
  EXPECT_GE(window->width(), 260);

  auto& mm = ctx().Part<polling::ManualModem>();
  // With manual timers the menu item only starts the sequence; the test then fires the start timer
  // and the initialisation timer in that order, and each must be active for the call to go on.
  mm.SetManual(true);
  window->findChild<QAction*>(QStringLiteral("CONNECT1"))->trigger();
  ASSERT_TRUE(mm.Timer_StarMod.Fire());
  ASSERT_TRUE(mm.Timer_InitModem.Fire());
  // 90 ticks of 50 ms move the set clock by 4500 ms, past the 4000 given to the simulated call in
  // the fixture.
  for (int i = 0; i < 90; ++i) Step();
  // The steps above run on the set clock, but the window closes through the real event loop, which
  // needs this time before visibility and result are checked.
  QTest::qWait(150);
  EXPECT_EQ(poll().ModemOnLine, 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace

namespace {

TEST_F(ModemWindowTest, ModemTestWindowSendsAndShowsBothDirections) {
  // The mode is set by hand because this test builds the window without calling OpenModemTest().
  ctx().Part<polling::ModemTest>().ModemTestMode = 1;
  modem.echo = false;
  polling::TfTesMod w(ctx());
  w.show();
  QTest::qWait(50);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("ИНИЦИАЛИЗАЦИЯ МОДЕМА"));
  auto* at = w.findChild<QLineEdit*>(QStringLiteral("Edit_ATcom"));
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->accessibleName(), QStringLiteral("AT"));
  at->setText(QStringLiteral("Z"));
  // The button is found by its caption. Its click sends the field's "Z" as "ATZ", and the modem's
  // answer comes back through event processing during the wait below.
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("AT")) b->click();
  QTest::qWait(250);
  EXPECT_EQ(w.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Write"))->toPlainText(), QStringLiteral("ATZ"));
  EXPECT_EQ(w.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Read"))->toPlainText(), QStringLiteral("OK"));
  auto* grid = w.findChild<QTableWidget*>(QStringLiteral("StringGrid_ATcom"));
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Команда"));
  EXPECT_EQ(grid->rowCount(), 1);
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("modem_test_window")));
}

TEST_F(ModemWindowTest, DirectoryEditorShowsTheDirectory) {
  polling::TEditorAdrM w(ctx(), 1);
  w.show();
  QTest::qWait(50);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("РЕДАКТОР - \"НОМЕР ТЕЛЕФОНА\""));
  auto* list = w.findChild<QListWidget*>(QStringLiteral("ListBox1"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 3);  // two lines and the empty item
  EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("5551234"));
  // Row 2 is the empty item. Typing into the field turns it into an entry, "77 // ", and a new
  // empty item follows, so the count goes from 3 to 4.
  list->setCurrentRow(2);
  // Key clicks send key events to the field, so the text arrives as a user's typing does and not
  // as a value set by the program.
  QTest::keyClicks(w.findChild<QLineEdit*>(QStringLiteral("Edit1")), QStringLiteral("77"));
  EXPECT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(2)->text(), QStringLiteral("77 // "));
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("directory_editor")));
}

}  // namespace
