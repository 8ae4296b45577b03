#pragma once
#include <memory>

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace app {

// Every registration the program runs at start: the core subsystems, then the layers with
// windows, each filling the slots of the layers below it, lowest first.
void RegisterProgram(shell::AppContext& ctx);

// The long-lived windows, made in the program's order after the registration; several of
// them fill slots of their own subsystem while they live.
class ProgramWindows {
 public:
  explicit ProgramWindows(shell::AppContext& ctx);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  shell::TMenuCorr& MenuCorr();

 private:
  struct Windows;
  std::unique_ptr<Windows> windows_;
};

}  // namespace app
