// The manual modem window offscreen: captions, the directory in the list, a call through
// the menu against the simulated modem, closing on CONNECT.
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "modem_fixture.h"
#include "polling/manual_modem.h"
#include "polling/ui/modem_window.h"
#include "support/screenshot.h"

namespace {

using pollingtest::ModemHome;

class ModemWindowTest : public ::testing::Test, public ModemHome {
 protected:
  void SetUp() override {
    polling::RegisterManualModem(ctx());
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
  EXPECT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->currentText(), QStringLiteral("5551234 // ГРП-1"));
  EXPECT_EQ(combo->accessibleName(), QStringLiteral("Телефон:"));
  QStringList menu;
  for (QAction* a : window->findChild<QMenuBar*>()->actions()) menu << a->text();
  EXPECT_EQ(menu, (QStringList{QStringLiteral("СОЕДИНЕНИЕ"), QStringLiteral("СТОП"), QStringLiteral("ВЫХОД")}));
  EXPECT_TRUE(SaveScreenshot(*window, QStringLiteral("modem_window")));
  EXPECT_GE(window->width(), 260);

  auto& mm = ctx().Part<polling::ManualModem>();
  mm.SetManual(true);
  window->findChild<QAction*>(QStringLiteral("CONNECT1"))->trigger();
  ASSERT_TRUE(mm.Timer_StarMod.Fire());
  ASSERT_TRUE(mm.Timer_InitModem.Fire());
  for (int i = 0; i < 90; ++i) Step();
  QTest::qWait(150);
  EXPECT_EQ(poll().ModemOnLine, 1);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

}  // namespace
