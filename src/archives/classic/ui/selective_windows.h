#pragma once

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace archives {

// The selective-reading window TSelecRd and the alarm-codes window THhs_cr, opened by class
// name through the main window's form openers; the alarm signal's blinking goes to the main
// window and its fallback sound to the system beep. Undone when this object goes.
class SelectiveWindows {
 public:
  SelectiveWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~SelectiveWindows();
  SelectiveWindows(const SelectiveWindows&) = delete;
  SelectiveWindows& operator=(const SelectiveWindows&) = delete;

 private:
  shell::AppContext& ctx_;
};

}  // namespace archives
