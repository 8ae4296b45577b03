/*
 * Opens the two key windows on a temporary home and checks that their labels and buttons follow
 * the state kept in KeyState. The first window takes its start state from a file, which must be
 * written before the window is built.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "archives/keys/key_register.h"
#include "archives/keys/key_state.h"
#include "archives/keys/ui/key_windows.h"
#include "params/params_register.h"
#include "support/screen_reader.h"
#include "support/temp_home.h"

namespace {

TEST(KeyWindows, DrnWindowStartsFromTheZoneStateFileAndRoutesAnswers) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  params::RegisterParams(ctx);
  archives::RegisterKeys(ctx);
  QByteArray stat;
  // Eight fields of 64 bytes, padded with zeros: "555" is field 3, at byte 192, and shows on the
  // zone 2 button as five digits.
  for (const char* r : {"1", "2", "3", "555", "Boiler", "6", "0", "0"}) stat += QByteArray(r).leftJustified(64, '\0');
  home.Write("Current\\StatDrn.000", stat);
  archives::TDRN_8_16 w(ctx);
  w.show();
  auto& d = ctx.Part<archives::KeyState>().drn;
  // The flag is set while events run after show(), so the controls are read only once it is 1.
  ASSERT_TRUE(QTest::qWaitFor([&d] { return d.DrnWindowOpen == 1; }, 2000));
  auto* zone2 = w.findChild<QPushButton*>("SpeedButton2");
  ASSERT_NE(zone2, nullptr);
  EXPECT_EQ(zone2->text(), "N 00555");
  EXPECT_TRUE(zone2->isEnabled());
  EXPECT_EQ(w.findChild<QLabel*>("StaticText3")->text(), QStringLiteral(u"Ошибка конт.сум.Д"));
  EXPECT_FALSE(w.findChild<QPushButton*>("SpeedButton3")->isEnabled());
  w.reject();
  EXPECT_EQ(d.DrnWindowOpen, 0);
}

TEST(KeyWindows, FlashWindowShowsTheTestState) {
  testsupport::TempHome home;
  archives::TFlash w(home.ctx());
  auto* start = w.findChild<QPushButton*>("BitBtn1");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->text(), QStringLiteral(u"ПУСК"));
  EXPECT_EQ(start->accessibleName(), QStringLiteral(u"ПУСК"));
  // The fail counts are read by their value and described by their caption.
  auto* fails = w.findChild<QLabel*>("StaticText1");
  EXPECT_EQ(ScreenReaderText(fails, QAccessible::Name), "0");
  EXPECT_EQ(ScreenReaderText(fails, QAccessible::Description), QStringLiteral(u"Сбой канала"));
  home.ctx().Part<archives::KeyState>().flash.channelFails = 3;
  // The count is changed with no call into the window, which has to pick it up by itself while the
  // wait runs events.
  EXPECT_TRUE(QTest::qWaitFor([fails] { return ScreenReaderText(fails, QAccessible::Name) == "3"; }, 2000));
}

}  // namespace
