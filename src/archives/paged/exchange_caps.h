#pragma once
#include "shell/caption_tables.h"

namespace archives {

// Texts of the read-progress window and its reads (rows 0..20).
extern const shell::Lang3Table ExchCaps;
// Mode texts of the exchange window's mode caption (rows 0..4).
extern const shell::Lang3Table ReadModeCaps;

}  // namespace archives
