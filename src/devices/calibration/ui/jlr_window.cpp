/*
 * Builds the modal JLR calibration dialog around JlrRecord and keeps the chart in step with that
 * record. The constructor resets the record, binds labels and menu items to it, and leaves the
 * opening of JlrAccess to a delayed call. Menu commands go to JlrAccess, the correction hooks or
 * the file functions, while grid clicks and printable keys both end in EditJlrCell. Accepting or
 * rejecting the dialog runs done, which closes JlrAccess once.
 */
#include "jlr_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

#include "cal_window_parts.h"
#include "devices/calibration/cal_editor.h"
#include "devices/calibration/cal_files.h"
#include "devices/calibration/cal_records.h"
#include "devices/calibration/jlr_access.h"
#include "graph_pluk.h"
#include "params/correct_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/ui/record_binder.h"

namespace devices {
namespace {
using R = JlrRecord;
constexpr int kInitMs = 50;  // Timer_InitJLR
}  // namespace

TfJLR::TfJLR(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  R& rec = ctx.Part<R>();
  // The record belongs to the context, not to this dialog, so values from an earlier opening are
  // reset before anything is bound.
  rec.Reset();
  const CalWindowFrame f = MakeCalWindow(*this, rec, R::TfJLR, {661, 594});
  auto* bind = f.bind;
  auto* layout = f.layout;
  auto& access = ctx.Part<JlrAccess>();
  auto& ch = ctx.Part<params::CorrectHooks>();
  f.Item(nullptr, R::N2, [&ch] { shell::Call(ch.StartRdCor, 2); });
  f.Item(nullptr, R::N1, [&access] { access.WriteClick(); });
  f.Item(nullptr, R::rdSP_JLR, [&access] { access.ReadClick(); });
  f.Item(nullptr, R::N3, [&ch] { shell::Call(ch.ShowParolCr); });
  QMenu* file = f.SubMenu(rec, R::N4);
  f.Item(file, R::rd_file, [&ctx] { OpenJlrFile(ctx); });
  f.Item(file, R::wr_file, [&ctx] { SaveJlrFile(ctx); });
  f.Item(nullptr, R::N5, [this] { reject(); });

  auto* wait = new QLabel(this);
  bind->Bind(wait, R::lWaitC);
  layout->addWidget(wait);
  // Parent of the info labels, grids, chart and Panel_Wait, so its visibility governs them
  // together; lWaitC sits outside it.
  auto* base = new QWidget(this);
  base->setObjectName(QStringLiteral("pBaza"));
  bind->BindVisible(base, R::pBaza);
  layout->addWidget(base, 1);
  auto* b = new QVBoxLayout(base);
  for (R::Id id : {R::Label_Inf1, R::Label_Inf2}) {
    auto* l = new QLabel(base);
    bind->BindValue(l, id);
    b->addWidget(l);
  }
  b->addWidget(new QLabel(QStringLiteral("Поправочные коэффициенты комплекса ЖЛР"), base));
  for (const char* name : {"StringGrid1", "StringGrid2"}) {
    const QString grid = QString::fromLatin1(name);
    QTableView* view = MakeCalGrid(rec.Grid(grid), grid, base);
    view->installEventFilter(this);
    connect(view, &QTableView::clicked, this,
            [&ctx, grid](const QModelIndex& at) { EditJlrCell(ctx, grid, at.column(), at.row()); });
    b->addWidget(view);
  }
  b->addWidget(new QLabel(QStringLiteral("График коррекции работы счетчика"), base));
  chart_ = new TGraphPluk(base);
  chart_->setObjectName(QStringLiteral("GraphPluk_JLR"));
  chart_->setAccessibleName(QStringLiteral("График коррекции работы счетчика"));
  chart_->SetStepScale(1);
  // A disabled widget takes no mouse or wheel input, so the chart only displays; zooming and
  // panning do not start.
  chart_->setEnabled(false);
  chart_->setMinimumSize(320, 210);
  b->addWidget(chart_, 1);
  auto* panelWait = new QLabel(base);
  bind->Bind(panelWait, R::Panel_Wait);
  b->addWidget(panelWait);
  bind->RefreshAll();
  // ChartChanged is connected only below, so the first fill is done by hand.
  SyncChart();

  connect(&rec, &R::ChartChanged, this, &TfJLR::SyncChart);
  // Queued, so reject runs from the event loop and not inside the code that emitted the signal.
  connect(&rec, &R::CloseRequested, this, &QDialog::reject, Qt::QueuedConnection);
  // If the dialog is deleted before the delay ends, the QPointer is null and Open is skipped.
  ctx.Defer([&access, self = QPointer<TfJLR>(this)] {
    if (self) access.Open();
  }, kInitMs);
}

// Rebuilds the chart from the model. Old curves are dropped first, or each ChartChanged would add
// them again.
void TfJLR::SyncChart() {
  const ChartModel& m = ctx_.Part<R>().chart;
  chart_->SetMinXValue(m.MinXValue);
  chart_->SetMaxXValue(m.MaxXValue);
  chart_->SetMinYValue(m.MinYValue);
  chart_->SetMaxYValue(m.MaxYValue);
  chart_->ClearCurves();
  for (const ChartCurve& c : m.curves) {
    TCurve& curve = chart_->AddCurve();
    // QRgb is laid out as AARRGGBB: colour 0x0000FF becomes 0xFF0000FF, opaque blue.
    curve.ColorGraph = QColor::fromRgb(QRgb(0xFF000000u | c.colour));
    for (const QPointF& p : c.points) curve.AddPoint(p.x(), p.y());
  }
  // With no curves in the model AddPoint never runs, so the cleared chart needs this repaint
  // request.
  chart_->update();
}

bool TfJLR::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* view = qobject_cast<QTableView*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys carry no text and Enter carries a control character, so both pass on to the view.
    // A printable key is consumed even without a current cell, which keeps the view from acting on
    // it.
    if (view && !key->text().isEmpty() && key->text().at(0).isPrint()) {
      const QModelIndex at = view->currentIndex();
      if (at.isValid()) EditJlrCell(ctx_, view->objectName(), at.column(), at.row());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfJLR::done(int result) {
  // done can run twice, for example when a queued CloseRequested follows a manual close; the flag
  // keeps Close to the first run.
  if (!closed_) {
    closed_ = true;
    ctx_.Part<JlrAccess>().Close();
  }
  QDialog::done(result);
}

// Placed at the top of the screen, FormLeft from its left edge.
void TfJLR::showEvent(QShowEvent* event) {
  move(ctx_.shell.FormLeft, 0);
  QDialog::showEvent(event);
}

}  // namespace devices
