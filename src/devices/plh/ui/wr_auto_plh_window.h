#pragma once
#include "devices/telemetry/ui/core_dialog.h"

namespace shell {
class AppContext;
}

namespace devices {

// The automatic PLH write's window TfWrAutoPLH over its chain: the title, the progress bar,
// the stop hint and the exit button; F10 and Space close it. No border icons.
class TfWrAutoPLH : public CoreDialog {
  Q_OBJECT
 public:
  TfWrAutoPLH(shell::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace devices
