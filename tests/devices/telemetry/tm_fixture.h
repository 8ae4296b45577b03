#pragma once
#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "devices/telemetry/telemetry_register.h"
#include "devices/telemetry/tm_cur_met_state.h"
#include "devices/telemetry/tm_cur_met_window.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/modbus_par.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "shell/settings_record.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"

// A telemetry module behind the in-process link, its current-values window run by hand: the
// window's timers and the reply time-out fire only when the test fires them.
class TmFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.shell.ProgEdition = 4;
    ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("000017"));
    ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::pRSV_nRS, QStringLiteral("COM1"));
    ctx.Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::cbModem_MB, true);  // no preamble
    params::RegisterModbusHandlers(ctx);
    devices::RegisterTelemetry(ctx);
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    win.SetManual(true);
    ASSERT_TRUE(sender.InitPortNewP());
    auto& h = ctx.Part<devices::TmHooks>();
    h.ShowCurMet_TM = [this] {
      ++opened;
      open = true;
      win.Init();
    };
    h.CloseCurMet_TM = [this] { open = false; };
  }

  // Fires the window's timers (and, when no reply comes, the reply time-out) until the
  // window closes or the link gives up; the ticks run.
  int RunWindow(int limit = 400) {
    int ticks = 0;
    while (open && ticks < limit) {
      sim.Pump();
      bool fired = false;
      for (auto* t : {&win.tStepRdMet, &win.tCurV, &win.tZeroErP, &win.tEraseAllV, &win.tSost_TM})
        if (t->Fire()) fired = true;
      if (!fired) break;
      ++ticks;
      if (ticks % 20 == 0) sender.tRSV_ToutC.Fire();
    }
    sim.Pump();
    return ticks;
  }
  void Press(const char* button) { ASSERT_TRUE(params::CorMenuCommand(ctx, QString::fromLatin1(button))); }
  QStringList& messages() { return home.ui().messages; }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  devices::TmCurMetState& tm = ctx.Part<devices::TmCurMetState>();
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  testsupport::PagedSimLink sim{ctx};
  sim::TelemetryModule& module = sim.dev.telemetry;
  devices::TmCurMetWindow& win = ctx.Part<devices::TmCurMetWindow>();
  int opened = 0;
  bool open = false;
};
