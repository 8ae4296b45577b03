#pragma once
#include "shell/ui/form_opener.h"

namespace shell {
class TMenuCorr;
}

namespace devices {

// The sensor-bus controller's windows opened by class name through the main window's form
// openers, modally: the engine window TfStepTavoM and the archive-reading window TfRdArcXM.
class XmcWindows : public shell::FormOpenerScope {
 public:
  XmcWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
};

}  // namespace devices
