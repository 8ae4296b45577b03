/*
 * Builds the progress window in code and ties its widgets to the record owned by the
 * TmCurMetWindow core. The core changes the record, the binder and one extra connection carry the
 * changes to the widgets, and the base class passes start, keys and closing to the core.
 */
#include "cur_met_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/telemetry/tm_cur_met_window.h"
#include "shell/app_context.h"
#include "shell/ui/panels.h"
#include "shell/ui/record_binder.h"

namespace devices {

using R = CurMetRecord;

TfCurMet_TM::TfCurMet_TM(shell::AppContext& ctx, QWidget* parent) : CoreDialog(CoreOf(ctx.Part<TmCurMetWindow>()), parent) {
  R& rec = ctx.Part<TmCurMetWindow>().Record();
  setFixedSize(400, 120);
  auto* panel = shell::FillWithPanel(this, new QFrame(this), QFrame::Raised);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(8, 6, 8, 6);
  auto* second = new QLabel(panel);
  auto* bar = new QProgressBar(panel);
  bar->setRange(0, R::kBarMax);
  bar->setTextVisible(false);
  auto* bottom = new QHBoxLayout;
  auto* hint = new QLabel(panel);
  hint->setStyleSheet(QStringLiteral("color: maroon"));
  auto* close = new QToolButton(panel);
  bottom->addWidget(hint, 1);
  bottom->addWidget(close);
  l->addWidget(second);
  l->addWidget(bar);
  l->addLayout(bottom);
  auto* bind = new shell::RecordBinder(rec, this);
  bind->BindWindow(this, R::TfCurMet_TM);
  bind->BindValue(second, R::lNumPar);
  bind->BindValue(hint, R::Label1);
  // Binds visibility alone; the bar's position comes through the Changed connection below.
  bind->BindVisible(bar, R::prBar_RdCurMetGRS);
  bind->Bind(close, R::SpeedButton1);
  // Sets the name once by hand, because the handler below acts only on later changes of the
  // caption.
  bar->setAccessibleName(rec.Caption(R::TfCurMet_TM));
  connect(&rec, &R::Changed, bar, [&rec, bar](int id) {
    if (id == R::prBar_RdCurMetGRS) bar->setValue(int(rec.Value(R::prBar_RdCurMetGRS)));
    if (id == R::TfCurMet_TM) bar->setAccessibleName(rec.Caption(R::TfCurMet_TM));
  });
  // reject ends in CoreDialog::done, so the button tells the core of the closing just as Esc does.
  connect(close, &QToolButton::clicked, this, &QDialog::reject);
}

}  // namespace devices
