#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

class QLineEdit;

namespace devices {

// The calibration password window "Пароль для калибровки ЖЛР": Enter sends the password,
// Esc leaves; it closes by itself once the device has granted level 4.
class TfPassJLR : public QDialog {
  Q_OBJECT
 public:
  TfPassJLR(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::AppContext& ctx_;
  QLineEdit* pass_;
  bool closed_ = false;
};

}  // namespace devices
