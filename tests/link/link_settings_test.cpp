/*
 * Checks how the saved settings reach the link and its port. The texts and ticks of the settings
 * record are copied into the link's state, and the port settings go on to the active serial
 * component, which is then opened. The last tests register the link first and check what depends
 * on that: the settings read at start-up and the pause before a write.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "link/classic_link.h"
#include "link/link_register.h"
#include "link/link_settings.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/environment_check.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

TEST(ApplyLinkSettings, CopiesTheSettingsRecord) {
  testsupport::TempHome home;
  using R = shell::SettingsRecord;
  auto& rec = home.ctx().Part<R>();
  auto& L = home.ctx().Part<devlink::ClassicLink>();
  rec.SetText(R::SpinEdit4, "2500");
  rec.SetText(R::eTM_WaitWr, "0");
  rec.SetText(R::eTM_WaitWrNewP, "7");
  rec.SetChecked(R::chInitPort, false);
  rec.SetChecked(R::chSpRS_On, true);
  rec.SetChecked(R::cbModem_MB, true);
  rec.SetText(R::ComboBox_nRS232, "COM4");
  rec.SetText(R::ComboBox1, "115200");
  rec.SetText(R::Edit_Break, "45");
  // A leftover value shows that the wait in force is really overwritten, here by the 0 from the
  // record.
  L.WaitWrMs = 99;
  devlink::ApplyLinkSettings(home.ctx());
  EXPECT_EQ(L.Timer1Interval, 2500);
  EXPECT_EQ(L.eTM_WaitWr, 0);
  EXPECT_EQ(L.eTM_WaitWrNewP, 7);
  EXPECT_EQ(L.WaitWrMs, 0);
  EXPECT_FALSE(L.chInitPort);
  EXPECT_TRUE(L.chSpRS_On);
  EXPECT_TRUE(L.ModemLinkFlag);
  EXPECT_EQ(L.ComboBox_nRS232, "COM4");
  EXPECT_EQ(L.ComboBox1, "115200");
  EXPECT_EQ(L.Edit_Break, 45);
  rec.SetText(R::SpinEdit4, "20000");  // held to the spin edit's range
  devlink::ApplyLinkSettings(home.ctx());
  EXPECT_EQ(L.Timer1Interval, 10000);
}

TEST(ApplyCfgCor, TakesTriesSpeedAndPortAndOpensThePort) {
  testsupport::TempHome home;
  using R = shell::SettingsRecord;
  auto& rec = home.ctx().Part<R>();
  auto comp = std::make_unique<platform::InProcessSerial>();
  // The facade takes ownership below, so the plain pointer for the checks is kept before the move.
  platform::InProcessSerial* port = comp.get();
  home.ctx().Part<devlink::SerialFacade>().SetComponents(std::make_unique<platform::InProcessSerial>(),
                                                          std::move(comp));
  rec.SetText(R::SpinEdit1, "3");
  // The blanks around the number must not spoil the speed, which is expected as 38400.
  rec.SetText(R::ComboBox1, " 38400 ");
  rec.SetText(R::ComboBox_nRS232, "COM7");
  EXPECT_TRUE(devlink::ApplyCfgCor(home.ctx()));
  EXPECT_EQ(home.ctx().shell.RepeatRS, 3);
  EXPECT_EQ(port->BaudRate(), 38400);
  EXPECT_EQ(port->PortName(), "COM7");
  EXPECT_TRUE(port->IsOpen());

  port->Close();
  port->SetPresent(false);
  EXPECT_FALSE(devlink::ApplyCfgCor(home.ctx()));
  EXPECT_EQ(home.ui().messages.size(), 1) << "the reason is shown";
}

TEST(ApplyLinkSettings, RunsAfterTheStartUpReadsTheSettingsFile) {
  testsupport::TempHome home;
  devlink::RegisterLink(home.ctx());
  home.ctx().shell.ExeFileName = "uVor";
  // The second line of the file is the port, the fifth the speed and the sixth the time-out. The
  // test does not call ApplyLinkSettings itself, so the values must reach the link by way of the
  // start-up check.
  home.Write("Work\\FileInRS.000", "Tavo-3.66\r\nCOM3\r\nCOM1\r\nLPT1\r\n19200\r\n3000\r\n");
  shell::CheckEnvironment(home.ctx());
  const auto& L = home.ctx().Part<devlink::ClassicLink>();
  EXPECT_EQ(L.ComboBox_nRS232, "COM3");
  EXPECT_EQ(L.ComboBox1, "19200");
  EXPECT_EQ(L.Timer1Interval, 3000);
}

// The write wait is a real pause with the event loop running: a timer due before its end
// fires before the bytes leave.
TEST(RegisterLink, WritesWaitTheWriteWaitWithEventsRunning) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::RegisterLink(ctx);
  auto standard = std::make_unique<platform::InProcessSerial>();
  auto extended = std::make_unique<platform::InProcessSerial>();
  bool timerFired = false, firedBeforeWrite = false;
  for (auto* p : {standard.get(), extended.get()})
    p->SetPeer([&](const QByteArray&) { firedBeforeWrite = timerFired; });
  auto& port = ctx.Part<devlink::SerialFacade>();
  port.SetComponents(std::move(standard), std::move(extended));
  ASSERT_TRUE(port.OpenPortRS());
  auto& L = ctx.Part<devlink::ClassicLink>();
  // The wait of 60 ms is well above the 5 ms of the timer below, which leaves room for a slow
  // machine.
  L.eTM_WaitWr = 60;
  devlink::SetWaitWr(ctx, false);
  // The timer can only fire while SendStrRS keeps the event loop running; a wait that blocked the
  // thread would leave the flag false.
  QTimer::singleShot(5, [&] { timerFired = true; });
  ASSERT_TRUE(port.SendStrRS(QByteArray("\x02\x13\x06\xE4", 4)));
  EXPECT_TRUE(firedBeforeWrite);
}
