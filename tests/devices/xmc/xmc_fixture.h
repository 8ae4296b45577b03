#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/xmc_engine.h"
#include "devices/xmc/xmc_grid_setup.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/app_context.h"
#include "shell/settings_record.h"
#include "sim/xmc_controller.h"
#include "support/temp_home.h"
#include "support/virtual_clock.h"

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

// A simulated XMC controller behind the in-process port of a fresh context in edition 9, on a
// clock whose time moves only while the program waits: a run of minutes takes milliseconds,
// and the times of the frames sent are those of that clock.
class XmcFixture : public ::testing::Test {
 protected:
  using R = devices::TavoTMCRecord;
  using SR = shell::SettingsRecord;

  XmcFixture() {
    auto ui = std::make_unique<DrivingUi>();
    ui_ = ui.get();
    ctx.SetUi(std::move(ui));
    auto clock = std::make_unique<testsupport::VirtualClock>(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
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
    devices::SetupXmcArcGrids(rec(), 2);
  }

  // Runs the action (a modal run) from the event loop as the program would, the clock moving
  // while it waits; false when it has not returned within an hour of the clock.
  bool Run(const std::function<void()>& action) {
    bool done = false;
    ctx.Defer([&] {
      action();
      done = true;
    });
    const bool ended = clock_->RunUntil([&] { return done; }, clock_->Elapsed() + 3600000);
    EXPECT_TRUE(ended) << "the run does not end";
    return ended;
  }
  // Runs whatever is due until nothing is left (within an hour of the clock).
  void RunOut() {
    clock_->RunUntil([] { return false; }, clock_->Elapsed() + 3600000);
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
  testsupport::VirtualClock* clock_ = nullptr;
  sim::XmcController dev;
  platform::InProcessSerial* port = nullptr;  // the component in use (chSpRS_On off)
  QList<Sent> sent;
};

}  // namespace xmctest
