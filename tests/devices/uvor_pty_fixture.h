/*
 * Joins the program's serial code to a simulator process over a pseudo-terminal pair. A test calls
 * Serve first, which starts both, sets the port and registers the uVor parts in the context;
 * RunMode then opens the engine in a mode and processes events until it closes. TearDown closes
 * the port while the pair and the process still exist.
 */
#pragma once
#include <gtest/gtest.h>

#include "devices/uvor/set_qzm_engine.h"
#include "devices/uvor/uvor_register.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "params/model_profile.h"
#include "shell/settings_record.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"

namespace uvortest {

// The engine through the real QSerialPort path to `tavo-sim --uvor` on a socat pseudo-terminal
// pair, with real timers.
class UvorPty : public ::testing::Test {
 protected:
  using SR = shell::SettingsRecord;

  void Serve(const QStringList& extra = {}) {
    const QString b = home.Path("simside");
    // The program's end is Ports/COM1 under the temporary home, matching the COM1 set below; the
    // simulator gets the other end.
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

}  // namespace uvortest
