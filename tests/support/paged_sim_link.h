#pragma once
#include <QCoreApplication>
#include <memory>

#include "link/classic_link.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "platform/in_process_serial.h"
#include "shell/app_context.h"
#include "sim/paged_corrector.h"

namespace testsupport {

// The serial facade of a context wired to an in-process simulated paged-memory corrector:
// every write is kept in `wire` and fed to the device, its replies arrive through the event
// loop. The newer-protocol reply time-out runs in manual mode.
struct PagedSimLink {
  explicit PagedSimLink(shell::AppContext& ctx) : ctx(ctx) {
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    port = extended.get();
    for (auto* p : {standard.get(), extended.get()})
      p->SetPeer([this](const QByteArray& b) {
        wire << b;
        dev.Feed(b);
      });
    dev.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(this->ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    ctx.Part<devlink::NewSender>().tRSV_ToutC.SetManual(true);
  }
  static void Pump() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // Fires the reply time-out until the request ends; the number of time-outs.
  int RunOutTimeouts(int limit = 50) {
    auto& t = ctx.Part<devlink::NewSender>().tRSV_ToutC;
    int n = 0;
    for (Pump(); n < limit && t.Fire(); Pump()) ++n;
    return n;
  }
  int OnWire(const QByteArray& frame) const { return static_cast<int>(wire.count(frame)); }

  shell::AppContext& ctx;
  sim::PagedCorrector dev;
  platform::InProcessSerial* port = nullptr;  // the component in use (chSpRS_On off)
  QList<QByteArray> wire;
};

}  // namespace testsupport
