#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;
class QPlainTextEdit;

namespace shell {
class AppContext;
}

namespace devices {

// The PLH abnormal-situation code card: names, short names and codes of the nine
// situations in three columns; no border icons, Esc closes it.
class TfHhs_PLH : public QDialog {
  Q_OBJECT
 public:
  explicit TfHhs_PLH(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tInitTimer();
  bool Memo1KeyDown(int key);

  shell::AppContext& ctx_;
  QLabel* Label1;
  QLabel* Label2;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPlainTextEdit* Memo3;
  QTimer tInit;
};

}  // namespace devices
