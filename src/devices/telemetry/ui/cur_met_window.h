#pragma once
#include "core_dialog.h"

namespace shell {
class AppContext;
}

namespace devices {

// The modal current-values window of the telemetry module over its core: caption, second
// caption line, progress bar, stop hint and close button. F10, Space and the button close it.
class TfCurMet_TM : public CoreDialog {
  Q_OBJECT
 public:
  TfCurMet_TM(shell::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace devices
