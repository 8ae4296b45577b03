#pragma once
#include <QCoreApplication>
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
#include "platform/in_process_serial.h"
#include "shell/settings_record.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

// A newer-protocol corrector behind the in-process serial component, the reply time-out
// in manual mode, and the slots of later subsystems recording what they were asked.
class ModbusFixture : public ::testing::Test {
 protected:
  using SR = shell::SettingsRecord;

  void SetUp() override {
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    port = extended.get();
    for (auto* p : {standard.get(), extended.get()}) p->SetPeer([this](const QByteArray& b) {
      wire << b;
      dev.Feed(b);
    });
    dev.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    dev.corNum = 4711;
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    sender.tRSV_ToutC.SetManual(true);
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    ctx.Part<params::CorrectRecord>().SetText(QStringLiteral("StaticText1"), QStringLiteral("004711"));
    params::RegisterModbusHandlers(ctx);
    auto& mh = ctx.Part<params::ModbusHooks>();
    mh.ShowOneParam = [this](int id, const QString& text, quint8, int) { shown << QString::number(id) + "=" + text; };
    mh.StartNoNumCorr = [this] { ++noNumCorr; };
    mh.StartErrRS_MB = [this] { ++errTimer; };
    ctx.Part<shell::Hooks>().ApplyAccessLevel = [this](int level) { levels << level; };
  }

  static void Pump() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // Fires the reply time-out until the request ends; the number of time-outs.
  int RunOutTimeouts(int limit = 50) {
    int n = 0;
    for (Pump(); n < limit && sender.tRSV_ToutC.Fire(); Pump()) ++n;
    return n;
  }
  int FramesOnWire(const QByteArray& frame) const { return static_cast<int>(wire.count(frame)); }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  params::ModbusParState& ms = ctx.Part<params::ModbusParState>();
  SR& settings = ctx.Part<SR>();
  sim::PagedCorrector dev;
  platform::InProcessSerial* port = nullptr;
  QList<QByteArray> wire;
  QStringList shown;
  QList<int> levels;
  int noNumCorr = 0, errTimer = 0;
};
