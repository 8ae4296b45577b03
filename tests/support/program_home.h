#pragma once
#include "app/core_registration.h"
#include "polling/polling_register.h"
#include "support/temp_home.h"

namespace testsupport {

// A fresh program folder of an edition whose context is filled by the program's own
// registration: the core subsystems, then the polling, in main's order. Tests of higher
// subsystems add their registrations (the uVor, the sensor-bus controller) after it.
class ProgramHome : public TempHome {
 public:
  explicit ProgramHome(int edition) {
    ctx().shell.ProgEdition = quint8(edition);
    app::RegisterCoreSubsystems(ctx());
    polling::RegisterPolling(ctx());
  }
};

}  // namespace testsupport
