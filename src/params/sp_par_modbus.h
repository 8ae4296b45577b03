#pragma once
#include <functional>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace params {

// The Modbus side of the single-parameter window TWrRd_SpP: the request of tInit, the
// password path (link-test read, then the password write), and the timers that close the
// window when the answer is in or the password got none.
class SpParModbus {
 public:
  explicit SpParModbus(shell::AppContext& ctx);
  SpParModbus(const SpParModbus&) = delete;
  SpParModbus& operator=(const SpParModbus&) = delete;

  // tInit on a Modbus corrector, after the labels are set.
  void Start();
  // Stops every timer (the window closes).
  void Stop();

  std::function<void()> closeWindow;  // the window closes

  devlink::LinkTimer tContrCom_MB;  // 100 ms: closes once ModParDone is 1
  devlink::LinkTimer tPass;         // 5000 ms for a password: no answer
  devlink::LinkTimer tSetPass;      // 100 ms: the password write
  devlink::LinkTimer tContrVers;    // 50 ms: the link-test read is done

  static constexpr int kContrComMs = 100;
  static constexpr int kPassMs = 5000;
  static constexpr int kSetPassMs = 100;
  static constexpr int kContrVersMs = 50;

 private:
  void ContrCom();
  void ContrVers();
  void SetPass();
  void Pass();
  shell::AppContext& ctx_;
};

}  // namespace params
