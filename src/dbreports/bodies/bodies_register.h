#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The report bodies and volume lines from the database in the corrector report's slots.
void RegisterBdBodies(shell::AppContext& ctx);

}  // namespace dbreports
