/*
 * Runs three engine dialogues against the simulator process: a telemetry read, a modem stop, and a
 * stop whose requests stay unanswered. Each test picks the simulator's switches, runs one mode to
 * its end, then checks what the engine left in the state parts and in the message list.
 */
#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/set_qzm_engine.h"
#include "devices/uvor/uvor_caps.h"
#include "devices/uvor/uvor_hooks.h"
#include "devices/uvor/uvor_register.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "params/model_profile.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"
#include "uvor_pty_fixture.h"

namespace {

using SR = shell::SettingsRecord;

using uvortest::UvorPty;

TEST_F(UvorPty, TelemetryOverTheRealPort) {
  Serve({"--ident", "uVoU-52.13"});
  QStringList phones;
  ctx.Part<devices::UvorHooks>().stNumPhone = [&](const QString& n) { phones << n; };
  ASSERT_TRUE(RunMode(devices::kModeTelemetry)) << home.ui().messages.join("; ").toStdString();
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
  EXPECT_EQ(qzm().VersionTextQZM, QByteArray("uVoU-52.13"));
  EXPECT_EQ(qzm().IdModelNo, 52);
  EXPECT_EQ(qzm().RxDataQZM.size(), 51) << "the telemetry payload";
  EXPECT_EQ(phones.size(), 1);
}

TEST_F(UvorPty, TheModemStopOverTheRealPort) {
  Serve();
  ctx.Part<archives::ExchState>().LinkStepNo = 0;
  ASSERT_TRUE(RunMode(devices::kModeStopModem));
  const auto& ex = ctx.Part<archives::ExchState>();
  EXPECT_EQ(ex.ModemPauseOn, 1);
  EXPECT_EQ(ex.ModemCmdFailed, 0);
  // Real timers may already have moved the countdown on, so a lower bound is checked and not an
  // exact number.
  EXPECT_GE(ex.ModemSecLeft, 32);
}

TEST_F(UvorPty, ASilentDeviceEndsInAnExchangeError) {
  Serve({"--no-reply", "10"});
  ctx.Part<SR>().SetText(SR::pRSV_Repeat, QStringLiteral("2"));
  ctx.Part<archives::ExchState>().LinkStepNo = 0;
  // True here means only that the engine closed within 15 seconds; the failed exchange shows in
  // the message and in ModemCmdFailed below.
  ASSERT_TRUE(RunMode(devices::kModeStopModem));
  EXPECT_EQ(home.ui().messages, QStringList{devices::CapTabQZM.Text(1, 2)});
  EXPECT_EQ(ctx.Part<archives::ExchState>().ModemCmdFailed, 1);
}

}  // namespace
