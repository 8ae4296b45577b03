#pragma once
#include <QDialog>

#include "shell/startup_steps.h"

class QLabel;

namespace shell {
class AppContext;

// The start-up step window: shows the wait texts while the step sequence of its operation
// runs, and closes itself when the sequence has finished.
class TWr_BD : public QDialog {
  Q_OBJECT
 public:
  TWr_BD(AppContext& ctx, quint8 operation, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;  // "ОЖИДАЙТЕ"
  QLabel* Label2 = nullptr;  // the stop keys
  StartupSteps steps;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool started_ = false;
};

}  // namespace shell
