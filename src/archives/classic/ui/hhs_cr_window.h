#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;
class QPlainTextEdit;

namespace shell {
class AppContext;
}

namespace archives {

// The alarm-codes window "АВАРИИ": descriptions, short names and masks of the 21 alarm
// situations; Esc closes it.
class THhs_cr : public QDialog {
  Q_OBJECT
 public:
  explicit THhs_cr(shell::AppContext& ctx, QWidget* parent = nullptr);

  void FillAlarmList();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tInitTimer();
  bool FormKeyDown(int key);

  shell::AppContext& ctx_;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QPlainTextEdit* Memo3;
  QPlainTextEdit* Memo4;
  QPlainTextEdit* Memo5;
  QTimer tInit;
};

// Creates the window, shows it modally and releases it.
void ShowHhs_cr(shell::AppContext& ctx, QWidget* owner = nullptr);

}  // namespace archives
