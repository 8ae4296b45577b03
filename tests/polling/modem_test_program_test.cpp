// The modem test window offscreen on a context filled by the program's own registration:
// its "УСТАНОВКИ" item and its hints.
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "polling/console_hooks.h"
#include "polling/modem_test.h"
#include "polling/ui/modem_test_window.h"
#include "shell/main_hooks.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "support/program_home.h"

namespace {

using SR = shell::SettingsRecord;

QAction* MenuItem(QWidget& w, const QString& text) {
  for (QAction* a : w.findChild<QMenuBar*>()->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// "УСТАНОВКИ" opens the settings window, closes the port and 500 ms later reads the
// settings file again and sets the port up for the test once more.
TEST(ModemTestProgram, SettingsItemOpensTheSettingsAndReReadsTheirFile) {
  testsupport::ProgramHome home(0);
  auto& ctx = home.ctx();
  auto& settings = ctx.Part<SR>();
  settings.SetText(SR::Edit_Break, QStringLiteral("45"));
  ASSERT_TRUE(shell::WriteSettings(ctx, false));
  int opened = 0;
  // The settings window belongs to the window layer of the main window; here it only changes
  // the record, as an edit that was not saved would.
  ctx.Part<shell::MainHooks>().ShowInRS232 = [&] {
    ++opened;
    settings.SetText(SR::Edit_Break, QStringLiteral("99"));
  };
  auto& test = ctx.Part<polling::ModemTest>();
  test.tResetRS.SetManual(true);
  polling::TfTesMod window(ctx);
  QAction* item = MenuItem(window, QStringLiteral("УСТАНОВКИ"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(test.tResetRS.IsActive());
  EXPECT_EQ(test.tResetRS.Interval(), polling::kResetRSMs);
  EXPECT_EQ(settings.Text(SR::Edit_Break), QStringLiteral("99"));
  test.ModemTestMode = 0;
  ASSERT_TRUE(test.tResetRS.Fire());
  EXPECT_EQ(settings.Text(SR::Edit_Break), QStringLiteral("45")) << "the settings file is read again";
  EXPECT_EQ(test.ModemTestMode, 1);
}

TEST(ModemTestProgram, HintsFollowTheHintsSwitch) {
  for (bool on : {true, false}) {
    testsupport::ProgramHome home(0);
    home.ctx().Part<polling::ConsoleState>().HintsOn = on;
    polling::TfTesMod window(home.ctx());
    QList<QWidget*> hinted{window.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Write")),
                           window.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Read")),
                           window.findChild<QTableWidget*>(QStringLiteral("StringGrid_ATcom"))};
    for (QPushButton* b : window.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("Сохранить") || b->text() == QStringLiteral("Добавить")) hinted << b;
    ASSERT_EQ(hinted.size(), 5);
    for (QWidget* w : hinted) {
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->toolTip().isEmpty(), !on) << w->objectName().toStdString() << " hints " << on;
    }
    if (on) {
      EXPECT_EQ(hinted[0]->toolTip(), QStringLiteral("ПЕРЕДАЧА"));
      EXPECT_EQ(hinted[3]->toolTip(), QStringLiteral("Сохранить"));
    }
  }
}

}  // namespace
