#pragma once

namespace shell {
class AppContext;
}

namespace devices {

class WrPpRecord;

// The meter model list of the group write window (leFlMeter, fields split by the CSV
// separator and counted from 1): cbTypeMeter gets field 3 + " " + field 4 of every line, a
// heading too. No file named leaves it empty; a named file that is missing, cannot be read or
// holds no line leaves it empty with a message naming the file and why.
void LoadMeterModelsPLH(shell::AppContext& ctx, WrPpRecord& rec);

// A model chosen in cbTypeMeter: when the line of its index still has the chosen key, its
// fields 5..8 go into leQmax, leQmin, leQtrn and leQtrs as they stand.
void MeterModelChosenPLH(shell::AppContext& ctx, WrPpRecord& rec);

}  // namespace devices
