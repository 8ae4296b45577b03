#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QToolButton;

namespace database {

// A borderless progress window of a long database run: a title, a green gauge, the stop hint
// and the stop button sbExit. F10, Space and sbExit ask whether to stop (AskStop); Esc does
// not close it, nor does anything while the run is going (running_).
class StopProgressWindow : public QDialog {
  Q_OBJECT
 public:
  struct Names {
    const char* window;
    const char* title;
    const char* gauge;
    const char* hint;
  };
  StopProgressWindow(const Names& names, const QString& title, const QString& hint, QWidget* parent);

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  virtual void AskStop() = 0;

  QLabel* title_ = nullptr;
  QProgressBar* gauge_ = nullptr;
  QLabel* hint_ = nullptr;
  QToolButton* stop_ = nullptr;
  bool running_ = false;
};

}  // namespace database
