#pragma once
#include <QDialog>

#include "shell/startup_steps.h"

class QLabel;
class QToolButton;

namespace shell {
class AppContext;

// The start-up and wait window: shows the wait texts while its operation runs (the start-up
// steps, or one of the database operations), and closes itself when the operation has ended.
// F10 or Space, while the stop hint shows, and the stop button ask the operation to stop; a
// close during the database start-up steps leaves the program without the database.
class TWr_BD : public QDialog {
  Q_OBJECT
 public:
  TWr_BD(AppContext& ctx, quint8 operation, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;          // "ОЖИДАЙТЕ"
  QLabel* Label_Stop = nullptr;      // the stop keys
  QLabel* Label_StopInBD = nullptr;  // "отмена "Alt-F4""
  QToolButton* sbExit = nullptr;     // "Останов"
  StartupSteps steps;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowState();
  void sbExitClick();

  AppContext& ctx_;
  bool started_ = false;
};

}  // namespace shell
