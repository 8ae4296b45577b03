#pragma once
#include <QDialog>
#include <QTimer>

class QTextEdit;

namespace shell {
class AppContext;
}

namespace polling {

// The journal window: the report of the polling journal in RichEdit_Join, 500 pixels wide
// for one schedule row (mode 0), 750 for the day (mode 1), at the top of the screen.
class TfJoin : public QDialog {
  Q_OBJECT
 public:
  explicit TfJoin(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer_Init;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::AppContext& ctx_;
  QTextEdit* RichEdit_Join;
};

}  // namespace polling
