#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "devices/xmc/clocked_timer.h"
#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/xmc_engine.h"
#include "devices/xmc/xmc_grid_setup.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/app_context.h"
#include "shell/clock.h"
#include "shell/settings_record.h"
#include "sim/xmc_controller.h"
#include "support/temp_home.h"

namespace xmctest {

// Records messages and window requests; a window request runs the test's stand-in for it.
struct DrivingUi : shell::RecordingUiPort {
  std::function<void(const QString& name, int mode)> open;
  void OpenWindow(const QString& name, int mode) override {
    RecordingUiPort::OpenWindow(name, mode);
    if (open) open(name, mode);
  }
};

// A frame the program sent, with the time of the context's clock.
struct Sent {
  QDateTime at;
  QByteArray bytes;
};

// A simulated XMC controller behind the in-process port of a fresh context in edition 9. The
// engine window's timers run in set time: a window request drives them, the earliest due
// first after the pending events, moving the context's clock to it.
class XmcFixture : public ::testing::Test {
 protected:
  using R = devices::TavoTMCRecord;
  using SR = shell::SettingsRecord;

  XmcFixture() {
    auto ui = std::make_unique<DrivingUi>();
    ui_ = ui.get();
    ctx.SetUi(std::move(ui));
    auto clock = std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    clock_ = clock.get();
    ctx.SetClock(std::move(clock));
    ctx.shell.ProgEdition = 9;

    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    port = extended.get();
    for (auto* p : {standard.get(), extended.get()})
      p->SetPeer([this](const QByteArray& b) {
        sent.append({ctx.clock().Now(), b});
        dev.Feed(b);
      });
    dev.SetSerial(4711);
    dev.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;

    devices::RegisterXmc(ctx);
    for (devices::ClockedTimer* t : engine().Timers()) t->SetManual(true);
    ui_->open = [this](const QString& name, int) {
      if (name == QLatin1String("TfStepTavoM")) Drive(engine().Timers(), [this] { return !engine().IsOpen(); });
    };
    devices::SetupXmcArcGrids(rec(), 2);
  }

  static void Pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

  // Fires the timers in set time until `done` holds or none is left; false when it did not end.
  bool Drive(const QList<devices::ClockedTimer*>& timers, const std::function<bool()>& done, int limit = 400000) {
    for (int i = 0; i < limit; ++i) {
      Pump();
      if (done()) return true;
      devices::ClockedTimer* next = nullptr;
      for (devices::ClockedTimer* t : timers)
        if (t->IsActive() && (!next || t->Due() < next->Due())) next = t;
      if (!next) return done();
      if (next->Due() > clock_->Now()) clock_->Set(next->Due());
      next->Fire();
    }
    ADD_FAILURE() << "the run does not end";
    return false;
  }

  // The frames sent, without the wake-up preamble.
  QList<Sent> Requests() const {
    QList<Sent> out;
    for (const Sent& s : sent)
      if (s.bytes.count('U') != s.bytes.size()) out << s;
    return out;
  }

  devices::XmcEngine& engine() { return ctx.Part<devices::XmcEngine>(); }
  devices::XmcState& st() { return ctx.Part<devices::XmcState>(); }
  R& rec() { return ctx.Part<R>(); }
  SR& settings() { return ctx.Part<SR>(); }
  QStringList& messages() { return ui_->messages; }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  DrivingUi* ui_ = nullptr;
  shell::FixedClock* clock_ = nullptr;
  sim::XmcController dev;
  platform::InProcessSerial* port = nullptr;  // the component in use (chSpRS_On off)
  QList<Sent> sent;
};

}  // namespace xmctest
