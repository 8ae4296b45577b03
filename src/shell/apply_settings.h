#pragma once

namespace shell {
class AppContext;

// Turns the settings record into working state after the settings were read: clears what the
// device dialogues left behind, takes the tries, the modem hold time, the database permission
// and the access level, and switches the port-dependent parts of the parameters window.
// Always true.
bool ResetWorkState(AppContext& ctx);

// AccessLevel from the access code field LabeledEdit1: the configured level-1 code gives 1,
// the level-5 code 5 (exact, no trimming), anything else (the empty field included) 0; level 5
// also shows the debug menus and switches the debugger log on.
void CheckAccessCode(AppContext& ctx);

// The parallel-port and serial-link options of the settings record.
void ApplyPortOptions(AppContext& ctx);

// Shows or hides the serial-link controls of the parameters window.
void ShowComControls(AppContext& ctx, bool visible);

}  // namespace shell
