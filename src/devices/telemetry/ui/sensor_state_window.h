#pragma once
#include <QDialog>

#include "devices/telemetry/sost_vtm.h"

namespace shell {
class AppContext;
}

namespace devices {

// The modal sensor state window TfSostVTM: the analog and discrete grids of the alarm bits,
// filled once it is on the screen; without the configuration texts it closes after its box.
class TfSostVTM : public QDialog {
  Q_OBJECT
 public:
  TfSostVTM(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  shell::AppContext& ctx_;
  SostVTMRecord rec_;
  bool started_ = false;
};

}  // namespace devices
