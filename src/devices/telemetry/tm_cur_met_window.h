#pragma once
#include <QString>

#include "cur_met_record.h"
#include "link/link_timer.h"
#include "tm_hooks.h"

namespace shell {
class AppContext;
}

namespace devices {

// The current-values window TfCurMet_TM: the timers that run the operation chosen by
// TmCmdKind. The window shows the record and forwards its keys.
class TmCurMetWindow {
 public:
  explicit TmCurMetWindow(shell::AppContext& ctx);
  TmCurMetWindow(const TmCurMetWindow&) = delete;
  TmCurMetWindow& operator=(const TmCurMetWindow&) = delete;

  // tInit: the captions, the flags cleared, and the timer of the operation started.
  void Init();
  // The window closed: every timer stops and no reply is awaited.
  void Closed();
  // F10 (121) and Space (32) close the window; true when they did.
  bool KeyDown(int key);
  // In manual mode the timers never fire by themselves (tests fire them).
  void SetManual(bool manual);

  CurMetRecord& Record() { return rec_; }
  devlink::LinkTimer tStepRdMet, tCurV, tZeroErP, tEraseAllV, tSost_TM;

 private:
  // The port can take the run's first request; the newer-device replies are awaited.
  bool PortReady();
  void StepRdMet();
  void CurV();
  void CoilTick(int kind);
  void Close();
  void Restart(devlink::LinkTimer& t, int ms);
  shell::AppContext& ctx_;
  CurMetRecord rec_;
  int step_ = 0;
};

// The current-values buttons of the telemetry panel: BitBtn1 (measurements), bRdCurV
// (volumes), bZeroErP, bEraseAllV, bEraseSost. False for another button.
bool CurMetButton(shell::AppContext& ctx, const QString& button);
// The device-state reset, also started from the XMC main window.
void ClearSost_TM(shell::AppContext& ctx);

}  // namespace devices
