/*
 * Builds the telemetry editor dialog and ties its controls to ids in TmRecord, mostly through one
 * RecordBinder. The constructor opens the editor, creates the binder, lets each Build method make
 * one part of the layout, and leaves StartTm to a deferred step. User actions go to free functions
 * that take the context and the record, so the dialog holds almost no state of its own. Closing
 * goes through done, which matches the OpenTm of the constructor with a single CloseTm.
 */
#include "tm_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "devices/telemetry/meter_list.h"
#include "devices/telemetry/par_tm.h"
#include "devices/telemetry/quick_discrete.h"
#include "devices/telemetry/tm_file_menu.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_save.h"
#include "devices/telemetry/tm_settings.h"
#include "devices/telemetry/tm_start.h"
#include "devices/uvor/modem_stop.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/record_binder.h"

namespace devices {

namespace {

using R = TmRecord;
constexpr int kInitMs = 100;  // tInit
constexpr int kNameColumn = 2;  // the type names take the room left

// Works on a copy of the widget's font, so size and weight are kept; the style hint lets Qt choose
// another typewriter face where Courier New is not installed.
QFont FixedPitch(QFont f) {
  f.setFamily(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace

TfTM::TfTM(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      rec_(ctx.Part<TmRecord>()),
      bind_(nullptr) {
  // Runs before any widget exists: CaptionLabel and Grid read captions, visibility and column
  // widths from the record while they build, so whatever OpenTm puts there is already in place.
  OpenTm(ctx_, rec_);
  // Must come before BuildMenu and the panel builders, which all bind through bind_.
  bind_ = new shell::RecordBinder(rec_, this);
  bind_->BindWindow(this, R::fTM);
  resize(980, 640);
  auto* outer = new QVBoxLayout(this);
  BuildMenu(outer);
  auto* top = new QHBoxLayout;
  top->addWidget(BuildTexts());
  top->addWidget(BuildGrids(), 1);
  outer->addLayout(top, 1);
  auto* panels = new QHBoxLayout;
  // A braced list is evaluated left to right, so the panels are created in the order they are
  // shown, which is also the default Tab order.
  for (QWidget* panel : {BuildMeterPanel(), BuildMeterListPanel(), BuildArchivePanel(), BuildLoopPanel()})
    panels->addWidget(panel);
  panels->addStretch();
  outer->addLayout(panels);
  auto* error = new QLabel(this);
  error->setStyleSheet(QStringLiteral("color: red"));
  bind_->BindValue(error, R::lWinError);
  auto* stop = new QLabel(this);
  bind_->BindValue(stop, R::lStopMod);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(error, 1);
  bottom->addWidget(stop);
  outer->addLayout(bottom);
  // The dialog may be destroyed before the delay is over; the QPointer is then null and StartTm is
  // skipped, so the captured this is used only after that check.
  ctx.Defer([this, self = QPointer<TfTM>(this)] {
    if (self) StartTm(ctx_, rec_);
  }, kInitMs);
}

void TfTM::BuildMenu(QBoxLayout* layout) {
  auto* menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  // Serves the menu bar and the submenu alike, as both are widgets that take actions. The action
  // starts without text and is bound to its id.
  auto item = [this](QWidget* into, int id, auto run) {
    QAction* a = into->addAction(QString());
    bind_->Bind(a, id);
    connect(a, &QAction::triggered, this, run);
  };
  item(menu, R::mSave, [this] { SaveTm(ctx_, rec_); });
  item(menu, R::N5, [this] { StopModem(ctx_); });
  item(menu, R::mRead, [] {});
  QMenu* templates = menu->addMenu(QString());
  // A submenu's title and visibility belong to its menuAction, so that action is bound and not the
  // menu itself.
  bind_->Bind(templates->menuAction(), R::mTemplate);
  item(templates, R::N2, [this] { LoadTemplateMenu(ctx_, rec_); });
  item(templates, R::N3, [this] { SaveTemplateMenu(ctx_, rec_); });
  // reject() ends in done(), so leaving by the menu runs CloseTm just as Esc does.
  item(menu, R::mExit, [this] { reject(); });
}

// Reads the caption and visibility once at creation and again whenever the record reports a change
// of the same id. The label is the context of the connection, so the updates end with it.
QLabel* TfTM::CaptionLabel(int id, QWidget* parent) {
  auto* label = new QLabel(parent);
  const auto show = [this, label, id] {
    label->setText(shell::CaptionText(rec_.Caption(id)));
    label->setVisible(rec_.Visible(id));
    // The first show() runs before the label has a buddy, so the control is named from here only
    // on later changes, once a buddy has been set.
    if (QWidget* named = label->buddy()) shell::NameAfterCaption(named, rec_.Caption(id));
  };
  show();
  connect(&rec_, &R::Changed, label, [show, id](int changed) {
    if (changed == id) show();
  });
  return label;
}

// Common row of the form: the label follows the id of the edit and becomes its buddy. The edit is
// returned so that callers can add a mask, an echo mode or a handler.
QLineEdit* TfTM::Edit(QFormLayout* form, int id, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  QLabel* label = CaptionLabel(id, parent);
  label->setBuddy(edit);
  bind_->Bind(edit, id, label);
  form->addRow(label, edit);
  return edit;
}

QWidget* TfTM::BuildTexts() {
  auto* box = new QWidget(this);
  auto* form = new QFormLayout(box);
  for (int id : {R::leManu, R::leBran, R::leEIC}) Edit(form, id, box);
  for (int id : {R::lCodW_Ed, R::lPersAcc}) {
    QLineEdit* e = Edit(form, id, box);
    // textEdited fires for the user's typing and not for setText, so a text written back by code
    // does not start FitTypedPart again.
    connect(e, &QLineEdit::textEdited, this, [this, id] { FitTypedPart(ctx_, rec_, id); });
  }
  Edit(form, R::leSetPass_Adm, box)->setEchoMode(QLineEdit::Password);
  // The mask fixes the digit places and the colon and shows _ in the blanks; it does not limit the
  // hour or the minute.
  Edit(form, R::meContTm, box)->setInputMask(QStringLiteral("90:00;_"));
  auto* winter = new QComboBox(box);
  QLabel* winterCap = CaptionLabel(R::cbWinterSum, box);
  bind_->Bind(winter, R::cbWinterSum, winterCap);
  form->addRow(winterCap, winter);
  auto* clock = new QCheckBox(box);
  bind_->Bind(clock, R::chSetTM_IBM, [this] { ShowClockFields(rec_); });
  form->addRow(clock);
  // These two labels have ids of their own in the record, so they are bound directly; CaptionLabel
  // would follow the id of the edit instead.
  const std::pair<int, int> manual[] = {{R::lData, R::meDataC}, {R::lTime, R::meHour}};
  for (const auto& [labelId, editId] : manual) {
    auto* label = new QLabel(box);
    auto* edit = new QLineEdit(box);
    label->setBuddy(edit);
    bind_->Bind(label, labelId);
    bind_->Bind(edit, editId, label);
    edit->setInputMask(editId == R::meDataC ? QStringLiteral("00.00.0000;_") : QStringLiteral("90:00;_"));
    form->addRow(label, edit);
  }
  auto* serial = new QLabel(box);
  bind_->BindValue(serial, R::lSerNum);
  form->addRow(serial);
  for (int id : {R::lAn_Sens, R::lDis_Sens}) {
    QLineEdit* e = Edit(form, id, box);
    e->setFont(FixedPitch(e->font()));
    e->setReadOnly(true);
    // Measured after the fixed-pitch font is set: every character is then as wide as a 0, so the
    // minimum is the width of 33 characters.
    e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QString(33, u'0')));
  }
  auto* quick = new QComboBox(box);
  QLabel* quickCap = CaptionLabel(R::cbDis_Sens, box);
  bind_->Bind(quick, R::cbDis_Sens, quickCap);
  // textActivated reports only a choice made by the user, even of the item already shown; filling
  // the list by code does not apply a choice.
  connect(quick, &QComboBox::textActivated, this, [this] { ApplyQuickDiChoice(ctx_, rec_); });
  form->addRow(quickCap, quick);
  return box;
}

// Shows one of the record's models as a read-only table with single row selection. The view does
// not own the model, which must outlive it.
QTableView* TfTM::Grid(shell::GridModel& model, const QString& name, int captionId, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(&model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(20);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // Hidden columns and widths come from the model and are applied again in full each time it
  // signals a width change.
  const auto widths = [view, &model] {
    for (int c = 0; c < model.ColCount(); ++c) {
      view->setColumnHidden(c, model.ColHidden(c));
      view->setColumnWidth(c, model.ColWidth(c));
    }
  };
  widths();
  connect(&model, &shell::GridModel::ColWidthChanged, view, widths);
  // Addresses a section by its index, so the model must be set first and have at least three
  // columns. A stretched section ignores set widths, so the model's width for this column has no
  // effect from here on.
  view->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  const auto named = [this, view, captionId] { view->setAccessibleName(shell::SpokenCaption(rec_.Caption(captionId))); };
  named();
  connect(&rec_, &R::Changed, view, [named, captionId](int changed) {
    if (changed == captionId) named();
  });
  return view;
}

QWidget* TfTM::BuildGrids() {
  auto* box = new QWidget(this);
  auto* l = new QVBoxLayout(box);
  anGrid_ = Grid(rec_.SG_AnS(), QStringLiteral("SG_AnS"), R::lAn_Sens, box);
  // Mouse events of an item view arrive at its viewport, so the filter is installed there. The
  // clicked signal covers the left button; eventFilter adds the right one.
  anGrid_->viewport()->installEventFilter(this);
  QTableView* di = Grid(rec_.SG_DiS(), QStringLiteral("SG_DiS"), R::lDis_Sens, box);
  // The flag tells the tables apart for the channel editor: true for SG_AnS, false for SG_DiS.
  connect(anGrid_, &QTableView::clicked, this,
          [this](const QModelIndex& at) { OpenChannelEditor(ctx_, rec_, true, at.row()); });
  connect(di, &QTableView::clicked, this, [this](const QModelIndex& at) { OpenChannelEditor(ctx_, rec_, false, at.row()); });
  l->addWidget(CaptionLabel(R::lAn_Sens, box));
  // Stretch factors 3 and 2 share the height: of 500 pixels to divide, this table gets about 300
  // and the lower one 200.
  l->addWidget(anGrid_, 3);
  l->addWidget(CaptionLabel(R::lDis_Sens, box));
  l->addWidget(di, 2);
  return box;
}

QWidget* TfTM::BuildMeterPanel() {
  auto* panel = new QGroupBox(this);
  bind_->Bind(panel, R::pMeterW);
  auto* form = new QFormLayout(panel);
  for (int id : {R::leQmaxW, R::leQminW, R::leQtrnW, R::leQtrsW, R::leMeterW, R::leNumMeterW, R::leKimpW})
    Edit(form, id, panel);
  QLineEdit* name = Edit(form, R::lNameMet, panel);
  connect(name, &QLineEdit::textEdited, this, [this] { FitTypedPart(ctx_, rec_, R::lNameMet); });
  auto* out = new QComboBox(panel);
  QLabel* outCap = CaptionLabel(R::cbTypeOutM, panel);
  bind_->Bind(out, R::cbTypeOutM, outCap);
  connect(out, &QComboBox::textActivated, this, [this] { TypeOutChanged(ctx_, rec_); });
  form->addRow(outCap, out);
  auto* divider = new QSpinBox(panel);
  // The spin box clamps what is set on it: 300 would become 250.
  divider->setRange(0, 250);
  QLabel* divCap = CaptionLabel(R::seDel, panel);
  bind_->Bind(divider, R::seDel, divCap);
  form->addRow(divCap, divider);
  return panel;
}

QWidget* TfTM::BuildMeterListPanel() {
  auto* panel = new QGroupBox(this);
  bind_->Bind(panel, R::pParMeter);
  auto* form = new QFormLayout(panel);
  QLineEdit* file = Edit(form, R::leFlMeter, panel);
  // The file is chosen with the button below and cannot be typed.
  file->setReadOnly(true);
  auto* browse = new QPushButton(QStringLiteral("..."), panel);
  browse->setObjectName(QStringLiteral("sbMeter"));
  // The button shows only dots, so a screen reader gets the caption of the file field instead.
  browse->setAccessibleName(shell::SpokenCaption(rec_.Caption(R::leFlMeter)));
  connect(browse, &QPushButton::clicked, this, [this] { ChooseMeterList(ctx_, rec_); });
  form->addRow(browse);
  auto* types = new QComboBox(panel);
  QLabel* typesCap = CaptionLabel(R::cbTypeMeter, panel);
  bind_->Bind(types, R::cbTypeMeter, typesCap, shell::ComboChoice::Index);
  // activated fires for a user's choice only, so filling the list does not count as a change of
  // meter type.
  connect(types, &QComboBox::activated, this, [this] { MeterTypeChanged(ctx_, rec_); });
  form->addRow(typesCap, types);
  Edit(form, R::leDel_CSV, panel)->setMaxLength(3);
  return panel;
}

QWidget* TfTM::BuildArchivePanel() {
  auto* panel = new QGroupBox(this);
  bind_->Bind(panel, R::pCurArc);
  auto* form = new QFormLayout(panel);
  auto* modeCap = new QLabel(panel);
  auto* mode = new QComboBox(panel);
  modeCap->setBuddy(mode);
  bind_->Bind(modeCap, R::lCurArc);
  bind_->Bind(mode, R::cbCurArc, modeCap);
  form->addRow(modeCap, mode);
  // Ids are computed from the first one, k = 5 giving leCurSens1 + 5, so the six ids must stay
  // consecutive in the record.
  for (int k = 0; k < 6; ++k) Edit(form, R::leCurSens1 + k, panel);
  return panel;
}

QWidget* TfTM::BuildLoopPanel() {
  auto* panel = new QGroupBox(this);
  bind_->Bind(panel, R::pIsens);
  auto* form = new QFormLayout(panel);
  for (int id : {R::lSens_1_0, R::lSens_1_1, R::lSens_2_0, R::lSens_2_1}) Edit(form, id, panel);
  return panel;
}

// Opens the channel editor on a right-button release over a row of the analog table. The event
// position is relative to the viewport, which is what indexAt expects; below the last row the
// index is invalid and the event goes on to the base class.
bool TfTM::eventFilter(QObject* watched, QEvent* event) {
  if (anGrid_ && watched == anGrid_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = anGrid_->indexAt(mouse->position().toPoint());
    if (mouse->button() == Qt::RightButton && at.isValid()) {
      // Selected first, so that the highlighted row is the one handed to the editor.
      anGrid_->selectRow(at.row());
      OpenChannelEditor(ctx_, rec_, true, at.row());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// accept() and reject() both arrive here. closed_ is set before CloseTm, so a second or nested
// call cannot run it twice, and CloseTm finishes before the base class hides the dialog.
void TfTM::done(int result) {
  if (!closed_) {
    closed_ = true;
    CloseTm(ctx_, rec_);
  }
  QDialog::done(result);
}

}  // namespace devices
