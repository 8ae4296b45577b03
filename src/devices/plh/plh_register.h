#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// Fills the slots the PLH windows serve: the alarm-codes command of the parameters window
// (N27) and of the report window (cAlarm) in edition 3 opens the code card TfHhs_PLH; the
// exchange window's TB_WrPP_PLH opens the group write window in the mode its question chose;
// the write chain and its list window; the progress line; the single-parameter window's close
// as the PLH chain's reply; the modem stop's countdown in lStopMod.
void RegisterPlh(shell::AppContext& ctx);

}  // namespace devices
