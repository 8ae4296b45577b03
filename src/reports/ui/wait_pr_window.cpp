/*
 * Shows WaitPrRecord as a frameless modal window and sends the user's stop requests back to the
 * core. Captions and the button are bound through the RecordBinder, while the gauge is redrawn by
 * ShowGauge when the record reports a change of its id. The core closes the window through the
 * closeWindow callback, which lives as long as the window does.
 */
#include "wait_pr_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "reports/wait_pr.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"
#include "shell/ui/window_place.h"

namespace reports {

using W = WaitPrRecord;

TWaitPr::TWaitPr(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<W>(), this)) {
  W& rec = ctx.Part<W>();
  setObjectName(QStringLiteral("TWaitPr"));
  setAccessibleName(rec.Caption(W::Panel1));
  auto* lay = new QVBoxLayout(this);
  auto* panel = new QLabel(this);
  panel->setAlignment(Qt::AlignCenter);
  QFont big = panel->font();
  big.setPointSize(20);
  big.setBold(true);
  panel->setFont(big);
  bind_->Bind(panel, W::Panel1);
  auto* stop = new QLabel(this);
  stop->setAlignment(Qt::AlignCenter);
  bind_->Bind(stop, W::Label_Stop);
  Gauge_StepPrn = new QProgressBar(this);
  Gauge_StepPrn->setObjectName(QStringLiteral("Gauge_StepPrn"));
  Gauge_StepPrn->setAccessibleName(rec.Caption(W::Panel1));
  auto* exit = new QPushButton(this);
  bind_->Bind(exit, W::sbExit, [this] { WaitPrExitClick(ctx_); });
  // Without focus the button cannot take Space as a click, so the key reaches keyPressEvent.
  exit->setFocusPolicy(Qt::NoFocus);
  lay->addWidget(panel);
  lay->addWidget(stop);
  lay->addWidget(Gauge_StepPrn);
  lay->addWidget(exit, 0, Qt::AlignCenter);
  setMinimumSize(300, 140);
  connect(&rec, &W::Changed, this, [this](int id) {
    if (id == W::Gauge_StepPrn) ShowGauge();
  });
  ShowGauge();
  shell::CenterOnScreen(this);
  // Uses accept() because reject() is overridden to do nothing.
  rec.closeWindow = [this] { accept(); };
  // Deferred to the event loop, because accept() inside the constructor would come before the
  // dialog is executed.
  if (!rec.open) QTimer::singleShot(0, this, &QDialog::accept);  // the run ended before the window came up
}

// The callback captures this, and the record outlives the window.
TWaitPr::~TWaitPr() { ctx_.Part<W>().closeWindow = nullptr; }

void TWaitPr::ShowGauge() {
  const W& rec = ctx_.Part<W>();
  Gauge_StepPrn->setVisible(rec.Visible(W::Gauge_StepPrn));
  // The maximum goes first: QProgressBar ignores a value outside its range.
  Gauge_StepPrn->setMaximum(int(rec.GaugeMax));
  Gauge_StepPrn->setValue(int(rec.Value(W::Gauge_StepPrn)));
  Gauge_StepPrn->setAccessibleDescription(QString::number(Gauge_StepPrn->value()));
}

// The event is not passed on to QDialog, so Escape and Enter lose their default effect.
void TWaitPr::keyPressEvent(QKeyEvent* event) {
  WaitPrKey(ctx_, event->key());
  event->accept();
}

}  // namespace reports
