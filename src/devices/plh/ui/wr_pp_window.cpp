/*
 * Builds the group write window and ties its controls to a shared WrPpRecord, so the write code
 * works on record fields instead of widgets. The constructor resets the record and creates the
 * binder, then the Build methods create and bind one panel each. User actions call the PLH
 * functions with ctx_ and rec_, and those answer through the record. Start-up is deferred until
 * the window has been built, and done makes the closing call.
 */
#include "wr_pp_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/plh/plh_meter_models.h"
#include "devices/plh/subscriber_list.h"
#include "devices/plh/wr_pp_plh.h"
#include "devices/plh/wr_pp_record.h"
#include "devices/uvor/modem_stop.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/record_binder.h"

namespace devices {

namespace {

using R = WrPpRecord;
constexpr int kInitMs = 50;  // tInit

// A layout normally gives away the space of a hidden widget; this flag makes it go on reserving
// that space.
void KeepPlaceWhenHidden(QWidget* w) {
  QSizePolicy keep = w->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  w->setSizePolicy(keep);
}

}  // namespace

TfWrPP_PLH::TfWrPP_PLH(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      ctx_(ctx),
      rec_(ctx.Part<WrPpRecord>()),
      bind_(nullptr) {
  // The record is shared and can still hold values from an earlier use, so it is reset before any
  // control is bound to it. The binder in turn must exist before the first Build call, since each
  // of those uses bind_.
  rec_.Reset(ctx.shell.LangUI);
  bind_ = new shell::RecordBinder(rec_, this);
  bind_->BindWindow(this, R::fWrPP_PLH);
  resize(798, 645);
  setWindowState(Qt::WindowMaximized);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(BuildToolBar());
  outer->addWidget(BuildTop());
  auto* body = new QHBoxLayout;
  body->addWidget(BuildLeft());
  auto* right = new QVBoxLayout;
  right->addWidget(BuildHand());
  right->addWidget(BuildFile(), 1);
  body->addLayout(right, 1);
  outer->addLayout(body, 1);
  // self becomes null if the window is destroyed before the delay ends, and the start-up is then
  // skipped.
  ctx.Defer([this, self = QPointer<TfWrPP_PLH>(this)] {
    if (self) StartWrPpPLH(ctx_, rec_);
  }, kInitMs);
}

void TfWrPP_PLH::done(int result) {
  // The exit button reaches this through reject; closed_ keeps a second call from repeating the
  // closing work.
  if (!closed_) {
    closed_ = true;
    CloseWrPpPLH(ctx_, rec_);
  }
  QDialog::done(result);
}

QLabel* TfWrPP_PLH::Value(int id, QWidget* parent) {
  auto* label = new QLabel(parent);
  bind_->BindValue(label, id);
  return label;
}

QLabel* TfWrPP_PLH::Caption(int id, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setBuddy(buddy);
  bind_->Bind(label, id);
  return label;
}

// One id serves both the label and the edit. The label is made first because binding the edit
// takes it as an argument. Rows are appended, so the order of calls is the order on screen.
QLineEdit* TfWrPP_PLH::Edit(QFormLayout* form, int id, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  QLabel* label = Caption(id, edit, parent);
  bind_->Bind(edit, id, label);
  form->addRow(label, edit);
  return edit;
}

QWidget* TfWrPP_PLH::BuildToolBar() {
  auto* bar = new QToolBar(this);
  const auto tool = [this, bar](int id, auto run) {
    QAction* a = bar->addAction(QString());
    bind_->Bind(a, id);
    connect(a, &QAction::triggered, this, run);
    // The tool bar creates the button for an action itself, so the record's name for the id can be
    // set only after addAction.
    if (QWidget* button = bar->widgetForAction(a)) button->setObjectName(rec_.Name(id));
  };
  tool(R::TB_StopMod, [this] { StopModem(ctx_); });
  tool(R::TB_WrPP_PLH, [this] { WrPpStartPLH(ctx_, rec_); });
  tool(R::TB_Exit, [this] { reject(); });
  auto* stop = Value(R::lStopMod, bar);
  stop->setStyleSheet(QStringLiteral("color: red"));
  bar->addWidget(stop);
  return bar;
}

QWidget* TfWrPP_PLH::BuildTop() {
  auto* top = new QWidget(this);
  bind_->BindVisible(top, R::pTop);
  auto* grid = new QHBoxLayout(top);
  auto* kinds = new QVBoxLayout;
  for (int id : {R::rb_Physical, R::rb_Communal}) {
    auto* rb = new QRadioButton(top);
    bind_->Bind(rb, id, [this, id] {
      // The other kind is cleared in the record before the list handler runs, so it does not find
      // both checked: choosing rb_Communal first sets rb_Physical to false.
      rec_.SetChecked(id == R::rb_Physical ? R::rb_Communal : R::rb_Physical, false);
      ListKindChangedPLH(ctx_, rec_);
    });
    kinds->addWidget(rb);
  }
  grid->addLayout(kinds);
  auto* left = new QFormLayout;
  QLineEdit* scan = Edit(left, R::lePhysicalScan, top);
  // textEdited fires for the user's typing but not for setText, so each keystroke searches, while
  // text put in by code starts no search.
  connect(scan, &QLineEdit::textEdited, this, [this] { SearchSubscriberPLH(ctx_, rec_); });
  auto* scanButton = new QToolButton(top);
  bind_->Bind(scanButton, R::sbPhysicalScan, [this] { SearchSubscriberPLH(ctx_, rec_); });
  left->addRow(scanButton);
  Edit(left, R::leDel_CSV, top)->setMaxLength(3);
  Edit(left, R::leSetPass_Adm, top)->setEchoMode(QLineEdit::Password);
  grid->addLayout(left);
  auto* files = new QFormLayout;
  const std::pair<int, int> kFiles[] = {{R::leFlPhysical, R::sbPhysical}, {R::leFlCommunal, R::sbCommunal}, {R::leFlMeter, R::sbMeter}};
  for (const auto& [field, button] : kFiles) {
    Edit(files, field, top);
    auto* open = new QToolButton(top);
    // The init capture copies the structured binding into a plain variable, as C++17 does not
    // allow a binding to be captured by name. The id tells the shared handler which of the three
    // buttons was pressed.
    bind_->Bind(open, button, [this, button = button] { OpenFileButtonPLH(ctx_, rec_, button); });
    files->addRow(open);
  }
  grid->addLayout(files, 1);
  return top;
}

QWidget* TfWrPP_PLH::BuildLeft() {
  auto* box = new QWidget(this);
  // A fixed grid, not a form: a form closes the rows of hidden fields, the grid keeps their
  // space, so the fields below the clock stay where they are when its rows hide.
  auto* grid = new QGridLayout(box);
  int row = 0;
  // Both helpers advance the same row counter, so a field's place follows from the order of the
  // calls below; inserting one moves everything under it.
  const auto wide = [grid, &row](QWidget* w) { grid->addWidget(w, row++, 0, 1, 2); };
  const auto labelled = [this, grid, &row, box](int id, auto* field) {
    QLabel* label = Caption(id, field, box);
    bind_->Bind(field, id, label);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row++, 1);
    return field;
  };
  auto* clockTitle = new QLabel(box);
  bind_->Bind(clockTitle, R::Label8);
  wide(clockTitle);
  auto* clock = new QCheckBox(box);
  bind_->Bind(clock, R::chSetTM_IBM, [this] { ShowClockFieldsPLH(rec_); });
  wide(clock);
  const int clockRows = row;
  auto* dateTitle = new QLabel(box);
  bind_->Bind(dateTitle, R::lDataTime);
  wide(dateTitle);
  // In a Qt mask 9 requires a digit and 0 only permits one, so the mask does not by itself
  // guarantee a complete date or time.
  labelled(R::meDataC, new QLineEdit(box))->setInputMask(QStringLiteral("00.00.0000;_"));
  labelled(R::meHour, new QLineEdit(box))->setInputMask(QStringLiteral("90:00;_"));
  // The title and the check box take rows 0 and 1, so clockRows is 2, and the date title, date and
  // hour fill rows 2 to 4. The date title spans both columns and is met twice, which only sets the
  // same flag again.
  for (int r = clockRows; r < row; ++r)
    for (int c = 0; c < 2; ++c)
      if (QLayoutItem* item = grid->itemAtPosition(r, c)) KeepPlaceWhenHidden(item->widget());
  labelled(R::meContTm, new QLineEdit(box))->setInputMask(QStringLiteral("90:00;_"));
  const auto combo = [box](bool editable) {
    auto* c = new QComboBox(box);
    c->setEditable(editable);
    return c;
  };
  labelled(R::cbWinterSum, combo(false));
  auto* check = new QLabel(box);
  check->setStyleSheet(QStringLiteral("color: red"));
  bind_->Bind(check, R::sSostMeter);
  wide(check);
  QComboBox* models = labelled(R::cbTypeMeter, combo(true));
  models->setMaxVisibleItems(25);
  // activated reports only a choice made by the user. The index is stored first because
  // MeterModelChosenPLH receives the record and not the index.
  connect(models, &QComboBox::activated, this, [this](int index) {
    rec_.SetItemIndex(R::cbTypeMeter, index);
    MeterModelChosenPLH(ctx_, rec_);
  });
  labelled(R::cbTypeOutM, combo(false));
  labelled(R::cbKimp, combo(false));
  for (int id : {R::leQmax, R::leQmin, R::leQtrn, R::leQtrs, R::leMeter}) labelled(id, new QLineEdit(box));
  labelled(R::cbTypeR, combo(false));
  // row is now the first free row; giving it all the stretch keeps the fields packed at the top.
  grid->setRowStretch(row, 1);
  return box;
}

QWidget* TfWrPP_PLH::BuildHand() {
  auto* box = new QWidget(this);
  bind_->BindVisible(box, R::pSetHand);
  auto* form = new QFormLayout(box);
  form->addRow(Value(R::lSerNum, box));
  for (int id : {R::ePLH_rMark, R::ePLH_Manu, R::ePLH_Bran, R::EIC, R::ePLH_NumMeter}) Edit(form, id, box);
  return box;
}

QWidget* TfWrPP_PLH::BuildFile() {
  auto* box = new QWidget(this);
  bind_->BindVisible(box, R::pSetFile);
  auto* l = new QVBoxLayout(box);
  auto* progress = new QHBoxLayout;
  QLabel* error = Value(R::lWinError, box);
  error->setStyleSheet(QStringLiteral("color: red"));
  // The error label is created earlier to be coloured, but the list order places it last on the
  // line.
  for (QLabel* label : {Value(R::lNumPLH, box), Value(R::lCurSost, box), Value(R::lValue, box), error})
    progress->addWidget(label);
  progress->addStretch();
  auto* editor = new QCheckBox(box);
  progress->addWidget(editor);
  l->addLayout(progress);
  // The model belongs to the record and the view only refers to it, as setModel takes no
  // ownership. The write code can therefore change the grid without knowing the view.
  shell::GridModel& model = rec_.SG_PP();
  grid_ = new QTableView(box);
  grid_->setObjectName(QStringLiteral("SG_PP"));
  grid_->setModel(&model);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->setAccessibleName(QStringLiteral("SG_PP"));
  // With cbEditTab checked, single cells are selected and can be edited; otherwise whole rows are
  // selected and editing is off.
  const auto rowMode = [this] {
    const bool edit = rec_.Checked(R::cbEditTab);
    grid_->setEditTriggers(edit ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(edit ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
  };
  rowMode();
  bind_->Bind(editor, R::cbEditTab, [this, rowMode] {
    rowMode();
    const QModelIndex at = grid_->currentIndex();
    // After the switch the current cell moves one column to the right. In the last column it
    // stays: with 5 columns, column 4 fails the test 4 + 1 < 5.
    if (at.isValid() && at.column() + 1 < rec_.SG_PP().ColCount()) grid_->setCurrentIndex(at.siblingAtColumn(at.column() + 1));
  });
  // The model holds the column widths. They are applied once now, then again on a width change or
  // a model reset, which may bring other columns.
  const auto widths = [this, &model] {
    for (int c = 0; c < model.ColCount(); ++c) grid_->setColumnWidth(c, model.ColWidth(c));
  };
  widths();
  connect(&model, &shell::GridModel::ColWidthChanged, grid_, widths);
  connect(&model, &QAbstractItemModel::modelReset, grid_, widths);
  // This must follow setModel, which gives the view a new selection model; a connection made
  // earlier would listen to the old one.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [&model](const QModelIndex& at) { model.SetRow(at.row()); });
  connect(&model, &shell::GridModel::CurrentRowChanged, grid_, [this](int row) {
    // The row is kept in step both ways, and this test ends the echo: when the user moves to row
    // 5, the model reports 5 back, the view is already there and nothing is selected anew.
    if (grid_->currentIndex().row() != row) grid_->selectRow(row);
  });
  l->addWidget(grid_, 1);
  return box;
}

}  // namespace devices
