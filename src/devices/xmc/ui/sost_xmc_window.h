#pragma once
#include <QDialog>
#include <QTimer>

#include "devices/xmc/sost_xmc.h"

namespace shell {
class AppContext;
}

namespace devices {

// The modal list of the sensor state bits "ОШИБКИ"; Esc closes it.
class TfSost_XMC : public QDialog {
  Q_OBJECT
 public:
  TfSost_XMC(shell::AppContext& ctx, QWidget* parent = nullptr);
  SostXMCRecord& Record() { return rec_; }

 private:
  SostXMCRecord rec_;
  QTimer tInit;
};

}  // namespace devices
