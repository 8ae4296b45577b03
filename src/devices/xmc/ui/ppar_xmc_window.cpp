/*
 * Builds a small fixed-size dialog round a PParXMCRun. The run's record feeds the title, labels
 * and bar, keys go to the run, and its CloseRequested ends the dialog.
 */
#include "ppar_xmc_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "devices/xmc/ppar_xmc.h"
#include "shell/ui/panels.h"
#include "shell/ui/record_binder.h"

namespace devices {

using P = PParXMCRecord;

TfPPar_XMC::TfPPar_XMC(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), run_(new PParXMCRun(ctx, this)) {
  P& rec = run_->Record();
  setFixedSize(380, 110);
  auto* panel = shell::FillWithPanel(this, new QFrame(this), QFrame::Sunken);
  auto* l = new QVBoxLayout(panel);
  auto* hint = new QLabel(panel);
  hint->setStyleSheet(QStringLiteral("color: maroon"));
  auto* step = new QLabel(panel);
  auto* bar = new QProgressBar(panel);
  bar->setObjectName(QStringLiteral("ProgressBar1"));
  bar->setTextVisible(false);
  bar->setRange(0, P::kBarMax);
  bar->setAccessibleName(rec.Caption(P::TfPPar_XMC));
  l->addWidget(step);
  l->addWidget(bar);
  l->addWidget(hint);
  auto* bind = new shell::RecordBinder(rec, this);
  bind->BindWindow(this, P::TfPPar_XMC);
  bind->BindValue(hint, P::Label1);
  bind->BindValue(step, P::lRd);
  connect(&rec, &P::Changed, bar, [&rec, bar](int id) {
    if (id == P::ProgressBar1) bar->setValue(int(rec.Value(P::ProgressBar1)));
  });
  // Queued, so the dialog closes from the event loop and not inside the run's own emitting call.
  connect(run_, &PParXMCRun::CloseRequested, this, &QDialog::accept, Qt::QueuedConnection);
}

void TfPPar_XMC::keyPressEvent(QKeyEvent* event) {
  // 121 and 32 are the Windows virtual-key codes of F10 and Space; other keys become 0. What the
  // run doesn't take goes on to QDialog, where Esc leads to reject().
  const int code = event->key() == Qt::Key_F10 ? 121 : event->key() == Qt::Key_Space ? 32 : 0;
  if (!run_->KeyDown(code)) QDialog::keyPressEvent(event);
}

// The run is closed first, while the dialog is still up.
void TfPPar_XMC::reject() {
  run_->Close();
  QDialog::reject();
}

}  // namespace devices
