/*
 * Builds the simulated surroundings of a run. Bytes the program writes go from its serial port
 * straight to the device's feed; the device's answers come back through the virtual wire, which
 * delivers them to the active port at their time.
 */
#include "virtual_site.h"

#include <memory>

#include "link/handlers.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"

namespace faultruns {

namespace {

// The reference is taken before ownership moves to the context.
testsupport::VirtualClock& PutClock(shell::AppContext& ctx) {
  auto clock = std::make_unique<testsupport::VirtualClock>();
  testsupport::VirtualClock& c = *clock;
  ctx.SetClock(std::move(clock));
  return c;
}

LateUiPort& PutUi(shell::AppContext& ctx, testsupport::VirtualClock& clock, std::function<int()> answerMs) {
  auto ui = std::make_unique<LateUiPort>(clock, std::move(answerMs));
  LateUiPort& u = *ui;
  ctx.SetUi(std::move(ui));
  return u;
}

}  // namespace

// Members start in the order of their declaration, which this chain needs: the context comes from
// home, ui and wire_ use the clock.
VirtualSite::VirtualSite(std::function<int()> answerMs, int baud)
    : ctx(home.ctx()),
      clock(PutClock(ctx)),
      ui(PutUi(ctx, clock, std::move(answerMs))),
      wire_(clock, baud, [this](const QByteArray& bytes) {
        // The active port is looked up at each delivery; the cast holds because ConnectPorts puts
        // in only InProcessSerial ports.
        static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(bytes);
      }) {}

VirtualSite::~VirtualSite() {
  if (unplug_) unplug_();
}

void VirtualSite::ConnectPorts(std::function<void(const QByteArray&)> feed) {
  auto standard = std::make_unique<platform::InProcessSerial>();
  auto extended = std::make_unique<platform::InProcessSerial>();
  for (auto* p : {standard.get(), extended.get()}) p->SetPeer(feed);
  ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
}

void VirtualSite::WaitOnTheClock() {
  ctx.Part<devlink::Handlers>().DelayMs = [this](int ms) { clock.Wait(ms); };
}

}  // namespace faultruns
