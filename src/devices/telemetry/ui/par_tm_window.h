#pragma once
#include <QDialog>

#include "devices/telemetry/par_tm.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace shell {
class AppContext;
}

namespace devices {

// The channel editor TfPar_TM: one row of the editor's sensor tables (mode 1 analog, 2
// discrete). Its start-up runs 50 ms after it is created; "Запись" and "Отключить" hand the
// row back to the editor and close, "Отмена", "Выход" and Esc close without a change.
class TfPar_TM : public QDialog {
  Q_OBJECT
 public:
  TfPar_TM(shell::AppContext& ctx, int mode, QWidget* parent = nullptr);

 private:
  void Start();
  // The shown values into the view.
  void TakeShown();
  void WriteBack();
  void Erase();

  shell::AppContext& ctx_;
  int mode_;
  bool started_ = false;
  ParTmView view_;
  QLabel* lReg_;
  QComboBox* cbNameS_;
  QComboBox* cbErrSens_;
  QLineEdit* leMin_;
  QLineEdit* lMax_;
  QLineEdit* lCanal_;
  QLabel* minCap_;
  QLabel* maxCap_;
};

}  // namespace devices
