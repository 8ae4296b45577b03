#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the slots the PLH windows serve: the alarm-codes command of the parameters window
// (N27) and of the report window (cAlarm) in edition 3 opens the PLH code card TfHhs_PLH.
void RegisterPlh(shell::AppContext& ctx);

}  // namespace devices
