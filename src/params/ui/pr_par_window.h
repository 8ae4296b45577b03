#pragma once
#include <QDialog>
#include <QTimer>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class AppContext;
}

namespace params {

// What a higher subsystem adds to the programming window; an empty slot adds nothing.
struct PrParPanels {
  std::function<QWidget*(QWidget* parent)> MakePanel_BD;  // the database's corrector list
};

// The programming window TfPrPar: the configurator password, then the run that writes the
// set TCorrect shows. Its four edits are the run's own values; Label_NameParam follows the
// step under way.
class TfPrPar : public QDialog {
  Q_OBJECT
 public:
  explicit TfPrPar(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer_Init, Timer_Timer, Timer_ContrlParol;

 protected:
  void done(int result) override;

 private:
  void ParolClick();
  void WrParClick();
  shell::AppContext& ctx_;
  QTimer refresh_;
  QPushButton *SpeedButton_Parol, *SpeedButton_WrPar, *SpeedButton_StopWrPar;
  QLineEdit *LabeledEdit_Parol, *LabeledEdit_Meter, *LabeledEdit_VsumStd, *MaskEdit_Date, *MaskEdit_Time;
  QLabel* Label_NameParam;
  QWidget* Panel_BD = nullptr;
};

}  // namespace params
