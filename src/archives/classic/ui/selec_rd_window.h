#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;
class QSpinBox;

namespace shell {
class AppContext;
}

namespace archives {

class SelecRdRecord;

// The selective-reading window: the last N days up to today, N chosen in SpinEdit1.
// A view of SelecRdRecord; the handlers are the core's.
class TSelecRd : public QDialog {
  Q_OBJECT
 public:
  explicit TSelecRd(shell::AppContext& ctx, QWidget* parent = nullptr);

 private:
  void ShowRecord();

  shell::AppContext& ctx_;
  SelecRdRecord& rec_;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* StaticText3;
  QSpinBox* SpinEdit1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QTimer Timer1;
};

// Creates the window, shows it modally and releases it.
void ShowSelecRd(shell::AppContext& ctx, QWidget* owner = nullptr);

}  // namespace archives
