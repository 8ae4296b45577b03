#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

class QLabel;
class QLineEdit;

namespace devices {

// The cell editor TfEditJLR: the usual range of the column above the text; Enter takes a
// number, Esc leaves the cell as it was. Works on CalEditState.
class TfEditJLR : public QDialog {
  Q_OBJECT
 public:
  TfEditJLR(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::AppContext& ctx_;
  QLabel* range_;
  QLineEdit* edit_;
};

}  // namespace devices
