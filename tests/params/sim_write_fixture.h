#pragma once
#include <QCoreApplication>

#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/serial_facade.h"
#include "param_fixture.h"
#include "params/param_table.h"
#include "params/params_register.h"
#include "platform/in_process_serial.h"
#include "shell/byte_conv.h"
#include "sim/classic_corrector.h"

namespace paramtest {

// The parameter subsystem registered and the simulated corrector on the in-process link
// (manual link timers, no waits); `beforeReply` runs before each reply chunk.
inline bool WireClassicSim(shell::AppContext& ctx, sim::ClassicCorrector& dev,
                           std::function<void()>* beforeReply = nullptr) {
  params::RegisterParams(ctx);
  auto standard = std::make_unique<platform::InProcessSerial>();
  auto extended = std::make_unique<platform::InProcessSerial>();
  for (auto* p : {standard.get(), extended.get()}) p->SetPeer([&dev](const QByteArray& b) { dev.Feed(b); });
  dev.output = [&ctx, beforeReply](const QByteArray& b) {
    if (beforeReply && *beforeReply) (*beforeReply)();
    static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
  };
  ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.Timer1.SetManual(true);
  L.Timer3.SetManual(true);
  L.chInitPort = false;
  L.WaitWrMs = 0;
  return devlink::OpenPortCor(ctx, true);
}

// The simulated classic corrector on the in-process link, its parameters read into the
// record, so that parameters can be written and read back.
class SimWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WireClassicSim(ctx, dev));
    Field(2, Bytes({0x00, 1, 1, 2}));  // kgf/cm2, pulse weight code 1
    Field(51, Single(0.6804f));        // density
    Field(97, DWord(1000));            // meter count
    Field(99, DWord(4711));            // corrector number
    dev.paramWrites = true;
    dev.passwords = {{48, 1111}, {51, 2222}, {53, 3333}, {54, 4444}};
    int shown = 0;
    auto show = h.ShowParams;
    h.ShowParams = [&shown, show] {
      ++shown;
      show();
    };
    L.ParamNum = 0;
    params::RequestParam(ctx);
    Pump([&] { return shown > 0; });
    h.ShowParams = show;
    ASSERT_EQ(shown, 1);
  }

  void Field(int n, const QByteArray& bytes) { dev.paramArea.replace(4 * n, 4, bytes); }
  QByteArray Var(int devVar) const { return dev.paramArea.mid(devVar * 4, 4); }

  // Lets replies arrive until `done` (or a bounded number of rounds).
  template <class F>
  void Pump(F done) {
    for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents();
  }
  // Lets the write be acknowledged and its re-read (700 ms later) answered.
  void AckAndReRead() {
    const int before = dev.frames;
    Pump([&] { return L.Timer3.IsActive() || !L.OneParBusy; });
    if (L.Timer3.Fire()) Pump([&] { return dev.frames > before + 1 && !L.OneParBusy; });
    Pump([] { return false; });
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  shell::RecordingUiPort& ui = home.ui();
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  devlink::Handlers& h = ctx.Part<devlink::Handlers>();
  params::ParamState& ps = ctx.Part<params::ParamState>();
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  sim::ClassicCorrector dev;
};

}  // namespace paramtest
