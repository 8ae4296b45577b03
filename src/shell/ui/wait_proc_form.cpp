/*
 * Shows a wait panel, runs the FinishReport hook from a timer tick and then accepts. Starting from
 * the tick lets the dialog appear before the work begins.
 */
#include "wait_proc_form.h"

#include <QLabel>

#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/caption_tables.h"
#include "panels.h"
#include "window_place.h"

namespace shell {

TfWaitProc::TfWaitProc(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("TfWaitProc");
  Panel1 = MakeWaitPanel(this, 325, 137, QColor(0, 0, 128), 32);
  CenterOnScreen(this);
  tStartProc.setInterval(50);
  tStop.setInterval(50);
  connect(&tStartProc, &QTimer::timeout, this, &TfWaitProc::tStartProcTimer);
  connect(&tStop, &QTimer::timeout, this, [this] {
    tStop.stop();
    accept();
  });
  tStartProc.start();
}

void TfWaitProc::tStartProcTimer() {
  tStartProc.stop();
  Panel1->setText(WaitCaps.Text(0, ctx_.shell.LangUI));
  Panel1->setAccessibleName(Panel1->text());
  if (auto& finish = ctx_.Part<MainHooks>().FinishReport) finish();
  // Started only after the hook has returned, so the window stays up however long the hook takes.
  tStop.start();
}

}  // namespace shell
