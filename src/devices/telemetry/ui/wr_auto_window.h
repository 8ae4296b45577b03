#pragma once
#include "core_dialog.h"

namespace shell {
class AppContext;
}

namespace devices {

// The write chain's window TfWrAutoGRS over its core: the title, the wait label while a modem
// stop is renewed, the progress bar and the exit button; F10 and Space close it.
class TfWrAutoGRS : public CoreDialog {
  Q_OBJECT
 public:
  TfWrAutoGRS(shell::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace devices
