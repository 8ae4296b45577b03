#pragma once
#include "core_dialog.h"

namespace shell {
class AppContext;
}

namespace devices {

// The modal valve window over its core: the valve's state, the run time, the progress bar and
// the stop hint on the panel pBazaUpTap, and the wait label while the modem stop is renewed.
// F10 and Space ask whether to stop.
class TfUpTap : public CoreDialog {
  Q_OBJECT
 public:
  TfUpTap(shell::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace devices
