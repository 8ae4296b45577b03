#pragma once
#include "core_dialog.h"
#include "devices/telemetry/sost_vtm.h"

namespace shell {
class AppContext;
}

namespace devices {

// The modal sensor state window TfSostVTM: the analog and discrete grids of the alarm bits,
// filled once it is on the screen; without the configuration texts it closes after its box.
class TfSostVTM : public CoreDialog {
  Q_OBJECT
 public:
  TfSostVTM(shell::AppContext& ctx, QWidget* parent = nullptr);

 private:
  // tInit: the window to the top left corner, the grids filled.
  void Init();
  shell::AppContext& ctx_;
  SostVTMRecord rec_;
};

}  // namespace devices
