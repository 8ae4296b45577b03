#pragma once
#include "control_record.h"

namespace shell {

// The hidden debug controls of the main window that other subsystems read: the debug switch
// and the debug port name.
class MenuCorrRecord : public ControlRecord {
  Q_OBJECT
 public:
  MenuCorrRecord();
};

}  // namespace shell
