#pragma once
#include "devices/uvor/uvor_register.h"
#include "devices/xmc/xmc_register.h"
#include "support/program_home.h"

namespace programtest {

// The program's registration up to the companion devices: the uVor and the sensor-bus
// controller follow the polling, as in main.
class ProgramHome : public testsupport::ProgramHome {
 public:
  explicit ProgramHome(int edition) : testsupport::ProgramHome(edition) {
    devices::RegisterUvor(ctx());
    devices::RegisterXmc(ctx());
  }
};

}  // namespace programtest
