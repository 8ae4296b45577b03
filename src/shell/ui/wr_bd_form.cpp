#include "wr_bd_form.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "panels.h"
#include "window_place.h"

namespace shell {

TWr_BD::TWr_BD(AppContext& ctx, quint8 operation, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), steps(ctx, operation) {
  setObjectName("TWr_BD");
  setFixedSize(340, 110);
  QFrame* panel = FillWithPanel(this, new QFrame(this));
  auto* layout = new QVBoxLayout(panel);
  Label1 = new QLabel(WaitStopCaps.Text(0, ctx.shell.LangUI), panel);
  Label1->setObjectName("Label1");
  StyleWaitCaption(Label1, QColor(0, 0, 128), 26);
  Label2 = new QLabel(WaitStopCaps.Text(1, ctx.shell.LangUI), panel);
  Label2->setObjectName("Label2");
  for (QLabel* label : {Label1, Label2}) {
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(label->text());
    layout->addWidget(label);
  }
  connect(&steps, &StartupSteps::Finished, this, &QDialog::accept);
}

void TWr_BD::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterOnScreen(this);
  if (!started_) {
    started_ = true;
    steps.Start();
  }
}

}  // namespace shell
