#pragma once
#include <QDialog>
#include <QTimer>

class QLineEdit;

namespace shell {
class AppContext;
}

namespace params {

// The coefficient window TfCal_G: the password and coefficient B of the current row of the
// calibration grid. Escape in any of its controls or "Отмена" closes it.
class TfCal_G : public QDialog {
  Q_OBJECT
 public:
  explicit TfCal_G(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer tInit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* ePass;
  QLineEdit* eB;
};

// TfCalTwoP: the frame of the two-point calibration, three empty panels.
class TfCalTwoP : public QDialog {
  Q_OBJECT
 public:
  explicit TfCalTwoP(QWidget* parent = nullptr);
};

}  // namespace params
