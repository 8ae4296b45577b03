#pragma once
#include "control_record.h"

namespace shell {

// The controls of the main window that other subsystems read or set: the hidden debug switch,
// the debug port name and the first menu item noTuning, whose caption names the device line.
class MenuCorrRecord : public ControlRecord {
  Q_OBJECT
 public:
  MenuCorrRecord();
};

}  // namespace shell
