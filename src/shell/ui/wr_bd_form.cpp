/*
 * Builds a frameless dialog around a StartupSteps object and keeps its labels in line with the
 * shared WrBDState. The first show centres the window and starts the steps; each Stepped signal
 * re-reads the hint flags, and Finished accepts the dialog. The stop keys and the stop button end
 * nothing themselves: they set StopWrBD for the running operation to read.
 */
#include "wr_bd_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/wr_bd_state.h"
#include "panels.h"
#include "window_place.h"

namespace shell {

TWr_BD::TWr_BD(AppContext& ctx, quint8 operation, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), steps(ctx, operation), ctx_(ctx) {
  setObjectName("TWr_BD");
  setFixedSize(340, 110);
  QFrame* panel = FillWithPanel(this, new QFrame(this));
  auto* layout = new QVBoxLayout(panel);
  auto* top = new QHBoxLayout;
  top->addStretch();
  Label_StopInBD = new QLabel(QStringLiteral(u"отмена \"Alt-F4\""), panel);
  Label_StopInBD->setObjectName("Label_StopInBD");
  Label_StopInBD->hide();
  top->addWidget(Label_StopInBD);
  sbExit = new QToolButton(panel);
  sbExit->setObjectName("sbExit");
  sbExit->setText(QStringLiteral("X"));
  sbExit->setToolTip(QStringLiteral(u"Останов"));
  sbExit->setAccessibleName(QStringLiteral(u"Останов"));
  sbExit->hide();
  top->addWidget(sbExit);
  layout->addLayout(top);
  Label1 = new QLabel(WaitStopCaps.Text(0, ctx.shell.LangUI), panel);
  Label1->setObjectName("Label1");
  StyleWaitCaption(Label1, QColor(0, 0, 128), 26);
  Label_Stop = new QLabel(WaitStopCaps.Text(1, ctx.shell.LangUI), panel);
  Label_Stop->setObjectName("Label_Stop");
  for (QLabel* label : {Label1, Label_Stop, Label_StopInBD}) {
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(label->text());
  }
  layout->addWidget(Label1);
  layout->addWidget(Label_Stop);
  connect(sbExit, &QToolButton::clicked, this, &TWr_BD::sbExitClick);
  connect(&steps, &StartupSteps::Stepped, this, &TWr_BD::ShowState);
  connect(&steps, &StartupSteps::Finished, this, &QDialog::accept);
}

void TWr_BD::ShowState() {
  const auto& w = ctx_.Part<WrBDState>();
  Label_Stop->setVisible(w.StopHintShown);
  sbExit->setVisible(w.StopHintShown);
  Label_StopInBD->setVisible(w.StopInBDShown);
}

void TWr_BD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
  if (!started_) {
    // Set before Start, so that a further show event cannot start the steps a second time.
    started_ = true;
    steps.Start();
    // Shows the flags as Start left them, without waiting for a Stepped signal.
    ShowState();
  }
}

void TWr_BD::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Space) {
    // The keys are consumed even while the label is hidden; only the stop request depends on it.
    if (Label_Stop->isVisible()) ctx_.Part<WrBDState>().StopWrBD = 1;
    return;
  }
  // QDialog would turn Escape into reject(), which abandons the steps, so the key is dropped here.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TWr_BD::sbExitClick() {
  if (ctx_.ui().Confirm(WaitStopCaps.Text(2, ctx_.shell.LangUI))) ctx_.Part<WrBDState>().StopWrBD = 1;
}

// Alt-F4 and other closes while the steps run.
void TWr_BD::reject() {
  // Comes first, so the steps are abandoned before QDialog hides the window and reports the
  // result.
  steps.Abandon();
  QDialog::reject();
}

}  // namespace shell
