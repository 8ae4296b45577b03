#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class WrPpRecord;

// The group write window's choices: Work\PP_PLH.000 in file mode (18 lines) and
// Work\PPh_PLH.000 in hand mode (its lines 1..9). Line 6 is written empty: the administrator
// password is never kept on disk; a non-empty line 6 of a file written earlier goes into
// leSetPass_Adm. The winter/summer switch and the meter type are taken from the parameters
// window (ComboBox3, ComboBox2), not from the file; the meter type is also remembered.
void ReadWrPpSettings(shell::AppContext& ctx, WrPpRecord& rec, bool handMode);
// False when the file could not be written (its box was shown).
bool WriteWrPpSettings(shell::AppContext& ctx, WrPpRecord& rec, bool handMode);

}  // namespace devices
