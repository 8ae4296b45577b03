#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <functional>
#include <memory>

#include "archives/paged/exchange_state.h"
#include "devices/uvor/modem_stop.h"
#include "devices/uvor/qzm_link.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/set_qzm_engine.h"
#include "devices/uvor/uvor_hooks.h"
#include "devices/uvor/uvor_register.h"
#include "link/classic_link.h"
#include "link/link_timer.h"
#include "link/serial_facade.h"
#include "params/model_profile.h"
#include "platform/in_process_serial.h"
#include "shell/clock.h"
#include "shell/settings_record.h"
#include "sim/paged_corrector.h"
#include "sim/uvor_device.h"
#include "shell/main_hooks.h"
#include "support/opening_ui.h"
#include "support/temp_home.h"

namespace uvortest {

// Time under the test's hand: the context's clock is a set clock, the watched link timers
// run in manual mode, and Run moves the clock from one due time to the next, firing the
// timer that is due, while the simulator's replies come in between through the event loop.
class VirtualTime {
 public:
  explicit VirtualTime(shell::AppContext& ctx) {
    auto clock = std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 6, 15), QTime(10, 0), Qt::UTC));
    clock_ = clock.get();
    ctx.SetClock(std::move(clock));
    start_ = clock_->Now();
  }
  void Watch(devlink::LinkTimer& t) {
    t.SetManual(true);
    timers_ << &t;
  }
  qint64 NowMs() const { return start_.msecsTo(clock_->Now()); }
  QDateTime Now() const { return clock_->Now(); }

  // Runs until `done` holds or nothing is due any more; false after `limitMs` of virtual time.
  bool Run(const std::function<bool()>& done, qint64 limitMs = 600000) {
    for (int guard = 0; guard < 200000; ++guard) {
      Pump();
      if (done()) return true;
      devlink::LinkTimer* next = nullptr;
      qint64 nextDue = 0;
      for (devlink::LinkTimer* t : timers_) {
        if (!t->IsActive()) {
          due_.remove(t);
          continue;
        }
        if (!due_.contains(t)) due_.insert(t, NowMs() + t->Interval());
        if (!next || due_.value(t) < nextDue) next = t, nextDue = due_.value(t);
      }
      if (!next) return done();
      if (nextDue > limitMs) return false;
      clock_->Set(start_.addMSecs(std::max(nextDue, NowMs())));
      due_.remove(next);
      next->Fire();
    }
    return false;
  }
  static void Pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

 private:
  shell::FixedClock* clock_ = nullptr;
  QDateTime start_;
  QList<devlink::LinkTimer*> timers_;
  QHash<devlink::LinkTimer*, qint64> due_;
};

// The serial facade wired to an in-process uVor simulator with a paged-memory corrector
// behind it; every write is kept with the virtual time it was made at.
class UvorFixture : public ::testing::Test {
 public:
  using SR = shell::SettingsRecord;

  UvorFixture() {
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    port = extended.get();
    for (auto* p : {standard.get(), extended.get()})
      p->SetPeer([this](const QByteArray& b) {
        writes << b;
        writeTimes << time.NowMs();
        if (onWrite) onWrite(b);
        dev.Feed(b);
      });
    dev.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    dev.nowMs = [this] { return time.NowMs(); };
    dev.SetBehind(&behind);
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    auto ui = std::make_unique<testsupport::OpeningUi>(ctx);
    ui_ = ui.get();
    ctx.SetUi(std::move(ui));
    // The engine window runs modally: the engine runs there and then, until it closes or hides.
    ctx.Part<shell::MainHooks>().FormOpeners.insert(QStringLiteral("TfSetQZM"), [this](int mode) {
      auto& engine = ctx.Part<devices::SetQZMEngine>();
      engine.Open(mode);
      time.Run([&engine] { return !engine.IsOpen() || engine.IsHidden(); });
    });
    devices::RegisterUvor(ctx);
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    settings().SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    auto& engine = ctx.Part<devices::SetQZMEngine>();
    time.Watch(engine.tInit);
    time.Watch(engine.tStep);
    time.Watch(ctx.Part<devices::QzmLink>().tRePeatRS);
    time.Watch(ctx.Part<devices::ModemStopCountdown>().tStopMod);
  }

  // For the case tables.
  platform::InProcessSerial& Port() { return *port; }
  sim::UvorDevice& Device() { return dev; }
  shell::AppContext& Context() { return ctx; }
  void OnWrite(std::function<void(const QByteArray&)> f) { onWrite = std::move(f); }

  // Opens the engine window in the mode and runs it to its end.
  void RunMode(int mode) { devices::ShowSetQZM(ctx, mode); }

  // The uVor requests written, in order (the wake-up preamble and other bytes left out).
  QList<QByteArray> Requests() const {
    QList<QByteArray> out;
    for (const QByteArray& w : writes)
      if (w.startsWith("iQZM")) out << w;
    return out;
  }
  QList<qint64> RequestTimes() const {
    QList<qint64> out;
    for (int i = 0; i < writes.size(); ++i)
      if (writes[i].startsWith("iQZM")) out << writeTimes[i];
    return out;
  }
  QList<int> RequestCodes() const {
    QList<int> out;
    for (const QByteArray& r : Requests()) out << quint8(r[31]);
    return out;
  }

  SR& settings() { return ctx.Part<SR>(); }
  devices::QzmState& qzm() { return ctx.Part<devices::QzmState>(); }
  archives::ExchState& ex() { return ctx.Part<archives::ExchState>(); }
  devices::SetQZMEngine& engine() { return ctx.Part<devices::SetQZMEngine>(); }
  devices::UvorHooks& hooks() { return ctx.Part<devices::UvorHooks>(); }
  QStringList& messages() { return ui_->messages; }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  VirtualTime time{ctx};
  sim::UvorDevice dev;
  sim::PagedCorrector behind;
  platform::InProcessSerial* port = nullptr;
  QList<QByteArray> writes;
  QList<qint64> writeTimes;
  std::function<void(const QByteArray&)> onWrite;
  testsupport::OpeningUi* ui_ = nullptr;
};

}  // namespace uvortest
