#pragma once
#include <QString>
#include <optional>

#include "link/link_timer.h"
#include "up_tap_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The valve window TfUpTap: reads the valve's state (mode 1), or reads it, sends the close
// (2) or open (3) command and reads it every 5 s until the valve is in the wanted state, for
// at most 180 s after the acknowledgement. While the link runs through a stopped uVor modem
// the stop is renewed before it runs out. The window shows the record and forwards its keys.
class UpTapWindow {
 public:
  static constexpr int kPollSec = 5;
  static constexpr quint32 kLimitSec = 180;

  explicit UpTapWindow(shell::AppContext& ctx);
  UpTapWindow(const UpTapWindow&) = delete;
  UpTapWindow& operator=(const UpTapWindow&) = delete;

  UpTapRecord& Record() { return rec_; }
  // tInit: the captions, ValveActive, and the timer of ValveMode started.
  void Init();
  // The window closed: every timer stops and ValveActive is cleared.
  void Closed();
  // F10 (121) or Space (32) asks " остановить?"; yes closes. True for those keys.
  bool KeyDown(int key);
  // In manual mode the timers never fire by themselves (tests fire them).
  void SetManual(bool manual);

  devlink::LinkTimer tStep, tRdSostTap, tWrUprTap, tUprTapStop;

 private:
  // The window is open (ValveActive).
  bool Active() const;
  void StepTick();
  void RdSostTapTick();
  void WrUprTapTick();
  // Steps 1 (the first state read), 50 and 51 (the modem stop renewed), alike in both runs;
  // none for another step. True while the run goes on.
  std::optional<bool> SharedStep();
  bool ReadStep();
  bool CommandStep();
  // The modem stop renewed (steps 50, 51 and 8, 9 of a command); true while the run goes on.
  bool RenewStop(int next);
  bool AwaitStop(int next, bool failSetsException);
  // The modem behind the link is stopped for it.
  bool BehindStop() const;
  // The port-error, no-answer, stop-failure and exception flags cleared.
  void ClearLinkFlags();
  // A request went out; false when it could not.
  bool Read();
  bool Write();
  // The request in flight ended without the awaited flag, or the link failed.
  bool Failed(quint8 awaited) const;
  void ShowState();
  bool Reached() const;
  void EndCommand();
  void SetPanel(bool shown);
  shell::AppContext& ctx_;
  UpTapRecord rec_;
};

// ShowUpTap: ValveMode := mode, then the valve window (modal).
void ShowUpTap(shell::AppContext& ctx, int mode);
// The valve buttons of the parameters window: bUpTap_On, bUpTap_Off (the valve configured
// and a password level set) and bSostTap (the valve configured). False for another button.
bool UpTapButton(shell::AppContext& ctx, const QString& button);
// The Modbus parameter replies of the valve registers while the window is open.
void RegisterValveReplies(shell::AppContext& ctx);

}  // namespace devices
