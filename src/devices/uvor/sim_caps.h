#pragma once
#include "shell/caption_tables.h"

namespace devices {

// Three-language tables of the SIM number window and of the CSD/GPRS permission table.
extern const shell::Lang3Table CapTabWrSim;    // 17 rows: SIM window captions and log texts
extern const shell::Lang3Table CapTabCsdGprs;  // 22 rows: table window, progress window, messages

}  // namespace devices
