#pragma once
#include "shell/ui/form_opener.h"

namespace shell {
class TMenuCorr;
}

namespace devices {

// The PLH windows opened by class name through the main window's form openers, modally:
// TfHhs_PLH, TfWrPP_PLH, TfWrAutoPLH and TfListParPLH; and the open dialog of the group
// write window's file buttons.
class PlhWindows : public shell::FormOpenerScope {
 public:
  PlhWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~PlhWindows();

 private:
  shell::AppContext& ctx_;
};

}  // namespace devices
