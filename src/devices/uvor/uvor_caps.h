#pragma once
#include "shell/caption_tables.h"

namespace devices {

// Three-language tables of the uVor windows and of the device windows that use the uVor's
// modem stop; the tables that lower subsystems read are in shell/device_caps.h.
extern const shell::Lang3Table CapTabQZM;         // 16 rows: command engine; row 15 Russian only
extern const shell::Lang3Table CapTabContrMod;    // 16 rows: modem monitor
extern const shell::Lang3Table CapTabTaskEEx;     // 15 rows: task archive; row 0 Russian only
extern const shell::Lang3Table CapTabDiagFlags;   // 15 rows: flags and telemetry window
extern const shell::Lang3Table HintTabDiagFlags;  // 9 rows: its tool-button hints
extern const shell::Lang3Table HintTabUVOR;       // 10 rows: tool-bar window hints
extern const shell::Lang3Table CapTabSetRS;       // 10 rows: ports window
extern const shell::Lang3Table CapTabKronT;       // 13 rows: flow-computer window
extern const shell::Lang3Table HintTabRS_NewC;    // 20 rows: hints of the exchange window
extern const shell::Lang3Table CapTabUVOR;        // 2 rows: call-up warning, report-flags hint
extern const shell::Lang3Table CapTabWrPLH;       // 5 rows: PLH automatic write
extern const shell::Lang3Table CapTabParTM;       // 12 rows: telemetry parameter editor
extern const shell::Lang3Table CapTabValve;       // 9 rows: valve control
extern const shell::Lang3Table CapTabListPLH;     // 2 rows: PLH written-parameter list
extern const shell::Lang3Table CapTabSostTM;      // 4 rows: telemetry state viewer
extern const shell::Lang3Table HintTabPLH;        // 9 rows: PLH programming hints

}  // namespace devices
