#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

class TmCurMetWindow;

// The modal current-values window of the telemetry module over its core: caption, second
// caption line, progress bar, stop hint and close button. F10, Space and the button close it.
class TfCurMet_TM : public QDialog {
  Q_OBJECT
 public:
  TfCurMet_TM(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  TmCurMetWindow& core_;
  bool started_ = false;
};

}  // namespace devices
