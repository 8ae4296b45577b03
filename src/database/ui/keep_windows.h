#pragma once
#include <QDialog>

#include "shell/ui/form_opener.h"
#include "stop_progress_window.h"

class QLabel;
class QProgressBar;
class QTimer;
class QToolButton;

namespace shell {
class AppContext;
}

namespace database {

// TfRefreshBD "Генереция таблиц БД корректора": regenerates the older tables once shown and
// closes when done; F10, Space and the stop button ask whether to stop.
class TfRefreshBD : public StopProgressWindow {
  Q_OBJECT
 public:
  explicit TfRefreshBD(shell::AppContext& ctx, QWidget* parent = nullptr);

  QLabel* const Label_Title;
  QProgressBar* const Gauge_StepFlBD;
  QLabel* const Label_Stop;
  QToolButton* const sbExit;
  QTimer* tInit = nullptr;
  QTimer* tStopRef = nullptr;

 protected:
  void AskStop() override;

 private:
  void tInitTimer();
  void ShowProgress();

  shell::AppContext& ctx_;
  QTimer* refresh_ = nullptr;
};

// TfErCorBD: the removal of a corrector's data, one step per tick of Timer_EraseCor.
class TfErCorBD : public QDialog {
  Q_OBJECT
 public:
  explicit TfErCorBD(shell::AppContext& ctx, QWidget* parent = nullptr);

  QLabel* Label_ErCor = nullptr;
  QProgressBar* Gauge_EraseDataCor = nullptr;
  QTimer* Timer_EraseCor = nullptr;

  void reject() override {}

 private:
  void Timer_EraseCorTimer();
  shell::AppContext& ctx_;
};

// TfRefreshBD (also the start-up's ShowRefreshBD) and TfErCorBD opened by name while this
// object lives.
class KeepWindows : public shell::FormOpenerScope {
 public:
  explicit KeepWindows(shell::AppContext& ctx);
  ~KeepWindows();

 private:
  shell::AppContext& ctx_;
};

}  // namespace database
