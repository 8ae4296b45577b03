#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of the exchange engine's window TfStepTavoM: the current action, the stop hint,
// the record or page in hand, the progress bar and the stop button.
class StepTavoMRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { TfStepTavoM, lBaner, Label2, lStepWr, prBar_RdWrTavoM, SpeedButton1, ControlCount };
  static constexpr int kBarMax = 100;

  explicit StepTavoMRecord(QObject* parent = nullptr);
  // One step of the progress bar, round to the start after its end.
  void StepBar();
};

}  // namespace devices
