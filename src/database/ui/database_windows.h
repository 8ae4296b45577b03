#pragma once
#include <memory>

namespace shell {
class AppContext;
}

namespace database {

class BDmeskOpener;

// The database's windows and panels in other subsystems' windows: the database tables window
// TBDmesk and the corrector-list panel of the programming window. Its slots are emptied again
// when it goes.
class DatabaseWindows {
 public:
  explicit DatabaseWindows(shell::AppContext& ctx);
  ~DatabaseWindows();
  DatabaseWindows(const DatabaseWindows&) = delete;
  DatabaseWindows& operator=(const DatabaseWindows&) = delete;

 private:
  shell::AppContext& ctx_;
  std::unique_ptr<BDmeskOpener> bdmesk_;
};

}  // namespace database
