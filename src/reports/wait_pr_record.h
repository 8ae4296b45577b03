#pragma once
#include <array>
#include <functional>

#include "shell/control_record.h"

namespace reports {

#define TAVO_WAIT_PR_CONTROLS(X) \
  X(TWaitPr) X(Panel1) X(Label_Stop) X(Gauge_StepPrn) X(sbExit) X(TimerInit) X(TimerClose) X(tAlarmGr)

// The record of the progress window TWaitPr: the wait caption, the stop hint, the gauge
// (Value the position, GaugeMax its end), the stop button and the three timers of the run.
class WaitPrRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_WAIT_PR_ID(name) name,
  enum Id : int { TAVO_WAIT_PR_CONTROLS(TAVO_WAIT_PR_ID) ControlCount };
#undef TAVO_WAIT_PR_ID

  WaitPrRecord();
  // Back to the window as created: TimerInit enabled, the others off, the gauge and the stop
  // button hidden, the stop hint shown.
  void Reset();

  double GaugeMax = 0;
  bool open = false;                  // the run's window is up
  std::function<void()> closeWindow;  // the window fills it while it is shown
  // Per timer: a tick scheduled before the timer was switched off or on again is void.
  std::array<quint32, ControlCount> timerGeneration{};
};

}  // namespace reports
