#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The editor's own settings file Current\InitTM.000: the clock-from-PC box ("1" or "0"),
// the meter-list separator and the meter-list file name, one a line.

// Writes the file; a file that cannot be written is reported. True when written.
bool WriteTmSettings(shell::AppContext& ctx, TmRecord& tm);
// Unticks the box, then takes the file's lines when it exists; a missing file is skipped.
void ReadTmSettings(shell::AppContext& ctx, TmRecord& tm);
// The manual date and time fields show only while the clock is not set from the PC.
void ShowClockFields(TmRecord& tm);

}  // namespace devices
