#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of the engine window TfSetQZM; fSetQZM is the form itself (its caption, and
// hidden while the window it started works in front).
class SetQZMRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { fSetQZM, Panel1, lReg, BarP_StepSetQZM, Label2, SpeedButton1, ControlCount };
  static constexpr int kBarMax = 100;
  explicit SetQZMRecord(QObject* parent = nullptr);
  // One step of the progress bar, from the start again past its end.
  void StepBar();
};

}  // namespace devices
