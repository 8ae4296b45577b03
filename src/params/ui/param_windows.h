#pragma once
#include <QStringList>

class QWidget;

namespace shell {
class AppContext;
}

namespace params {

// The parameter dialogs, opened modally by class name through the main window's form
// openers: the single-parameter window TWrRd_SpP, the password window TParolCr, the address
// dialog TAdrCr, the calibration windows TfCal_G and TfCalTwoP and the programming window
// TfPrPar. Fills the slots of the parameters window and the Modbus exchange that open them.
class ParamWindows {
 public:
  ParamWindows(shell::AppContext& ctx, QWidget& owner);
  ~ParamWindows();
  ParamWindows(const ParamWindows&) = delete;
  ParamWindows& operator=(const ParamWindows&) = delete;

  static const QStringList kWindows;

 private:
  shell::AppContext& ctx_;
};

}  // namespace params
