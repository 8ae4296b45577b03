#pragma once
#include <functional>

namespace devices {

// The telemetry windows the core opens and closes; an empty slot does nothing.
struct TmHooks {
  std::function<void()> ShowCurMet_TM;   // the current-values window, modal
  std::function<void()> CloseCurMet_TM;  // the current-values window closes
  std::function<void()> ShowUpTap;       // the valve window, modal (ValveMode chosen)
  std::function<void()> CloseUpTap;      // the valve window closes
  std::function<void()> ShowSostVTM;     // the sensor state window, modal
};

}  // namespace devices
