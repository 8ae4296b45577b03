#pragma once
#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/ui/wr_rd_eep_window.h"
#include "devices/telemetry/telemetry_register.h"
#include "devices/telemetry/tm_cur_met_state.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_state.h"
#include "devices/telemetry/wr_auto_grs.h"
#include "link/classic_link.h"
#include "link/new_sender.h"
#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/model_profile.h"
#include "params/reg_map.h"
#include "params/sp_par_modbus.h"
#include "shell/settings_record.h"
#include "sim/paged_corrector.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"
#include "support/write_chain_run.h"

// The write chain of a telemetry module against the paged simulator on the in-process link:
// the page read runs in the real progress window, each single-parameter write through the
// single-parameter window's Modbus core (function 16, the password level of the device). The
// chain's timers are fired by the test.
class WriteChainFixture : public ::testing::Test {
 protected:
  using R = devices::TmRecord;
  static constexpr quint32 kAdminPass = 6173;

  void SetUp() override {
    ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("000017"));
    auto& settings = ctx.Part<shell::SettingsRecord>();
    settings.SetText(shell::SettingsRecord::pRSV_nRS, QStringLiteral("COM1"));
    settings.SetChecked(shell::SettingsRecord::cbModem_MB, true);
    settings.SetChecked(shell::SettingsRecord::CheckBox_ModemYes, true);
    params::RegisterModbusHandlers(ctx);
    devices::RegisterTelemetry(ctx);
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    ASSERT_TRUE(ctx.Part<devlink::NewSender>().InitPortNewP());
    sim.dev.corNum = 17;
    sim.dev.writeNeedsAccess = true;
    sim.dev.passwords[params::RegMapRowOfId(53)] = kAdminPass;
    for (devlink::LinkTimer* t : {&sp.tContrCom_MB, &sp.tPass, &sp.tSetPass, &sp.tContrVers}) t->SetManual(true);
    ctx.Part<params::ModbusHooks>().ShowWrRdSpP = [this] { RunSingleParameter(); };
    ctx.Part<archives::ExchWindowHooks>().ShowWrRdEEp = [this](int mode) {
      ++reads;
      archives::ShowWrRdEEp(ctx, mode, nullptr);
    };
    auto& h = ctx.Part<devices::TmHooks>();
    h.ShowWinRd_TM = [this] { ++recordedShown; };
    h.RestartTM = [this] { ++restarts; };
    chain.SetManual(true);
    chain.closeWindow = [this] { open = false; };
    tm.SetText(R::leSetPass_Adm, QString::number(kAdminPass));
  }

  // The single-parameter window, run to its close; the ids it wrote are kept.
  void RunSingleParameter() {
    auto& ms = ctx.Part<params::ModbusParState>();
    if (ms.ParWrMode == 1) writes << ms.ModParId;
    if (refuseId == ms.ModParId) sim.dev.faults.exception = 0x04;
    testsupport::RunSpParWindow(ctx, sp, sim);
  }

  // The edition, and a module of it behind the link: the option word of its page 0 names the
  // family the edition serves (8: a TM module, 9: a TM_C module, 5: a gas-meter modem, 6: the
  // device of the common path).
  void SetEdition(int edition) {
    ctx.shell.ProgEdition = edition;
    sim::IdentSpec id;
    id.serN = 17;
    id.wPgV0 = edition == 8 ? 0x70 : edition == 5 ? 0xE0 : edition == 9 ? 0xB0 : edition == 6 ? 0x30 : 0;
    sim.dev.SetIdent(id);
  }

  // Analog sensors 1..n with limits; the rest unset.
  void SetAnalogSensors(int n) {
    for (int k = 1; k <= 9; ++k) {
      const bool set = k <= n;
      tm.SG_AnS().SetCell(1, k, set ? QString(QChar(u'A' + k - 1)) : QStringLiteral("0"));
      tm.SG_AnS().SetCell(2, k, set ? QStringLiteral("sensor") : QStringLiteral("-\"-"));
      tm.SG_AnS().SetCell(4, k, set ? QString::number(k) : QStringLiteral("-\"-"));
      tm.SG_AnS().SetCell(5, k, set ? QString::number(10 * k) : QStringLiteral("-\"-"));
    }
  }

  // Runs the chain until its window closes; the ticks.
  int Run(int limit = 3000) {
    open = true;
    chain.Init();
    return testsupport::RunChainRounds(chain.tAutoWr_GRS, {&chain.tWrkRdPPar, &chain.tPassAdm, &chain.tWrkWrPPar}, sim, open, limit);
  }

  QStringList& messages() { return home.ui().messages; }

  // The ids written after the password.
  QList<int> WrittenAfterPassword() const {
    const qsizetype at = writes.indexOf(53);
    return at < 0 ? QList<int>{} : writes.mid(at + 1);
  }

  static QList<int> Ids(int first, int last) {
    QList<int> ids;
    for (int id = first; id <= last; ++id) ids << id;
    return ids;
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  testsupport::PagedSimLink sim{ctx};
  params::SpParModbus sp{ctx};
  devices::WrAutoGrs& chain = ctx.Part<devices::WrAutoGrs>();
  R& tm = ctx.Part<R>();
  QList<int> writes;
  int refuseId = 0;
  int reads = 0, recordedShown = 0, restarts = 0;
  bool open = false;
};
