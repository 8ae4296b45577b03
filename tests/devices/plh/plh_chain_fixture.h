#pragma once
#include <gtest/gtest.h>

#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/rs_newc_record.h"
#include "archives/paged/ui/wr_rd_eep_window.h"
#include "devices/plh/plh_hooks.h"
#include "devices/plh/plh_register.h"
#include "devices/plh/plh_state.h"
#include "devices/plh/wr_auto_plh.h"
#include "devices/plh/wr_pp_record.h"
#include "devices/telemetry/telemetry_register.h"
#include "link/classic_link.h"
#include "link/new_sender.h"
#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/model_profile.h"
#include "params/reg_map.h"
#include "params/sp_par_modbus.h"
#include "reports/code_tables.h"
#include "shell/clock.h"
#include "shell/settings_record.h"
#include "sim/plh_device.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"
#include "support/write_chain_run.h"

// A set the simulated PLH device takes, typed by hand, with its administrator password.
inline void FillPlhSet(shell::AppContext& ctx, quint32 adminPass) {
  using R = devices::WrPpRecord;
  ctx.Part<devices::PlhState>().PlhHandMode = 1;
  R& rec = ctx.Part<R>();
  const std::pair<R::Id, const char*> fields[] = {
      {R::ePLH_rMark, "1001"},   {R::ePLH_Manu, "Київ"},     {R::ePLH_Bran, "ул.Мира д.5"}, {R::cbTypeMeter, "G4 100"},
      {R::EIC, "56X0001"},       {R::cbKimp, "100"},         {R::leQmax, "6"},              {R::leQmin, "0.04"},
      {R::ePLH_NumMeter, "778"}, {R::meDataC, "01.12.2026"}, {R::meHour, "10:30"},          {R::meContTm, "07:00"},
      {R::cbWinterSum, "ВКЛ."}, {R::leQtrn, "0.6"},          {R::leQtrs, "0.008"},          {R::cbTypeOutM, "Самгаз"},
      {R::leMeter, "12"},
  };
  for (const auto& [id, text] : fields) rec.SetText(id, QString::fromUtf8(text));
  rec.SetChecked(R::chSetTM_IBM, false);
  rec.SetText(R::leSetPass_Adm, QString::number(adminPass));
}

// The ids of the 16 fields in the order they are written.
inline const QList<int> kPlhFieldIds{47, 45, 44, 46, 82, 15, 10, 9, 14, 16, 20, 22, 12, 13, 80, 11};

// The PLH write chain in edition 3 against the simulated PLH device on the in-process link:
// the page reads run in the real progress window, each single-parameter write through the
// single-parameter window's Modbus core (function 16 at the administrator level). The
// chain's timers are fired by the test; the group write window's record holds a valid set
// typed by hand.
class PlhChainFixture : public ::testing::Test {
 protected:
  using R = devices::WrPpRecord;
  static constexpr quint32 kAdminPass = 6173;
  static constexpr quint32 kSerial = 170017;

  void SetUp() override {
    ctx.shell.ProgEdition = 3;
    ctx.shell.LangUI = 2;
    ctx.SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2026, 12, 27), QTime(8, 5))));
    ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("170017"));
    auto& settings = ctx.Part<shell::SettingsRecord>();
    settings.SetText(shell::SettingsRecord::pRSV_nRS, QStringLiteral("COM1"));
    params::RegisterModbusHandlers(ctx);
    devices::RegisterTelemetry(ctx);
    devices::RegisterPlh(ctx);
    auto& mb = ctx.Part<params::ModbusHooks>();
    mb.EncPulseSensType = [this](const QString& text) { return reports::EncPulseSensType(ctx, text); };
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    ASSERT_TRUE(ctx.Part<devlink::NewSender>().InitPortNewP());
    sim::IdentSpec id;
    id.serN = kSerial;
    sim::MakePlhDevice(sim.dev, id, kAdminPass);
    for (devlink::LinkTimer* t : {&sp.tContrCom_MB, &sp.tPass, &sp.tSetPass, &sp.tContrVers}) t->SetManual(true);
    mb.ShowWrRdSpP = [this] { RunSingleParameter(); };
    ctx.Part<archives::ExchWindowHooks>().ShowWrRdEEp = [this](int mode) {
      ++reads;
      archives::ShowWrRdEEp(ctx, mode, nullptr);
    };
    // The exchange window's lists after a read, as the program fills them.
    ctx.Part<archives::ExchWindowHooks>().ReReadDeviceLists = [this] { archives::RefreshAfterRead(ctx); };
    auto& plh = ctx.Part<devices::PlhHooks>();
    plh.ShowListParPLH = [this] { ++listsShown; };
    chain.SetManual(true);
    chain.closeWindow = [this] { open = false; };
    FillSet();
  }

  void FillSet() { FillPlhSet(ctx, kAdminPass); }

  // The single-parameter window, run to its close; the ids it wrote are kept.
  void RunSingleParameter() {
    auto& ms = ctx.Part<params::ModbusParState>();
    if (ms.ParWrMode == 1) writes << ms.ModParId;
    if (beforeWrite) beforeWrite(ms.ModParId);
    testsupport::RunSpParWindow(ctx, sp, sim);
  }

  // Runs the chain until its window closes; the ticks.
  int Run(int limit = 3000) {
    open = true;
    chain.Init();
    return testsupport::RunChainRounds(chain.tAutoWr_PLH, {&chain.tWrkRdPPar, &chain.tPassAdm, &chain.tWrkWrPPar}, sim, open, limit);
  }

  QStringList& messages() { return home.ui().messages; }
  QByteArray Stored(int id) const { return sim.dev.RegisterValue(params::RegMapRowOfId(id)); }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  testsupport::PagedSimLink sim{ctx};
  params::SpParModbus sp{ctx};
  devices::WrAutoPlh& chain = ctx.Part<devices::WrAutoPlh>();
  R& rec = ctx.Part<R>();
  QList<int> writes;
  std::function<void(int id)> beforeWrite;
  int reads = 0, listsShown = 0;
  bool open = false;
};
