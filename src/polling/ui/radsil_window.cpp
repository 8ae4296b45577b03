/*
 * Lays out the group configurator as three panels over RadSilRecord, which holds the data and the
 * captions. The record binder links edits, buttons and panels to record fields, and the clicks go
 * to the polling functions with the context. Filling is put off to a short timer after
 * construction, and all ways of closing meet in done, which shuts the record side down once. The
 * row of the time table is mirrored into the record, because the functions acting on a poll window
 * are given just the context.
 */
#include "radsil_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "polling/radsil.h"
#include "polling/radsil_record.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace polling {
namespace {

using R = RadSilRecord;
constexpr int kInitMs = 50;

QPushButton* MakeButton(QWidget* parent) {
  auto* b = new QPushButton(parent);
  // Without this, Enter in one of the edits would press a button of the dialog.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfRadSil::TfRadSil(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<R>(), this)) {
  auto& rec = ctx.Part<R>();
  setObjectName(QStringLiteral("TfRadSil"));
  setWindowTitle(rec.Caption(R::TfRadSil));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(BuildGroupPanel());
  layout->addWidget(BuildTimePanel(), 1);
  layout->addWidget(BuildTaskPanel());
  resize(820, 300);

  // Lets the polling code close the window through the record, without knowing the dialog.
  connect(&rec, &R::CloseRequested, this, &QDialog::accept);
  Timer_Init.setObjectName(QStringLiteral("Timer_Init"));
  Timer_Init.setInterval(kInitMs);
  Timer_Init.setSingleShot(true);
  // Initialisation runs from the event loop, after the constructor has returned. The widths are
  // applied again because the first time was before the record was initialised.
  connect(&Timer_Init, &QTimer::timeout, this, [this] {
    RadSilInit(ctx_);
    ApplyColWidths();
  });
  Timer_Init.start();
}

QWidget* TfRadSil::BuildGroupPanel() {
  auto* panel = new QGroupBox(this);
  auto* l = new QVBoxLayout(panel);
  auto* name = new QLineEdit(panel);
  name->setMaxLength(32);
  bind_->Bind(name, R::Edit_NameGr);
  l->addWidget(name);
  // The first two buttons share one function: true saves the name as a new group, false changes
  // the existing one.
  const std::pair<R::Id, void (*)(shell::AppContext&)> buttons[] = {
      {R::BitBtn_NewGroup, [](shell::AppContext& c) { SaveGroupClick(c, true); }},
      {R::BitBtn_ChGroup, [](shell::AppContext& c) { SaveGroupClick(c, false); }},
      {R::BitBtn_DelGr, [](shell::AppContext& c) { DeleteSelGroup(c); }},
  };
  for (const auto& [id, action] : buttons) {
    QPushButton* b = MakeButton(panel);
    // The action is copied into the lambda, since the array it comes from ends with this method.
    bind_->Bind(b, id, [this, action = action] { action(ctx_); });
    l->addWidget(b);
  }
  l->addStretch();
  QPushButton* esc = MakeButton(panel);
  // Goes through reject, and so through done, like the other ways out.
  bind_->Bind(esc, R::BitBtn_Esc, [this] { reject(); });
  l->addWidget(esc);
  bind_->Bind(panel, R::Panel_Group);
  return panel;
}

QWidget* TfRadSil::BuildTimePanel() {
  auto& rec = ctx_.Part<R>();
  auto* panel = new QGroupBox(this);
  auto* l = new QVBoxLayout(panel);
  StringGrid_TimeGr = new QTableView(panel);
  StringGrid_TimeGr->setObjectName(QStringLiteral("StringGrid_TimeGr"));
  StringGrid_TimeGr->setAccessibleName(rec.Caption(R::Panel_Time));
  // The model has to be set before the selection model is used below, because setModel installs a
  // new one.
  StringGrid_TimeGr->setModel(&rec.TimeGr());
  StringGrid_TimeGr->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid_TimeGr->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid_TimeGr->horizontalHeader()->hide();
  StringGrid_TimeGr->verticalHeader()->hide();
  StringGrid_TimeGr->verticalHeader()->setDefaultSectionSize(20);
  // An item view receives its mouse events on the viewport, so the filter belongs there and not on
  // the table.
  StringGrid_TimeGr->viewport()->installEventFilter(this);
  // Covers row changes made with the keyboard, which the mouse filter does not see.
  connect(StringGrid_TimeGr->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [&rec](const QModelIndex& current) { rec.TimeGr().SetRow(current.row()); });
  ApplyColWidths();
  l->addWidget(StringGrid_TimeGr, 1);

  auto* edits = new QHBoxLayout;
  for (R::Id id : {R::MaskEdit_TimeB, R::MaskEdit_TimeE, R::MaskEdit_TimeP}) {
    auto* caption = new QLabel(rec.Caption(id), panel);
    auto* edit = new QLineEdit(panel);
    // With ':' as the separator the mask is 90:00, which takes digits alone, up to two on either
    // side.
    edit->setInputMask(QStringLiteral("90") + ctx_.shell.TimeSep + QStringLiteral("00"));
    edit->setMaximumWidth(70);
    bind_->Bind(edit, id, caption);
    edits->addWidget(caption);
    edits->addWidget(edit);
  }
  edits->addStretch();
  l->addLayout(edits);
  auto* buttons = new QHBoxLayout;
  QPushButton* add = MakeButton(panel);
  bind_->Bind(add, R::BitBtn_TimeQues, [this] { AddTimeWindow(ctx_); });
  QPushButton* del = MakeButton(panel);
  bind_->Bind(del, R::BitBtn_DelTime, [this] { DelTimeWindow(ctx_); });
  buttons->addWidget(add);
  buttons->addWidget(del);
  buttons->addStretch();
  l->addLayout(buttons);
  bind_->Bind(panel, R::Panel_Time);
  return panel;
}

QWidget* TfRadSil::BuildTaskPanel() {
  auto& rec = ctx_.Part<R>();
  auto* panel = new QGroupBox(this);
  auto* l = new QVBoxLayout(panel);
  auto* tasks = new QListView(panel);
  tasks->setObjectName(QStringLiteral("CheckListBox_ArcGr"));
  tasks->setAccessibleName(rec.Caption(R::Panel_Arc));
  tasks->setModel(&rec.CheckListBox_ArcGr);
  tasks->setMinimumWidth(290);
  l->addWidget(tasks);
  bind_->Bind(panel, R::Panel_Arc);
  return panel;
}

// Needs the table created and its model set, as columns exist only then.
void TfRadSil::ApplyColWidths() {
  const shell::GridModel& grid = ctx_.Part<R>().TimeGr();
  for (int c = 0; c < grid.ColCount(); ++c) StringGrid_TimeGr->setColumnWidth(c, grid.ColWidth(c));
}

// Turns a released mouse button in the time table into an action: left takes the row over, right
// asks about deleting it.
bool TfRadSil::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid_TimeGr->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The event comes from the viewport, so its position is already in the coordinates indexAt
    // expects.
    const QModelIndex at = StringGrid_TimeGr->indexAt(mouse->position().toPoint());
    // The row is stored before the action, which reads it from the record. A click below the last
    // row leaves the stored row as it was, and the action still runs.
    if (at.isValid()) ctx_.Part<R>().TimeGr().SetRow(at.row());
    if (mouse->button() == Qt::LeftButton) TakeWindowRow(ctx_);
    else if (mouse->button() == Qt::RightButton) AskDelTimeWindow(ctx_);
  }
  // The event is passed on, so the table keeps its normal handling of the click.
  return QDialog::eventFilter(watched, event);
}

void TfRadSil::done(int result) {
  // The flag is set before RadSilClose, so a close request raised from inside it comes back here
  // without closing twice. Stopping the timer matters when the window is left within the first 50
  // ms; otherwise initialisation could run after the close.
  if (!closed_) {
    closed_ = true;
    Timer_Init.stop();
    RadSilClose(ctx_);
  }
  QDialog::done(result);
}

}  // namespace polling
