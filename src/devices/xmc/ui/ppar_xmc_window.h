#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

class PParXMCRun;

// The modal window of a parameter-set read or write "Чтение/Запись": the stop hint, the
// command in hand and the progress bar over the run. F10 and Space stop the run; it closes
// when the run has ended.
class TfPPar_XMC : public QDialog {
  Q_OBJECT
 public:
  TfPPar_XMC(shell::AppContext& ctx, QWidget* parent = nullptr);
  PParXMCRun& Run() { return *run_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  PParXMCRun* run_;
};

}  // namespace devices
