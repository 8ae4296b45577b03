#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/set_qzm_engine.h"
#include "devices/uvor/uvor_caps.h"
#include "devices/uvor/uvor_hooks.h"
#include "devices/uvor/uvor_register.h"
#include "link/classic_link.h"
#include "support/pty_pair.h"
#include "link/serial_facade.h"
#include "params/model_profile.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using SR = shell::SettingsRecord;

// The engine through the real QSerialPort path to `tavo-sim --uvor` on a socat pseudo-terminal
// pair, with real timers.
class UvorPty : public ::testing::Test {
 protected:
  void Serve(const QStringList& extra = {}) {
    const QString b = home.Path("simside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), b)) << "socat made no pair";
    ASSERT_TRUE(simulator.Serve(TAVO_SIM_EXE, QStringList{"--uvor", "--tty", b, "--baud", "115200"} + extra));
    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(SR::pRSV_Speed, QStringLiteral("115200"));
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    devices::RegisterUvor(ctx);
  }
  void TearDown() override { ctx.Part<devlink::SerialFacade>().ClosePortRS(); }
  bool RunMode(int mode) {
    engine().Open(mode);
    return WaitFor([this] { return !engine().IsOpen(); }, 15000);
  }
  devices::SetQZMEngine& engine() { return ctx.Part<devices::SetQZMEngine>(); }
  devices::QzmState& qzm() { return ctx.Part<devices::QzmState>(); }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  PtyPair pair;
  ServingProcess simulator;
};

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
  EXPECT_GE(ex.ModemSecLeft, 32);
}

TEST_F(UvorPty, ASilentDeviceEndsInAnExchangeError) {
  Serve({"--no-reply", "10"});
  ctx.Part<SR>().SetText(SR::pRSV_Repeat, QStringLiteral("2"));
  ctx.Part<archives::ExchState>().LinkStepNo = 0;
  ASSERT_TRUE(RunMode(devices::kModeStopModem));
  EXPECT_EQ(home.ui().messages, QStringList{devices::CapTabQZM.Text(1, 2)});
  EXPECT_EQ(ctx.Part<archives::ExchState>().ModemCmdFailed, 1);
}

}  // namespace
