#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Fills the parameters window's slots that this subsystem serves (the reading commands, the
// renaming of page files) and binds the reading run's timer requests to the window's start
// timers (Timer_rdParCor, Timer_StartDRN, tStartNewC).
void BindCorrectWindow(shell::AppContext& ctx);

}  // namespace archives
