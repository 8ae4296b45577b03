#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Work\fBreak.000 and the exchange window's check box chDirectAccess ("Прямой доступ").
// Missing file: on, except in edition 3. Each line that is not blank decides: "1" on,
// anything else off; the last such line wins.
void LoadDirectAccessFlag(shell::AppContext& ctx);
// Writes "1" or "0" and a line end; nothing when the file cannot be made.
void SaveDirectAccessFlag(shell::AppContext& ctx);

}  // namespace archives
