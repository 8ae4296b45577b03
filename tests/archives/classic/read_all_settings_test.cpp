/*
 * Saves the read-all settings in a temporary home and checks the file on disk against the message
 * shown, once for a write that works and once for one that cannot.
 */
#include <gtest/gtest.h>

#include "archives/classic/read_all_settings.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

TEST(ReadAllSettings, SaveWritesTheWholeFileThenSaysSo) {
  testsupport::TempHome home;
  auto& settings = home.ctx().Part<shell::SettingsRecord>();
  settings.SetChecked("CheckBox12", true);
  archives::SaveReadAllSettings(home.ctx());
  EXPECT_EQ(home.ui().messages, QStringList({"ЗАПИСЬ НОРМА"}));
  const QList<QByteArray> lines = home.Read("Work\\FileInRS.000").split('\n');
  ASSERT_GT(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("Tavo-3.66"));

  // A box and the language change between the saves, so the second message and the file must both
  // differ from the first.
  settings.SetChecked("CheckBox12", false);
  home.ctx().shell.LangUI = 3;
  const QByteArray before = home.Read("Work\\FileInRS.000");
  archives::SaveReadAllSettings(home.ctx());
  EXPECT_EQ(home.ui().messages.last(), "RECORDING NORM");
  EXPECT_NE(home.Read("Work\\FileInRS.000"), before);  // the box is kept in the file
}

TEST(ReadAllSettings, AFailedWriteIsNotReportedAsDone) {
  testsupport::TempHome home;
  // A plain file takes the folder's name, so nothing can be created beneath it.
  home.Write("Work", "not a folder");
  archives::SaveReadAllSettings(home.ctx());
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith("Ошибка записи файла "));
}
