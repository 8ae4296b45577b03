#pragma once
#include "control_record.h"

namespace shell {

// The controls of the main window that other subsystems read or write: the hidden system
// summary, the debug switch and the debug port name.
class MenuCorrRecord : public ControlRecord {
  Q_OBJECT
 public:
  MenuCorrRecord();
};

}  // namespace shell
