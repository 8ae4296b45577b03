/*
 * Connects the code under test to a simulated corrector and records its callbacks in plain members
 * that tests can compare. SetUp() makes both sides agree on the corrector number, registers the
 * handlers and fills the hooks; a test then sends a request and calls Pump() to let the answer
 * arrive.
 */
#pragma once
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/model_profile.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "sim/paged_corrector.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"

// A newer-protocol corrector behind the in-process serial component, the reply time-out
// in manual mode, and the slots of later subsystems recording what they were asked.
class ModbusFixture : public ::testing::Test {
 protected:
  using SR = shell::SettingsRecord;

  void SetUp() override {
    // Must equal the number in StaticText1 below, where it is padded to 004711; otherwise answers
    // count as coming from another corrector.
    dev.corNum = 4711;
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    ctx.Part<params::CorrectRecord>().SetText(QStringLiteral("StaticText1"), QStringLiteral("004711"));
    params::RegisterModbusHandlers(ctx);
    auto& mh = ctx.Part<params::ModbusHooks>();
    mh.ShowOneParam = [this](int id, const QString& text, quint8, int) { shown << QString::number(id) + "=" + text; };
    mh.StartNoNumCorr = [this] { ++noNumCorr; };
    mh.StartErrRS_MB = [this] { ++errTimer; };
    ctx.Part<shell::Hooks>().ApplyAccessLevel = [this](int level) { levels << level; };
  }

  void Pump() { sim.Pump(); }

  // Members are built in this order and destroyed in reverse: home owns the context that the
  // references and sim below use, so it has to stay first.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  params::ModbusParState& ms = ctx.Part<params::ModbusParState>();
  SR& settings = ctx.Part<SR>();
  testsupport::PagedSimLink sim{ctx};
  sim::PagedCorrector& dev = sim.dev;
  QList<QByteArray>& wire = sim.wire;
  QStringList shown;
  QList<int> levels;
  int noNumCorr = 0, errTimer = 0;
};
