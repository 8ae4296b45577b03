#pragma once
#include "shell/ui/form_opener.h"

namespace shell {
class TMenuCorr;
}

namespace devices {

// The PLH windows opened by class name through the main window's form openers, modally:
// TfHhs_PLH.
class PlhWindows : public shell::FormOpenerScope {
 public:
  PlhWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
};

}  // namespace devices
