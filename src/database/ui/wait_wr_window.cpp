/*
 * Runs the database check and write behind a progress window in two timed stages: WaitWrInit
 * first, then the blocking WaitWrStart, after which the window accepts itself. A repeating timer
 * copies the progress from WriteState to the gauge meanwhile, as far as the run lets events
 * through. The registered opener skips the window and calls RunWaitWrBD when the main window is in
 * the tray.
 */
#include "wait_wr_window.h"

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QTimer>

#include "database/write_request.h"
#include "database/write_state.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/window_place.h"

namespace database {

TWaitWr_BD::TWaitWr_BD(shell::AppContext& ctx, QWidget* parent)
    : StopProgressWindow({"TWaitWr_BD", "Panel2", "Gauge_StepBD", "Label1"},
                         QStringLiteral(u"Контроль и запись базы данных"),
                         QStringLiteral(u"Останов контроля и записи БД - клавиша   \"F10\"  или \"Space\""), parent),
      Panel2(title_),
      Gauge_StepBD(gauge_),
      Label1(hint_),
      sbExit(stop_),
      ctx_(ctx) {
  // This maximum holds only until the first ShowProgress, which takes GaugeMax instead.
  Gauge_StepBD->setRange(0, 1092);
  Gauge_StepBD->setValue(0);

  Timer_Init = new QTimer(this);
  Timer_Init->setObjectName("Timer_Init");
  Timer_Init->setSingleShot(true);
  Timer_Init->setInterval(5);
  Timer_Start = new QTimer(this);
  Timer_Start->setObjectName("Timer_Start");
  Timer_Start->setSingleShot(true);
  Timer_Start->setInterval(50);
  refresh_ = new QTimer(this);
  refresh_->setInterval(50);
  connect(Timer_Init, &QTimer::timeout, this, &TWaitWr_BD::Timer_InitTimer);
  connect(Timer_Start, &QTimer::timeout, this, &TWaitWr_BD::Timer_StartTimer);
  connect(refresh_, &QTimer::timeout, this, &TWaitWr_BD::ShowProgress);
  // finished follows both accept and reject, so WaitWrClosed runs either way.
  connect(this, &QDialog::finished, this, [this] { WaitWrClosed(ctx_); });
  Timer_Init->start();
}

void TWaitWr_BD::Timer_InitTimer() {
  WaitWrInit(ctx_);
  shell::CenterOnScreen(this);
  Timer_Start->start();
}

void TWaitWr_BD::Timer_StartTimer() {
  running_ = true;
  refresh_->start();
  WaitWrStart(ctx_);
  refresh_->stop();
  // Draws the end state that the last 50 ms tick may have missed.
  ShowProgress();
  running_ = false;
  accept();
}

void TWaitWr_BD::ShowProgress() {
  const auto& w = ctx_.Part<WriteState>();
  Gauge_StepBD->setMaximum(w.GaugeMax);
  Gauge_StepBD->setValue(std::min(w.GaugeProgress, w.GaugeMax));
}

void TWaitWr_BD::AskStop() { WaitWrAskStop(ctx_); }

// Looks for a hidden top-level widget that owns an enabled action named itRestore; with no such
// action the answer is false.
bool MainWindowInTray() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* restore = top->findChild<QAction*>(QStringLiteral("itRestore")))
      if (restore->isEnabled() && !top->isVisible()) return true;
  return false;
}

void RegisterWaitWrWindow(shell::AppContext& ctx) {
  ctx.Part<shell::MainHooks>().FormOpeners.insert(QStringLiteral("TWaitWr_BD"), [&ctx](int) {
    if (MainWindowInTray()) {
      RunWaitWrBD(ctx);
      return;
    }
    // exec returns after the window has closed, so the opener blocks for the whole run and the
    // local window is destroyed right after.
    TWaitWr_BD window(ctx, shell::OwnerWindow());
    window.exec();
  });
}

}  // namespace database
