/*
 * Builds the group selection window as a view of the SelectBDRecord kept in the application
 * context. Clicks go out to the Sel functions, and the record answers through its signals: Changed
 * moves the gauge, shows or hides the splitter handle and starts the collection, while
 * CloseRequested closes the window. The constructor resets the record, binds the controls, runs
 * SelectBDShow, and leaves SelectBDInit to a delayed call. The two upper panel heights are kept in
 * SelectState, outside the window.
 */
#include "select_bd_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "dbreports/group/select_flow.h"
#include "dbreports/group/select_record.h"
#include "dbreports/group/select_state.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace dbreports {
namespace {

using R = SelectBDRecord;
constexpr int kInitMs = 50;
constexpr int kStepMs = 5;
const char* const kWindowName = "TfSelectBD";

// The type-writer hint and fixed pitch ask for a monospaced substitute where Courier New is
// absent. Row heights and minimum column widths are measured with this same font, so a change here
// resizes the grids too.
QFont GridFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

TfSelectBD::TfSelectBD(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
  setObjectName(QString::fromLatin1(kWindowName));
  R& rec = ctx.Part<R>();
  // The record belongs to the context, not to the window, so it is reset before names, captions
  // and grids are taken from it and before controls are bound.
  rec.Reset();
  bind_ = new shell::RecordBinder(rec, this);
  bind_->BindWindow(this, R::TfSelectBD);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSizeConstraint(QLayout::SetNoConstraint);  // the window keeps the screen's area
  lay->addWidget(BuildKeys());

  panels_ = new QSplitter(Qt::Vertical, this);
  auto* pSelGr = new QWidget(panels_);
  auto* pSlimArc = new QWidget(panels_);
  auto* pSelArc = new QWidget(panels_);
  const std::pair<QWidget*, R::Id> panels[] = {{pSelGr, R::pSelGr}, {pSlimArc, R::pSlimArc}, {pSelArc, R::pSelArc}};
  for (const auto& [panel, id] : panels) {
    panel->setObjectName(rec.Name(id));
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
  }
  pSelGr->layout()->addWidget(GridView(rec.sgSelCor(), QStringLiteral("sgSelCor"), pSelGr));
  pSlimArc->layout()->addWidget(GridView(rec.sgSlimArc(), QStringLiteral("sgSlimArc"), pSlimArc));
  sp_Spec = new QSplitter(Qt::Vertical, pSelArc);
  sp_Spec->setObjectName(QStringLiteral("sp_Spec"));
  sp_Spec->addWidget(GridView(rec.sgSelArc(), QStringLiteral("sgSelArc"), sp_Spec));
  TN_SpecTab = new QTabWidget(sp_Spec);
  TN_SpecTab->setObjectName(QStringLiteral("TN_SpecTab"));
  // Pages count from 1, in the record as well as in the object names and tab titles: page 1 is
  // sgSelArc_1 under the tab "1".
  for (int page = 1; page <= kSpecPages; ++page) {
    const QString name = QStringLiteral("sgSelArc_%1").arg(page);
    TN_SpecTab->addTab(GridView(rec.Page(page), name, TN_SpecTab), QString::number(page));
  }
  sp_Spec->addWidget(TN_SpecTab);
  pSelArc->layout()->addWidget(sp_Spec);
  bind_->BindVisible(TN_SpecTab, R::TN_SpecTab);
  lay->addWidget(panels_, 1);
  connect(panels_, &QSplitter::splitterMoved, this, [this] { KeepHeights(); });
  connect(&rec, &R::CloseRequested, this, &QDialog::accept);
  // Connected before SelectBDShow runs, so changes it makes to the record already reach these
  // handlers.
  connect(&rec, &R::Changed, this, [this](int id) {
    if (id == R::stepGauge) FollowGauge();
    // The binder handles the tab widget's visibility, but the handle between the grid and the tabs
    // follows its own record item. Handle 1 exists only once the splitter has two children, hence
    // the count check.
    if (id == R::sp_Spec && sp_Spec->count() > 1) sp_Spec->handle(1)->setVisible(ctx_.Part<R>().Visible(R::sp_Spec));
    // Enabling tStepSelG works as starting a one-shot timer: a change notice that finds it enabled
    // queues one SelCollectTick 5 ms later. The collection therefore runs from the event loop and
    // not inside the code that changed the record.
    if (id == R::tStepSelG && ctx_.Part<R>().Enabled(R::tStepSelG))
      ctx_.clock().CallAfter(kStepMs, this, [this] { SelCollectTick(ctx_); });
  });

  // Comes before the heights are read and the controls refreshed, so what it puts into the record
  // or the state is what the window first shows.
  SelectBDShow(ctx);
  const SelectState& s = ctx.Part<SelectState>();
  // Only the third panel stretches. The upper two get their stored heights, and the 1 given to the
  // third is just a starting size that grows with the maximised window.
  panels_->setStretchFactor(0, 0);
  panels_->setStretchFactor(1, 0);
  panels_->setStretchFactor(2, 1);
  panels_->setSizes({s.TrGrHeightGr, s.TrGrHeightSlim, 1});
  bind_->RefreshAll();
  // The handle is not bound through the binder, so RefreshAll does not cover it and its first
  // state is set by hand.
  sp_Spec->handle(1)->setVisible(rec.Visible(R::sp_Spec));
  setWindowState(Qt::WindowMaximized);
  ctx.clock().CallAfter(kInitMs, this, [this] { SelectBDInit(ctx_); });
}

// QDialog routes Esc and a window close request here, so the empty body keeps the window open. It
// closes through accept, called on the record's CloseRequested.
void TfSelectBD::reject() {}

// Needs bind_ and a reset record, so the constructor calls it after both. It also creates
// stepGauge, which FollowGauge uses without a null check.
QWidget* TfSelectBD::BuildKeys() {
  R& rec = ctx_.Part<R>();
  auto* pKlav = new QWidget(this);
  bind_->BindVisible(pKlav, R::pKlav);
  auto* rows = new QVBoxLayout(pKlav);
  rows->setContentsMargins(2, 2, 2, 2);
  auto* l = new QHBoxLayout;
  rows->addLayout(l);
  auto* cancel = new QToolButton(pKlav);
  bind_->Bind(cancel, R::SpeedButton1, [this] { SelCancelClick(ctx_); });
  auto* next = new QToolButton(pKlav);
  bind_->Bind(next, R::sbNext, [this] { SelNextClick(ctx_); });
  l->addWidget(cancel);
  l->addWidget(next);

  auto* pReport = new QWidget(pKlav);
  bind_->BindVisible(pReport, R::pReport);
  auto* r = new QHBoxLayout(pReport);
  r->setContentsMargins(0, 0, 0, 0);
  auto* all = new QRadioButton(pReport);
  auto* byCor = new QRadioButton(pReport);
  auto* forms = new QButtonGroup(pReport);
  forms->addButton(all);
  forms->addButton(byCor);
  bind_->Bind(all, R::rdAllTabl, [this] { SelFormClick(ctx_, true); });
  bind_->Bind(byCor, R::rdCorr, [this] { SelFormClick(ctx_, false); });
  auto* sumDay = new QCheckBox(pReport);
  bind_->Bind(sumDay, R::chSumDay);
  r->addWidget(all);
  r->addWidget(byCor);
  r->addWidget(sumDay);
  r->addStretch();
  rows->addWidget(pReport);

  for (R::Id id : {R::leBeg, R::leEnd}) {
    auto* label = new QLabel(rec.Caption(id), pKlav);
    auto* edit = new QLineEdit(pKlav);
    edit->setMinimumWidth(40);
    bind_->Bind(edit, id, label);
    l->addWidget(label);
    l->addWidget(edit);
  }
  stepGauge = new QProgressBar(pKlav);
  stepGauge->setObjectName(QStringLiteral("stepGauge"));
  stepGauge->setAccessibleName(QStringLiteral("stepGauge"));
  stepGauge->setMinimumWidth(40);
  bind_->BindVisible(stepGauge, R::stepGauge);
  // Gives the gauge its range and value at once, without waiting for the first Changed signal.
  FollowGauge();
  l->addWidget(stepGauge, 1);
  return pKlav;
}

// The view belongs to its parent widget, while the model stays with the record: setModel takes no
// ownership, so destroying the window leaves the grid's data in place.
QTableView* TfSelectBD::GridView(shell::GridModel& grid, const QString& name, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName(name);
  view->setModel(&grid);
  view->setFont(GridFont());
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->horizontalHeader()->hide();
  // The header's default minimum would widen the 2-pixel columns that the width rule below keeps
  // narrow.
  view->horizontalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(QFontMetrics(GridFont()).height() + 4);
  // A column the grid keeps narrow (the identifier's 2 pixels) stays so; the others take
  // twelve characters of the grid font at least.
  const int wide = QFontMetrics(GridFont()).horizontalAdvance(QString(12, u'0')) + 6;
  // If twelve zeros measure 96 pixels, wide is 102: a grid width of 2 stays 2, 40 becomes 102 and
  // 150 stays 150.
  const auto widths = [view, &grid, wide] {
    for (int c = 0; c < grid.ColCount(); ++c)
      view->setColumnWidth(c, grid.ColWidth(c) <= 2 ? grid.ColWidth(c) : qMax(grid.ColWidth(c), wide));
  };
  // The widths are applied again after a reset, which may change the columns. Naming the view as
  // context drops both connections with it, though the grid may live on.
  connect(&grid, &shell::GridModel::ColWidthChanged, view, widths);
  connect(&grid, &QAbstractItemModel::modelReset, view, widths);
  widths();
  return view;
}

void TfSelectBD::FollowGauge() {
  const R& rec = ctx_.Part<R>();
  // A progress bar whose minimum and maximum are both 0 shows a busy animation, so the maximum is
  // at least 1. It is set before the value, which is bounded by it: with GaugeMax 20 a value of 25
  // shows as 20.
  stepGauge->setMaximum(qMax(1, rec.GaugeMax));
  stepGauge->setValue(qBound(0, int(rec.Value(R::stepGauge)), stepGauge->maximum()));
}

// Runs as a handle is dragged, so the next window opens with the same heights. The third panel is
// not stored because it takes whatever is left.
void TfSelectBD::KeepHeights() {
  SelectState& s = ctx_.Part<SelectState>();
  const QList<int> sizes = panels_->sizes();
  s.TrGrHeightGr = sizes.value(0);
  s.TrGrHeightSlim = sizes.value(1);
}

// The parent is chosen when the window is opened, not when it is registered, so the dialog goes
// over the window then in front.
GroupWindows::GroupWindows(shell::AppContext& ctx, QWidget& owner)
    : scope_(ctx, {{QString::fromLatin1(kWindowName), [&ctx, parent = &owner](int) {
                      QPointer<TfSelectBD> w;
                      shell::OpenModal(w, shell::FrontWindow(parent), ctx);
                    }}}) {}

}  // namespace dbreports
