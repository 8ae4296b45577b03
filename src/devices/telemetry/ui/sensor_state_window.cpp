/*
 * Shows the analog and discrete sensor states in two read-only grids backed by the window's own
 * record. The constructor lays out the views and binds the captions; the data comes later, when
 * the base class calls Init after the first showing. InitSostVTM then fills the record, or returns
 * false and the window closes.
 */
#include "sensor_state_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace devices {

using R = SostVTMRecord;

namespace {

// Indexed by column in GridView, so a grid model may have at most five columns unless widths are
// added here.
constexpr int kColWidths[] = {70, 160, 400, 75, 75};

QTableView* GridView(shell::GridModel& model, const QString& name, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(&model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(18);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int c = 0; c < model.ColCount(); ++c) view->setColumnWidth(c, kColWidths[c]);
  return view;
}

}  // namespace

TfSostVTM::TfSostVTM(shell::AppContext& ctx, QWidget* parent)
    : CoreDialog({[this] { Init(); }, [](int) { return false; }, [] {}}, parent), ctx_(ctx) {
  resize(820, 620);
  auto* l = new QVBoxLayout(this);
  auto* analogCap = new QLabel(this);
  auto* analog = GridView(rec_.Grid(QStringLiteral("sgAnal")), QStringLiteral("sgAnal"), this);
  auto* discreteCap = new QLabel(this);
  auto* discrete = GridView(rec_.Grid(QStringLiteral("sgDis")), QStringLiteral("sgDis"), this);
  analogCap->setBuddy(analog);
  discreteCap->setBuddy(discrete);
  l->addWidget(analogCap);
  // The stretch factors 5 and 3 share the spare height, giving the analog grid the larger part.
  l->addWidget(analog, 5);
  l->addWidget(discreteCap);
  l->addWidget(discrete, 3);
  auto* bind = new shell::RecordBinder(rec_, this);
  bind->BindWindow(this, R::TfSostVTM);
  bind->Bind(analogCap, R::Label1);
  bind->Bind(discreteCap, R::Label2);
}

void TfSostVTM::Init() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
  if (!InitSostVTM(ctx_, rec_)) reject();
}

}  // namespace devices
