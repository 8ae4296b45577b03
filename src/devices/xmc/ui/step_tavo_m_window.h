#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

class XmcEngine;

// The modal exchange window of the sensor-bus controller: banner, stop hint, record or page
// in hand, progress bar and stop button over the engine's record. F10 and Space stop the run
// with XmcStopReq; the stop button, Esc and closing the window stop it with the status only.
// The window closes when the engine's run has ended.
class TfStepTavoM : public QDialog {
  Q_OBJECT
 public:
  TfStepTavoM(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  XmcEngine& engine_;
};

// ShowStepTavoM: the window over the engine's run, modal; returns when it has closed.
void ShowStepTavoM(shell::AppContext& ctx, QWidget* owner);

}  // namespace devices
