#pragma once
#include "caption_tables.h"

namespace shell {

// Three-language tables of the device windows that windows all over the program read.
extern const Lang3Table MsgTab3;        // 46 rows: messages and captions of the exchange window,
                                        // the password dialogs, the debugger and the modem window
extern const Lang3Table EnergyUnitTab;  // 3 rows: energy units by UnitIdx - 1
extern const Lang3Table CapTabWrSIM;    // 14 rows: SIM number window
extern const Lang3Table CapTabWrRdSpP;  // 4 rows: single-parameter progress window
extern const Lang3Table CapTabWrRdEEp;  // 26 rows: paged-memory read progress and its messages
extern const Lang3Table CapTabPLH;      // 51 rows: PLH programming, its lists and reports
extern const Lang3Table CapTabDevices;  // 64 rows: device editors, calibration, exports, reports
extern const Lang3Table CapTabRepCols;  // 13 rows: column heads of the parameter report blocks

}  // namespace shell
