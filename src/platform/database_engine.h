#pragma once

namespace shell {
class AppContext;
}

namespace platform {

// The database engine check: true when the Qt SQLite driver is available; otherwise the
// person is told the database cannot work and the answer is false.
bool BDEInstalled(shell::AppContext& ctx);

}  // namespace platform
