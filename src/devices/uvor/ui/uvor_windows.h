#pragma once
#include "shell/ui/form_opener.h"

namespace shell {
class TMenuCorr;
}

namespace devices {

// The uVor windows opened by class name through the main window's form openers: the engine
// window TfSetQZM with its mode, the tool-bar window, the flags window, the task archive, the
// modem monitor, the ports window with its wait window, the flow-computer window, the SIM
// window, the permission table and its progress window; and the main menu's ShowUVOR, which
// opens the tool-bar window. Undone when this object goes.
class UvorWindows : public shell::FormOpenerScope {
 public:
  UvorWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~UvorWindows();
  UvorWindows(const UvorWindows&) = delete;
  UvorWindows& operator=(const UvorWindows&) = delete;

 private:
  shell::AppContext& ctx_;
};

}  // namespace devices
