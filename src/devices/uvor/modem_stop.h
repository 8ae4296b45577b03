#pragma once
#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace devices {

// The temporary modem stop's countdown (tStopMod of the parameters window): once a second
// ModemStopSec (ExchState::ModemSecLeft) goes down by one and is shown in stTimeStopMod, in
// lTM_Stop of the exchange window while it is open and through UvorHooks::ShowStopSec; at 0
// the labels are hidden and the timer stops.
class ModemStopCountdown {
 public:
  static constexpr int kTickMs = 1000;
  explicit ModemStopCountdown(shell::AppContext& ctx);
  ModemStopCountdown(const ModemStopCountdown&) = delete;
  ModemStopCountdown& operator=(const ModemStopCountdown&) = delete;

  void Start(quint16 seconds);
  void Tick();  // tStopMod

  devlink::LinkTimer tStopMod;

 private:
  void Show(quint16 seconds);
  shell::AppContext& ctx_;
};

// StopModem: the shared state byte cleared, the corrector port closed and the engine run in
// mode 4; the callers then read StopModemDone (ExchState::ModemPauseOn) or StopModemFail
// (ExchState::ModemCmdFailed), one of which the engine always leaves set.
void StopModem(shell::AppContext& ctx);

}  // namespace devices
