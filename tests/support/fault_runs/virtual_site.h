#pragma once
#include <QByteArray>
#include <functional>

#include "late_ui_port.h"
#include "support/temp_home.h"
#include "support/virtual_clock.h"
#include "virtual_wire.h"

namespace faultruns {

// A fresh program folder and context on a virtual clock, a person who answers its message
// boxes late, and its serial facade wired in process to a simulated device over a virtual
// line at `baud`.
class VirtualSite {
 public:
  VirtualSite(std::function<int()> answerMs, int baud);
  ~VirtualSite();
  VirtualSite(const VirtualSite&) = delete;
  VirtualSite& operator=(const VirtualSite&) = delete;

  // Wires a device with Feed() and the slots `output` and `pause`, until the site ends.
  template <class Device>
  void Connect(Device& dev) {
    dev.output = [this](const QByteArray& b) { wire_.Output(b); };
    dev.pause = [this](int ms) { wire_.Pause(ms); };
    unplug_ = [&dev] {
      dev.output = nullptr;
      dev.pause = nullptr;
    };
    ConnectPorts([&dev](const QByteArray& b) { dev.Feed(b); });
  }
  // The link's waits (DelayMs) on the virtual clock; after the subsystems are registered.
  void WaitOnTheClock();

  testsupport::TempHome home;
  shell::AppContext& ctx;
  testsupport::VirtualClock& clock;
  LateUiPort& ui;

 private:
  void ConnectPorts(std::function<void(const QByteArray&)> feed);
  VirtualWire wire_;
  std::function<void()> unplug_;
};

}  // namespace faultruns
