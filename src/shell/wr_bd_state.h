#pragma once
#include <QString>

namespace shell {

// The start-up and wait window TWr_BD: its operation, the database start-up step and the
// stop request that long operations read.
struct WrBDState {
  static constexpr quint8 kStepIdle = 0;
  static constexpr quint8 kStepFirst = 1;
  static constexpr quint8 kStepDone = 30;

  quint8 WrBDOp = 0;     // 1 start-up, 2 reopen the main tables, 3 link settings, 4 gas, 5 chart
  QString WrBDText;      // the corrector or gas the operation concerns
  quint8 WrBDStep = kStepIdle;  // the database start-up step: 0 idle, 1..10, 30 finished
  quint8 StopWrBD = 0;   // 1 once the person asked to stop (the charts' ChartStop)
  bool StopHintShown = false;    // Label_Stop, and with it sbExit
  bool StopInBDShown = false;    // Label_StopInBD: the steps may be left with Alt-F4

  bool InDbSteps() const { return WrBDStep != kStepIdle && WrBDStep != kStepDone; }
};

}  // namespace shell
