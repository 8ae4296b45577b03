#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of the current-values window TfCurMet_TM: its caption, the second caption
// line, the stop hint, the progress bar and the close button.
class CurMetRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { TfCurMet_TM, lNumPar, Label1, prBar_RdCurMetGRS, SpeedButton1, ControlCount };
  static constexpr int kBarMax = 100;

  explicit CurMetRecord(QObject* parent = nullptr);
};

}  // namespace devices
