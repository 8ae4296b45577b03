/*
 * Lays out the valve dialog and binds its labels to UpTapRecord. The valve logic stays in
 * UpTapWindow, which writes to the record; the widgets follow its changes.
 */
#include "valve_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "devices/telemetry/up_tap_window.h"
#include "shell/app_context.h"
#include "shell/ui/panels.h"
#include "shell/ui/record_binder.h"

namespace devices {

using R = UpTapRecord;

TfUpTap::TfUpTap(shell::AppContext& ctx, QWidget* parent) : CoreDialog(CoreOf(ctx.Part<UpTapWindow>()), parent) {
  R& rec = ctx.Part<UpTapWindow>().Record();
  setFixedSize(380, 150);
  auto* outer = new QVBoxLayout(this);
  auto* wait = new QLabel(this);
  QFont bold = wait->font();
  bold.setBold(true);
  wait->setFont(bold);
  wait->setAlignment(Qt::AlignCenter);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  // The wait label and the panel share one layout and take turns: UpTapWindow::SetPanel marks one
  // visible and the other hidden in the record.
  outer->addWidget(wait);
  outer->addWidget(panel);
  auto* l = new QGridLayout(panel);
  auto* title = new QLabel(panel);
  title->setFont(bold);
  title->setStyleSheet(QStringLiteral("color: navy"));
  auto* stateCap = new QLabel(panel);
  auto* state = new QLabel(panel);
  state->setFont(bold);
  auto* timeCap = new QLabel(panel);
  auto* time = new QLabel(panel);
  auto* bar = new QProgressBar(panel);
  bar->setRange(0, R::kBarMax);
  bar->setTextVisible(false);
  auto* hint = new QLabel(panel);
  hint->setStyleSheet(QStringLiteral("color: maroon"));
  l->addWidget(title, 0, 0, 1, 2);
  l->addWidget(stateCap, 1, 0);
  l->addWidget(state, 1, 1);
  l->addWidget(timeCap, 2, 0);
  l->addWidget(time, 2, 1);
  l->addWidget(bar, 3, 0, 1, 2);
  l->addWidget(hint, 4, 0, 1, 2);
  auto* bind = new shell::RecordBinder(rec, this);
  bind->BindWindow(this, R::TfUpTap);
  bind->Bind(title, R::Label1);
  bind->Bind(stateCap, R::Label3);
  bind->BindValue(state, R::stSostTap);
  bind->Bind(timeCap, R::Label5);
  bind->BindValue(time, R::lTimeChek);
  bind->Bind(hint, R::Label2);
  bind->Bind(wait, R::Label8);
  // For the panel and the bar only the visibility is bound; the bar's value is carried over by the
  // handler below.
  bind->BindVisible(panel, R::pBazaUpTap);
  bind->BindVisible(bar, R::prSptepUpr);
  // The bar shows no text, so it is named after the run-time caption, and the handler below renews
  // the name when that caption changes.
  bar->setAccessibleName(rec.Caption(R::Label5));
  // The bar is the context of the connection, so the handler, which holds a plain pointer to it,
  // is dropped when the bar is destroyed.
  connect(&rec, &R::Changed, bar, [&rec, bar](int id) {
    if (id == R::prSptepUpr) bar->setValue(int(rec.Value(R::prSptepUpr)));
    if (id == R::Label5) bar->setAccessibleName(rec.Caption(R::Label5));
  });
}

}  // namespace devices
