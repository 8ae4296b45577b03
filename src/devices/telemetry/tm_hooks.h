#pragma once
#include <QString>
#include <functional>

namespace devices {

// The telemetry windows the core opens and closes; an empty slot does nothing.
struct TmHooks {
  std::function<void()> ShowCurMet_TM;   // the current-values window, modal
  std::function<void()> CloseCurMet_TM;  // the current-values window closes
  std::function<void()> ShowUpTap;       // the valve window, modal (ValveMode chosen)
  std::function<void()> CloseUpTap;      // the valve window closes
  std::function<void()> ShowSostVTM;     // the sensor state window, modal
  std::function<void(int mode)> ShowWrAutoGRS;  // the parameter write chain, modal
  std::function<void(int mode)> ShowPar_TM;     // the channel editor (1 analog, 2 discrete row), modal
  std::function<void()> ShowWinRd_TM;           // the recorded-parameters window, modal
  std::function<void()> StartEditTM;            // tEdit of the editor: the edited row goes back
  std::function<void()> RestartTM;              // the editor runs its start-up again
  // lCurSost and lValue of the PLH group write window: the write in progress.
  std::function<void(const QString& state, const QString& value)> SetStateTextPLH;
};

}  // namespace devices
