#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

class UpTapWindow;

// The modal valve window over its core: the valve's state, the run time, the progress bar and
// the stop hint on the panel pBazaUpTap, and the wait label while the modem stop is renewed.
// F10 and Space ask whether to stop.
class TfUpTap : public QDialog {
  Q_OBJECT
 public:
  TfUpTap(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  UpTapWindow& core_;
  bool started_ = false;
};

}  // namespace devices
