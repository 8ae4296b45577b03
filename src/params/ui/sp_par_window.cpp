/*
 * Runs the small frameless window that accompanies one parameter exchange. The constructor builds
 * the controls and starts two timers; the one-shot tInit then calls Init, which fills in the texts
 * and, when NewCorFlag is set, starts a SpParModbus. The exchange ends the window through a
 * closeWindow callback and the user through AskStop. Both ways lead to done, which stops the
 * timers and takes the shared callback back.
 */
#include "sp_par_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "param_dialogs.h"
#include "params/model_profile.h"
#include "params/sp_par_modbus.h"
#include "params/sp_par_window.h"
#include "shell/app_context.h"

namespace params {

namespace {
constexpr int kInitMs = 50;
// With 20 steps of 500 ms the bar fills in 10 s and returns to 0 on the next tick, so it shows
// elapsed time, not the share of work done.
constexpr int kStepMs = 500;
constexpr int kSteps = 20;
}  // namespace

TWrRd_SpP::TWrRd_SpP(shell::AppContext& ctx, QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint), ctx_(ctx) {
  setObjectName("TWrRd_SpP");
  setFixedSize(352, 73);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(6, 4, 6, 4);
  lay->setSpacing(2);
  Label1 = Named(new QLabel(this), "Label1");
  prStepWrRd = Named(new QProgressBar(this), "prStepWrRd");
  prStepWrRd->setRange(0, kSteps);
  prStepWrRd->setTextVisible(false);
  prStepWrRd->setMaximumHeight(14);
  Label2 = Named(new QLabel(this), "Label2");
  sbExit = Named(new QToolButton(this), "sbExit", QStringLiteral(u"Останов"));
  sbExit->setText(QStringLiteral(u"■"));
  sbExit->setToolTip(QStringLiteral(u"Останов"));
  sbExit->setFocusPolicy(Qt::NoFocus);
  lay->addWidget(Label1);
  lay->addWidget(prStepWrRd);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Label2, 1);
  bottom->addWidget(sbExit);
  lay->addLayout(bottom);
  connect(sbExit, &QToolButton::clicked, this, &TWrRd_SpP::AskStop);

  tInit.setSingleShot(true);
  tInit.setInterval(kInitMs);
  connect(&tInit, &QTimer::timeout, this, &TWrRd_SpP::Init);
  tInit.start();
  tStep.setInterval(kStepMs);
  connect(&tStep, &QTimer::timeout, this,
          [this] { prStepWrRd->setValue(prStepWrRd->value() >= kSteps ? 0 : prStepWrRd->value() + 1); });
  tStep.start();
  // This callback lives in the shared context and captures this window, so done has to clear it.
  ctx_.Part<SpParClose>().closeWindow = [this] { accept(); };
}

TWrRd_SpP::~TWrRd_SpP() = default;

void TWrRd_SpP::Init() {
  const SpParTexts t = SpParWindowTexts(ctx_);
  Label1->setText(t.operation);
  Label1->setAccessibleName(t.operation);
  Label2->setText(t.stopHint);
  if (!ctx_.Part<ModelProfile>().NewCorFlag) return;
  modbus_ = std::make_unique<SpParModbus>(ctx_);
  modbus_->closeWindow = [this] { accept(); };
  modbus_->Start();
}

void TWrRd_SpP::AskStop() {
  if (!ctx_.ui().Confirm(SpParStopQuestion(ctx_, Label1->text()))) return;
  // The exchange is stopped before reject starts the teardown in done.
  StopSpPar(ctx_);
  reject();
}

void TWrRd_SpP::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Space) {
    AskStop();
    return;
  }
  if (event->key() == Qt::Key_Escape) return;  // left only through the stop
  QDialog::keyPressEvent(event);
}

void TWrRd_SpP::done(int result) {
  tInit.stop();
  tStep.stop();
  // modbus_ is null on the classic line, and also when the window closes before Init has run.
  if (modbus_) modbus_->Stop();
  SpParClose& close = ctx_.Part<SpParClose>();
  close.tCloseF.Stop();
  close.closeWindow = nullptr;
  QDialog::done(result);
}

}  // namespace params
