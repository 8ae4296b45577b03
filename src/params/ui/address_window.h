#pragma once
#include <QDialog>
#include <QTimer>

class QComboBox;

namespace shell {
class AppContext;
}

namespace params {

// The address dialog TAdrCr: the list of Work\FlAdrCr.000 in ComboBox1; "ВЫХОД" or Enter
// leave it when the text holds a valid address.
class TAdrCr : public QDialog {
  Q_OBJECT
 public:
  explicit TAdrCr(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Leave();
  shell::AppContext& ctx_;
  QComboBox* ComboBox1;
};

}  // namespace params
