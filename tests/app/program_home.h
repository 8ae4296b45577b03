#pragma once
#include <memory>

#include "app/program.h"
#include "database/registry_fixture.h"

namespace apptest {

// A program folder with its data folders and structure files, started under an edition's
// name: the program's whole registration and its long-lived windows, as main() makes them.
class ProgramHome : public dbtest::RegistryHome {
 public:
  explicit ProgramHome(const char* startName) {
    ctx().shell.ExeFileName = QString::fromLatin1(startName);
    app::RegisterProgram(ctx());
    windows_ = std::make_unique<app::ProgramWindows>(ctx());
  }

 private:
  std::unique_ptr<app::ProgramWindows> windows_;
};

}  // namespace apptest
