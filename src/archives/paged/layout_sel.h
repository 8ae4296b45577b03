#pragma once
#include "record_layouts.h"

namespace shell {
class AppContext;
}

namespace archives {

// The record-list choice of the running program: edition, edition-8 variant, volume places.
LayoutSel CurrentLayoutSel(shell::AppContext& ctx);

}  // namespace archives
