/*
 * Shows the progress of an exchange that XmcEngine runs. The engine and its record exist apart
 * from the window, which mirrors the record and passes on stop requests. While the engine is open
 * the window stays up; the engine's Closed signal ends it.
 */
#include "step_tavo_m_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/xmc/xmc_engine.h"
#include "shell/app_context.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/panels.h"
#include "shell/ui/record_binder.h"

namespace devices {

using S = StepTavoMRecord;

TfStepTavoM::TfStepTavoM(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), engine_(ctx.Part<XmcEngine>()) {
  S& rec = engine_.Record();
  setFixedSize(420, 130);
  auto* panel = shell::FillWithPanel(this, new QFrame(this), QFrame::Sunken);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(6, 4, 6, 4);
  auto* banner = new QLabel(panel);
  QFont bf = banner->font();
  bf.setBold(true);
  banner->setFont(bf);
  banner->setStyleSheet(QStringLiteral("color: navy"));
  auto* step = new QLabel(panel);
  auto* bar = new QProgressBar(panel);
  bar->setTextVisible(false);
  bar->setRange(0, S::kBarMax);
  bar->setAccessibleName(QStringLiteral("Ход обмена"));
  auto* bottom = new QHBoxLayout;
  auto* hint = new QLabel(panel);
  hint->setStyleSheet(QStringLiteral("color: maroon"));
  auto* stop = new QToolButton(panel);
  stop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  bottom->addWidget(hint, 1);
  bottom->addWidget(stop);
  l->addWidget(banner);
  l->addWidget(step);
  l->addWidget(bar);
  l->addLayout(bottom);

  auto* bind = new shell::RecordBinder(rec, this);
  bind->BindWindow(this, S::TfStepTavoM);
  bind->BindValue(banner, S::lBaner);
  bind->BindValue(step, S::lStepWr);
  bind->BindVisible(bar, S::prBar_RdWrTavoM);
  bind->BindValue(hint, S::Label2);
  bind->Bind(stop, S::SpeedButton1);
  // Changed reports later changes only, so the value the bar has already reached is copied once
  // here.
  bar->setValue(int(rec.Value(S::prBar_RdWrTavoM)));
  connect(&rec, &S::Changed, bar, [&rec, bar](int id) {
    if (id == S::prBar_RdWrTavoM) bar->setValue(int(rec.Value(S::prBar_RdWrTavoM)));
  });
  connect(stop, &QToolButton::clicked, this, [this] { engine_.StopButton(); });
  connect(&engine_, &XmcEngine::Closed, this, &QDialog::accept);
}

void TfStepTavoM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // If the exchange ended before the window was shown, Closed may already have passed and the
  // modal window would wait for it in vain. The zero timer puts accept() off until the event loop
  // runs.
  if (!engine_.IsOpen()) QTimer::singleShot(0, this, &QDialog::accept);
}

void TfStepTavoM::keyPressEvent(QKeyEvent* event) {
  // The engine expects Windows virtual-key codes: 121 for F10, 32 for Space. Other keys are sent
  // as 0.
  const int code = event->key() == Qt::Key_F10 ? 121 : event->key() == Qt::Key_Space ? 32 : 0;
  if (!engine_.KeyDown(code)) QDialog::keyPressEvent(event);
}

// Esc or the window's close button asks an open engine to stop and leaves the window up; Closed
// then accepts it. With the engine closed the dialog is simply dismissed.
void TfStepTavoM::reject() {
  if (engine_.IsOpen())
    engine_.StopButton();
  else
    QDialog::reject();
}

void ShowStepTavoM(shell::AppContext& ctx, QWidget* owner) {
  // Without an open exchange there is nothing to show, so no window is made.
  if (!ctx.Part<XmcEngine>().IsOpen()) return;
  QPointer<TfStepTavoM> w;
  shell::OpenModal(w, owner, ctx);
}

}  // namespace devices
