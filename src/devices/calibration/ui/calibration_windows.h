#pragma once
#include "shell/ui/form_opener.h"

namespace shell {
class TMenuCorr;
}

namespace devices {

// The calibration windows opened by class name through the main window's form openers,
// modally: TfJLR, TMet_K300, TfEditJLR and TfPassJLR.
class CalibrationWindows : public shell::FormOpenerScope {
 public:
  CalibrationWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
};

}  // namespace devices
