/*
 * Shows the progress of a device read in a small frameless dialog and lets the user stop it. The
 * reading is left to a WrRdEEpRun object: the dialog displays that object's record, passes the
 * stop button and key presses to it, and ends when it reports Finished. Two hooks let other code
 * close the run or stop its timer while the dialog is open; ShowWrRdEEp empties them afterwards.
 */
#include "wr_rd_eep_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/page_hooks.h"
#include "archives/paged/wr_rd_eep.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/panels.h"
#include "shell/ui/record_binder.h"

namespace archives {

using W = WrRdEEpRecord;

// The binder works on the record that run_ gives out, so the run has to exist first. Both are
// children of the dialog and are deleted with it.
TfWrRdEEp::TfWrRdEEp(shell::AppContext& ctx, int mode, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), run_(new WrRdEEpRun(ctx, mode, this)),
      bind_(new shell::RecordBinder(run_->Record(), this)) {
  setObjectName(QStringLiteral("fWrRdEEp"));
  setAccessibleName(QStringLiteral("Чтение прибора"));
  setFixedSize(532, 110);
  auto* panel = shell::FillWithPanel(this, new QFrame(this), QFrame::Sunken);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(6, 4, 6, 4);
  l->setSpacing(2);
  auto* banner = new QLabel(panel);
  QFont bf = banner->font();
  bf.setBold(true);
  bf.setItalic(true);
  banner->setFont(bf);
  banner->setStyleSheet(QStringLiteral("color: navy"));
  auto* selectArc = new QLabel(panel);
  selectArc->setStyleSheet(QStringLiteral("color: green"));
  auto* gauge = new QProgressBar(panel);
  gauge->setTextVisible(false);
  gauge->setAccessibleName(QStringLiteral("Ход чтения"));
  auto* step = new QLabel(panel);
  auto* bottom = new QHBoxLayout;
  auto* stop = new QLabel(panel);
  stop->setStyleSheet(QStringLiteral("color: maroon"));
  auto* direct = new QLabel(panel);
  auto* button = new QToolButton(panel);
  button->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  bottom->addWidget(stop, 1);
  bottom->addWidget(direct);
  bottom->addWidget(button);
  for (QWidget* w : {static_cast<QWidget*>(banner), static_cast<QWidget*>(selectArc), static_cast<QWidget*>(gauge),
                     static_cast<QWidget*>(step)})
    l->addWidget(w);
  l->addLayout(bottom);
  bind_->BindValue(banner, W::lBaner);
  bind_->BindValue(selectArc, W::lSelectArc);
  bind_->BindVisible(gauge, W::G_StRdDRN);
  bind_->BindValue(step, W::lStepStr);
  bind_->BindValue(stop, W::lStop);
  bind_->Bind(button, W::SpeedButton1);
  bind_->BindValue(direct, W::lDirectAccess);
  // The button shows just its icon, so the accessible name set next tells a screen reader what it
  // does.
  button->setText(QString());
  button->setAccessibleName(QStringLiteral("Стоп"));
  WrRdEEpRecord& rec = run_->Record();
  // The maximum is set before the value because the value is limited by it. It is at least 1,
  // since a QProgressBar with range 0..0 shows a busy indicator. With GaugeMax 10 a value of 12 is
  // shown as 10, and a negative one as 0.
  connect(&rec, &WrRdEEpRecord::Changed, gauge, [&rec, gauge](int id) {
    if (id != W::G_StRdDRN) return;
    gauge->setMaximum(qMax(1, rec.GaugeMax));
    gauge->setValue(qBound(0, int(rec.Value(W::G_StRdDRN)), gauge->maximum()));
  });
  connect(button, &QToolButton::clicked, run_, &WrRdEEpRun::StopButton);
  // The queued connection lets the code that emits Finished return before the dialog is accepted
  // and done() calls back into the run.
  connect(run_, &WrRdEEpRun::Finished, this, &QDialog::accept, Qt::QueuedConnection);
  auto& h = ctx.Part<ExchWindowHooks>();
  // Both hooks capture this and are valid only while the dialog lives.
  h.CloseWrRdEEp = [this] { run_->CloseWhenDone(); };
  ctx.Part<PageHooks>().StopProgressTimer = [this] { run_->tBar.stop(); };
  // Started last, when the connections and hooks are in place.
  run_->tInit.start();
}

// The run sees each key first; a key it does not take gets the normal dialog handling, in which
// Escape rejects the dialog.
void TfWrRdEEp::keyPressEvent(QKeyEvent* event) {
  if (!run_->KeyStop(event->key())) QDialog::keyPressEvent(event);
}

// Accepting and rejecting both pass through here. closed_ is set before run_->Close(), so the run
// is closed once even if that call leads back to done().
void TfWrRdEEp::done(int result) {
  if (!closed_) {
    closed_ = true;
    run_->Close();
  }
  QDialog::done(result);
}

// The mode is stored before the dialog is built, so it can be read from the first moment on. The
// stored copy is a quint8 and holds 0..255, while the dialog gets the full int.
void ShowWrRdEEp(shell::AppContext& ctx, int mode, QWidget* owner) {
  ctx.Part<shell::FormModes>().ModeWrRdEEp = quint8(mode);
  QPointer<TfWrRdEEp> w;
  shell::OpenModal(w, owner, ctx, mode);
  // OpenModal returns after the dialog has closed; without these two lines the hooks would keep
  // pointing to it.
  ctx.Part<ExchWindowHooks>().CloseWrRdEEp = nullptr;
  ctx.Part<PageHooks>().StopProgressTimer = nullptr;
}

}  // namespace archives
