/*
 * Clicks boxes in the real options window and follows them into the settings record and then,
 * through the N2 action, into the settings file, which is read back line by line.
 */
#include <QApplication>
#include <QCheckBox>
#include <gtest/gtest.h>

#include "archives/classic/ui/read_options_window.h"
#include "support/screenshot.h"
#include "shell/codec1251.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using R = shell::SettingsRecord;

TEST(ReadOptions, BoxesGoIntoTheWholeSettingsFile) {
  testsupport::TempHome home;
  home.ctx().shell.LangUI = 2;
  R& rec = home.ctx().Part<R>();
  rec.SetText(R::SpinEdit4, "4321");  // not a box of this window, saved as well
  archives::TInReadCor w(home.ctx());
  w.resize(520, 300);
  w.show();
  QApplication::processEvents();
  for (const char* hidden : {"CheckBox7", "CheckBox13", "CheckBox14"})
    EXPECT_TRUE(w.findChild<QCheckBox*>(hidden)->isHidden()) << hidden;
  EXPECT_EQ(w.findChild<QCheckBox*>("CheckBox5")->text(), QString::fromUtf16(u"АРХИВ  ИЗМЕНЕНИЙ"));
  // A click toggles, so this box has to start ticked for the check on the record below to hold.
  w.findChild<QCheckBox*>("CheckBox1")->click();   // hourly off
  w.findChild<QCheckBox*>("CheckBox11")->click();  // current measurement on
  EXPECT_FALSE(rec.Checked(R::CheckBox1));
  SaveScreenshot(w, "TInReadCor");
  w.findChild<QAction*>("N2")->trigger();

  const QStringList lines = shell::FromCp1251(home.Read("Work\\FileInRS.000")).split("\r\n");
  ASSERT_GE(lines.size(), 8);
  EXPECT_EQ(lines[5], "4321");
  // Box 7 has no digit, so box 11 is the tenth character: the leading 0 is the box just cleared,
  // and that later 1 is the box just ticked.
  EXPECT_EQ(lines[7], "0111100001000");  // boxes 1..6, 8..14
  EXPECT_EQ(home.ui().messages, QStringList{QString::fromUtf16(u"ЗАПИСЬ НОРМА")});
}

}  // namespace
