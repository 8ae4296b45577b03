#pragma once
#include <functional>

namespace shell {
class AppContext;
}

namespace platform {

// Whether the database engine is there; an empty slot asks Qt SQL for its SQLite driver.
struct DatabaseEngine {
  std::function<bool()> DriverAvailable;
};

// The database engine check: true when the SQLite driver of Qt SQL is available; otherwise
// the person is told which package the database needs and the answer is false.
bool BDEInstalled(shell::AppContext& ctx);

}  // namespace platform
