#pragma once

namespace shell {
class AppContext;
}

namespace devices {

// The engine's CSD/GPRS mode: the port, 200, 155 and the version test of the table; passed,
// the engine hides for the table window; refused, "ОШИБКА ВЕРСИИ ПО uVor".
bool StepCsdGprsLinkCheck(shell::AppContext& ctx);
// The link check from its first step: the corrector port closed, the engine opened in the mode.
void StartCsdGprsLinkCheck(shell::AppContext& ctx);

// Fills the slots of the SIM window and the permission table: the link's SIM receive branch,
// the engine's mode-10 routine and the 202 request body.
void RegisterUvorTables(shell::AppContext& ctx);

}  // namespace devices
