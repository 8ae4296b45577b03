#include "wait_wr_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/write_request.h"
#include "database/write_state.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/panels.h"
#include "shell/ui/window_place.h"

namespace database {

TWaitWr_BD::TWaitWr_BD(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx) {
  setObjectName("TWaitWr_BD");
  setFixedSize(460, 104);
  QFrame* panel1 = shell::FillWithPanel(this, new QFrame(this), QFrame::Plain);
  panel1->setObjectName("Panel1");
  auto* layout = new QVBoxLayout(panel1);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  Panel2 = new QLabel(QStringLiteral(u"Контроль и запись базы данных"), panel1);
  Panel2->setObjectName("Panel2");
  Panel2->setFixedHeight(24);
  Panel2->setFrameShape(QFrame::Panel);
  Panel2->setFrameShadow(QFrame::Sunken);
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; font-style: italic;"));
  Panel2->setAccessibleName(Panel2->text());
  layout->addWidget(Panel2);

  Gauge_StepBD = new QProgressBar(panel1);
  Gauge_StepBD->setObjectName("Gauge_StepBD");
  Gauge_StepBD->setFixedHeight(34);
  Gauge_StepBD->setRange(0, 1092);
  Gauge_StepBD->setValue(0);
  Gauge_StepBD->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: green; }"));
  Gauge_StepBD->setAccessibleName(Panel2->text());
  layout->addWidget(Gauge_StepBD);

  auto* panel3 = new QWidget(panel1);
  panel3->setObjectName("Panel3");
  auto* row = new QHBoxLayout(panel3);
  row->setContentsMargins(4, 0, 4, 0);
  Label1 = new QLabel(QStringLiteral(u"Останов контроля и записи БД - клавиша   \"F10\"  или \"Space\""), panel3);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet(QStringLiteral("color: maroon;"));
  Label1->setAccessibleName(Label1->text());
  sbExit = new QToolButton(panel3);
  sbExit->setObjectName("sbExit");
  sbExit->setText(QStringLiteral(u"Останов"));
  sbExit->setToolTip(QStringLiteral(u"Останов"));
  sbExit->setAccessibleName(QStringLiteral(u"Останов"));
  sbExit->setFocusPolicy(Qt::NoFocus);
  row->addWidget(Label1, 1, Qt::AlignBottom);
  row->addWidget(sbExit);
  layout->addWidget(panel3, 1);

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
  connect(sbExit, &QToolButton::clicked, this, [this] { WaitWrAskStop(ctx_); });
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
  ShowProgress();
  running_ = false;
  accept();
}

void TWaitWr_BD::ShowProgress() {
  const auto& w = ctx_.Part<WriteState>();
  Gauge_StepBD->setMaximum(w.GaugeMax);
  Gauge_StepBD->setValue(std::min(w.GaugeProgress, w.GaugeMax));
}

// The window closes only when the write has ended.
void TWaitWr_BD::reject() {
  if (!running_) QDialog::reject();
}

void TWaitWr_BD::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Space) {
    WaitWrAskStop(ctx_);
    return;
  }
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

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
    TWaitWr_BD window(ctx, QApplication::activeWindow());
    window.exec();
  });
}

}  // namespace database
