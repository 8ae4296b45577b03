#pragma once

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace devices {

// The uVor windows opened by class name through the main window's form openers: the engine
// window TfSetQZM with its mode, the SIM window, the permission table and its progress
// window. Undone when this object goes.
class UvorWindows {
 public:
  UvorWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~UvorWindows();
  UvorWindows(const UvorWindows&) = delete;
  UvorWindows& operator=(const UvorWindows&) = delete;

 private:
  shell::AppContext& ctx_;
};

}  // namespace devices
