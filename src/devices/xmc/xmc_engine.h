#pragma once
#include <QObject>

#include "link/link_timer.h"
#include "step_tavo_m_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The exchange engine behind the modal window TfStepTavoM. A start routine sets the state
// and calls Run(), which opens the window through its form opener and returns when the
// window has closed; the window only shows the record and passes the keys and the stop
// button on. The engine's timers, on the context's clock, send the requests, repeat them on
// time-outs and close the window when the run has ended. Without a window (nothing opened it)
// Run() waits for the end itself.
class XmcEngine : public QObject {
  Q_OBJECT
 public:
  explicit XmcEngine(shell::AppContext& ctx);

  StepTavoMRecord& Record() { return rec_; }
  void Run();
  bool IsOpen() const { return open_ && !closed_; }

  // tInitSXM: the first request of the mode.
  void InitTick();
  // F10 (121) or Space (32): XmcStopReq and the stop status; false for other keys.
  bool KeyDown(int key);
  // The stop button: the stop status only.
  void StopButton();
  // The run has ended: timers stopped, XmcActive cleared, the work window's archive grids shown
  // again; the window closes. Runs once per run.
  void Finish();
  // A chunk arrived while XmcActive: the reply check of the mode.
  void Receive();

  devlink::LinkTimer tInitSXM;
  devlink::LinkTimer tOutRS_TavoM;
  devlink::LinkTimer tContrRS;
  devlink::LinkTimer tStepRdArc;
  devlink::LinkTimer tStepRdEEx;
  devlink::LinkTimer tRdFile;

 signals:
  void Closed();

 private:
  void Timeout();
  void ContrTick();
  void ArcStepTick();
  void PageStepTick();
  void FileTick();

  shell::AppContext& ctx_;
  StepTavoMRecord rec_;
  bool open_ = false;
  bool closed_ = true;
};

}  // namespace devices
