#pragma once
#include "stop_progress_window.h"

class QTimer;

namespace shell {
class AppContext;
}

namespace database {

// The progress window of the check-and-write "Контроль и запись базы данных": runs the write
// once it is shown, shows its progress and closes when it has ended; F10, Space and the stop
// button ask whether to stop.
class TWaitWr_BD : public StopProgressWindow {
  Q_OBJECT
 public:
  explicit TWaitWr_BD(shell::AppContext& ctx, QWidget* parent = nullptr);

  QLabel* const Panel2;
  QProgressBar* const Gauge_StepBD;
  QLabel* const Label1;
  QToolButton* const sbExit;
  QTimer* Timer_Init = nullptr;
  QTimer* Timer_Start = nullptr;

 protected:
  void AskStop() override;

 private:
  void Timer_InitTimer();
  void Timer_StartTimer();
  void ShowProgress();

  shell::AppContext& ctx_;
  QTimer* refresh_ = nullptr;
};

// Whether the main window is hidden in the notification area.
bool MainWindowInTray();
// ShowWaitWrBD's window: modal, released when closed; with the main window in the
// notification area the write runs unseen.
void RegisterWaitWrWindow(shell::AppContext& ctx);

}  // namespace database
