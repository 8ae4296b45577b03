#pragma once
#include <QObject>

#include "link/link_timer.h"
#include "set_qzm_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// Engine modes.
enum EngineMode : int {
  kModeTelemetry = 0,
  kModeFlags = 1,
  kModeRestart = 2,
  kModeTaskArc = 3,
  kModeStopModem = 4,
  kModeWrSim = 5,
  kModeTelemetrySrv = 6,
  kModeMonitorStart = 7,
  kModeStopLog = 8,
  kModeKronCheck = 9,
  kModeCsdGprs = 10,
};

// The uVor command engine behind the window TfSetQZM: opened with a mode, it runs the mode's
// step routine on LinkStepNo, one step per tick of the mode's timer, and closes (or, in
// modes 3, 9 and 10, hides and hands over to the window it starts) when the routine ends.
// The window only shows its record and passes its keys; closing it closes the engine.
class SetQZMEngine : public QObject {
  Q_OBJECT
 public:
  explicit SetQZMEngine(shell::AppContext& ctx);

  SetQZMRecord& Record() { return rec_; }
  bool IsOpen() const { return open_; }
  bool IsHidden() const { return hidden_; }
  int Mode() const;

  // The window is made: the mode is kept in ModeQZM and tInit starts.
  void Open(int mode);
  void InitTimer();  // tInit
  void StepTimer();  // the mode's step timer
  // F10 and Space close the engine at once; false for other keys.
  bool KeyDown(int key);
  // The engine window closes, from any state; a request still waiting is given up.
  void Close();
  // The routine has passed its check and hides the engine; it keeps serving the exchanges
  // of the window it starts until that window closes it.
  void Hide();
  // The mode-4 stop has succeeded: its closing leaves StopModemFail clear.
  void MarkStopDone() { stopDone_ = true; }

  devlink::LinkTimer tInit, tStep;

 signals:
  void Closed();
  void HiddenChanged(bool hidden);

 private:
  bool RunRoutine();
  void HandOver();

  shell::AppContext& ctx_;
  SetQZMRecord rec_;
  bool open_ = false, hidden_ = false, stopDone_ = false;
};

// ShowSetQZM: opens the engine window with the mode, modally; returns when it has closed or
// hidden itself.
void ShowSetQZM(shell::AppContext& ctx, int mode);

}  // namespace devices
