/*
 * Builds the polling console dialog and keeps its widgets in step with ChargRecord. Most controls
 * are attached through RecordBinder; the two check lists, the schedule table and the logs have
 * their own models or followers. Clicks go to free functions that take the context, so the dialog
 * itself holds little beyond widget pointers and the last mouse press. The constructor builds all
 * panels first, because the hint, colour and splitter code uses pointers that the Build methods
 * set. Showing the window restores the splitter heights and runs ChargShow; ending it passes
 * through done, which runs ChargClose.
 */
#include "charg_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include "coloured_log_view.h"
#include "polling/charg_record.h"
#include "polling/console_actions.h"
#include "polling/console_timers.h"
#include "polling/device_search.h"
#include "polling/journal.h"
#include "polling/schedule.h"
#include "shell/app_context.h"
#include "shell/main_state.h"
#include "shell/time_texts.h"
#include "shell/ui/record_binder.h"

namespace polling {
namespace {

using R = ChargRecord;

QFont ListFont() {
  QFont f(QString::fromLatin1(ColouredLog::kFont));
  // The hint makes Qt look for another monospaced font when the named family is not installed.
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  return f;
}

QPushButton* MakeButton(QWidget* parent) {
  auto* b = new QPushButton(parent);
  // Push buttons in a QDialog are auto-default, so without this Enter in a line edit could press
  // one of them.
  b->setAutoDefault(false);
  return b;
}

QListView* MakeList(QWidget* parent, const char* name, QAbstractItemModel* model, const QString& caption) {
  auto* list = new QListView(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setAccessibleName(caption);
  // The model is set before FollowItemIndex is called: setModel gives the view a new selection
  // model, and a connection made to the earlier one would miss the choices.
  list->setModel(model);
  list->setFont(ListFont());
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// The list view follows the model's selected item and hands a person's choice to it.
void FollowItemIndex(QListView* view, shell::CheckListModel& model) {
  // Both directions are connected, and the comparison with ItemIndex below ends the loop: when the
  // model moves to item 4 the view makes row 4 current, finds that the model already has 4 and
  // sends nothing back.
  auto show = [view, &model](int i) {
    // A negative item index means no selection, so the view's current index is cleared as well.
    if (i < 0) view->selectionModel()->clearCurrentIndex();
    else view->setCurrentIndex(model.index(i));
  };
  QObject::connect(&model, &shell::CheckListModel::ItemIndexChanged, view, show);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, view,
                   [&model](const QModelIndex& current) {
                     if (current.isValid() && current.row() != model.ItemIndex()) model.SetItemIndex(current.row());
                   });
  // The signal reports later changes only, so the selection the model already has is shown once
  // here.
  show(model.ItemIndex());
}

}  // namespace

TfChargBD::TfChargBD(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<R>(), this)) {
  auto& rec = ctx.Part<R>();
  bind_->BindWindow(this, R::TfChargBD);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(BuildToolBar());

  splitterCh_ = new QSplitter(Qt::Vertical, this);
  splitterCh_->setObjectName(QStringLiteral("Splitter_Ch"));
  splitterCh_->addWidget(BuildDevicePanel());
  splitterCh_->addWidget(BuildGroupPanel());
  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(BuildStatusPanel());
  rightLayout->addWidget(BuildLogs(), 1);
  auto* body = new QHBoxLayout;
  body->addWidget(splitterCh_, 3);
  body->addWidget(right, 2);
  layout->addLayout(body, 1);
  // Index 1 is the lower pane, whose height is the one passed on and later restored in showEvent.
  // The signal comes from moving the handle; setSizes does not emit it, so restoring the heights
  // does not call back here.
  connect(splitterCh_, &QSplitter::splitterMoved, this, [this] { Splitter_Ch(ctx_, splitterCh_->sizes().value(1)); });
  connect(splitterQ_, &QSplitter::splitterMoved, this, [this] { Splitter_Q(ctx_, splitterQ_->sizes().value(1)); });

  // Connected after the panels are built, so that no change signalled during the building reaches
  // ShowHints while devices_, groups_ or schedule_ is still unset. Hints are renewed on each
  // change, the colour and the look panel only for their own control.
  connect(&rec, &R::Changed, this, [this](int id) {
    ShowHints();
    if (id == R::LabeledEdit_StateQ) ShowStateColour();
    if (id == R::CheckBox_Look) ShowLookPanel();
  });
  clockTimer_ = new QTimer(this);
  const auto showClock = [this] {
    clock_->setText(ConsoleClockText(ctx_));
    clock_->setAccessibleName(clock_->text());
  };
  connect(clockTimer_, &QTimer::timeout, this, showClock);
  clockTimer_->start(1000);
  // The first timeout comes a second after the start, so the clock is filled once by hand.
  showClock();
  bind_->RefreshAll();
  ShowHints();
  ShowStateColour();
  resize(1200, 800);
}

QWidget* TfChargBD::BuildToolBar() {
  auto* bar = new QFrame(this);
  bar->setObjectName(QStringLiteral("ToolBar_Ch"));
  bar->setAccessibleName(QStringLiteral("ToolBar_Ch"));
  bar->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(bar);
  grid->setContentsMargins(1, 1, 1, 1);
  grid->setSpacing(1);
  constexpr int kPerRow = 10;
  int n = 0;
  for (R::Id id : R::ToolButtons()) {
    auto* b = new QToolButton(bar);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QFont f = b->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    b->setFont(f);
    bind_->Bind(b, id, [this, id] {
      // reject ends in the done override, so this button closes the window along the same path as
      // Escape and ChargClose still runs.
      if (id == R::ToolButton_Exit) reject();
      else ToolBar_Ch(ctx_, id);
    });
    // Ten buttons fill a row: the thirteenth has n = 12 and goes to row 1, column 2.
    grid->addWidget(b, n / kPerRow, n % kPerRow);
    ++n;
  }
  return bar;
}

QWidget* TfChargBD::BuildDevicePanel() {
  auto& rec = ctx_.Part<R>();
  auto* panel = new QWidget(this);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);

  lookPanel_ = new QWidget(panel);
  bind_->BindVisible(lookPanel_, R::Panel_Look);
  lookPanel_->setObjectName(QStringLiteral("Panel_Look"));
  auto* look = new QVBoxLayout(lookPanel_);
  look->setContentsMargins(2, 2, 2, 2);
  auto* lookBox = new QCheckBox(lookPanel_);
  bind_->Bind(lookBox, R::CheckBox_Look);
  look->addWidget(lookBox);
  // The search fields sit in a widget of their own so that ShowLookPanel can hide them while the
  // check box that brings them back stays visible.
  lookFields_ = new QWidget(lookPanel_);
  auto* lookFieldsLayout = new QVBoxLayout(lookFields_);
  lookFieldsLayout->setContentsMargins(0, 0, 0, 0);
  look->addWidget(lookFields_);
  auto* fields = new QHBoxLayout;
  auto* typeLabel = new QLabel(rec.Caption(R::ComboBox_TypeMesk), lookPanel_);
  auto* type = new QComboBox(lookPanel_);
  type->setEditable(true);
  bind_->Bind(type, R::ComboBox_TypeMesk, typeLabel);
  // The combo box is editable, and this signal covers typed text as well as a choice from the
  // list, so the record follows both.
  connect(type, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { ctx_.Part<R>().SetText(R::ComboBox_TypeMesk, text); });
  fields->addWidget(typeLabel);
  fields->addWidget(type);
  for (R::Id id : {R::Edit_SerNum, R::Edit_Org}) {
    auto* caption = new QLabel(rec.Caption(id), lookPanel_);
    auto* edit = new QLineEdit(lookPanel_);
    bind_->Bind(edit, id, caption);
    fields->addWidget(caption);
    fields->addWidget(edit, id == R::Edit_Org ? 2 : 1);
  }
  lookFieldsLayout->addLayout(fields);
  auto* buttons = new QHBoxLayout;
  const std::pair<R::Id, std::function<void()>> actions[] = {
      {R::BitBtn_Look, [this] { LookClick(ctx_); }},
      {R::BitBtn_Yes, [this] { SetAllDeviceTicks(ctx_, true); }},
      {R::BitBtn_No, [this] { SetAllDeviceTicks(ctx_, false); }},
      {R::SB_Beg, [this] { SelectEdgeDevice(ctx_, false); }},
      {R::SB_End, [this] { SelectEdgeDevice(ctx_, true); }},
  };
  for (const auto& [id, action] : actions) {
    QPushButton* b = MakeButton(lookPanel_);
    // These two buttons show their hint as their caption, and it is put into the record before the
    // button is bound.
    if (id == R::SB_Beg || id == R::SB_End) rec.SetCaption(id, rec.Hint(id));
    bind_->Bind(b, id, action);
    buttons->addWidget(b);
  }
  lookFieldsLayout->addLayout(buttons);
  // Needs lookPanel_ and lookFields_, both set above; it gives the panel the height and content
  // that fit the check box from the start.
  ShowLookPanel();
  l->addWidget(lookPanel_);

  auto* title = new QLabel(panel);
  bind_->Bind(title, R::Label_ChCor);
  l->addWidget(title);
  devices_ = MakeList(panel, "CheckListBox_ChCor", &rec.CheckListBox_ChCor, rec.Caption(R::Label_ChCor));
  title->setBuddy(devices_);
  FollowItemIndex(devices_, rec.CheckListBox_ChCor);
  // Mouse events of a scroll area arrive at its viewport, so a filter on the list view itself
  // would not see the clicks.
  devices_->viewport()->installEventFilter(this);
  l->addWidget(devices_, 1);
  return panel;
}

QWidget* TfChargBD::BuildGroupPanel() {
  auto& rec = ctx_.Part<R>();
  auto* panel = new QWidget(this);
  bind_->BindVisible(panel, R::Panel_ChCor);
  panel->setObjectName(QStringLiteral("Panel_ChCor"));
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  auto* head = new QHBoxLayout;
  auto* title = new QLabel(panel);
  bind_->Bind(title, R::Label_ChGroup);
  auto* timeBox = new QCheckBox(panel);
  // The box does not touch the widget: it changes the visibility of Panel_ListTime in the record,
  // to which the schedule panel below is bound.
  bind_->Bind(timeBox, R::CheckBox_Time,
              [this] { ctx_.Part<R>().SetVisible(R::Panel_ListTime, ctx_.Part<R>().Checked(R::CheckBox_Time)); });
  head->addWidget(title);
  head->addStretch();
  head->addWidget(timeBox);
  l->addLayout(head);
  groups_ = MakeList(panel, "CheckListBox_ChGroup", &rec.CheckListBox_ChGroup, rec.Caption(R::Label_ChGroup));
  title->setBuddy(groups_);
  FollowItemIndex(groups_, rec.CheckListBox_ChGroup);
  groups_->viewport()->installEventFilter(this);
  l->addWidget(groups_, 1);

  auto* times = new QWidget(panel);
  bind_->BindVisible(times, R::Panel_ListTime);
  times->setObjectName(QStringLiteral("Panel_ListTime"));
  auto* tl = new QVBoxLayout(times);
  tl->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  auto* date = new QLabel(times);
  bind_->BindValue(date, R::Label_curDate);
  bar->addWidget(date);
  bar->addStretch();
  const std::pair<R::Id, std::function<void()>> actions[] = {
      {R::ToolButton_NextJ, [this] { FirstPendingSchedRow(ctx_); }},
      {R::ToolButton_repStr, [this] { ShowJoin(ctx_, 0); }},
      {R::ToolButton_repAll, [this] { ShowJoin(ctx_, 1); }},
  };
  for (const auto& [id, action] : actions) {
    auto* b = new QToolButton(times);
    bind_->Bind(b, id, action);
    bar->addWidget(b);
  }
  tl->addLayout(bar);
  schedule_ = new QTableView(times);
  schedule_->setObjectName(QStringLiteral("StringGrid_TimeList"));
  schedule_->setAccessibleName(rec.Caption(R::Label_curDate));
  schedule_->setModel(&rec.TimeList());
  schedule_->horizontalHeader()->hide();
  schedule_->verticalHeader()->hide();
  schedule_->verticalHeader()->setDefaultSectionSize(20);
  schedule_->setSelectionBehavior(QAbstractItemView::SelectRows);
  schedule_->viewport()->installEventFilter(this);
  // The row chosen in the table becomes the grid model's current row.
  connect(schedule_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ctx_.Part<R>().TimeList().SetRow(current.row()); });
  tl->addWidget(schedule_, 1);
  l->addWidget(times, 1);
  return panel;
}

QWidget* TfChargBD::BuildStatusPanel() {
  auto& rec = ctx_.Part<R>();
  auto* panel = new QWidget(this);
  bind_->BindVisible(panel, R::Panel_Status);
  panel->setObjectName(QStringLiteral("Panel_Status"));
  auto* grid = new QGridLayout(panel);
  const R::Id edits[] = {R::LabeledEdit_qCorr,          R::LabeledEdit_curGroup,   R::LabeledEdit_StateQ,
                         R::LabeledEdit_SostGr,         R::LabeledEdit_TimeConModem, R::LabeledEdit_TimeConnect,
                         R::LabeledEdit_StepRepModOld, R::LabeledEdit_StepRepMod, R::LabeledEdit_TimeRepeatMod,
                         R::LabeledEdit_TimeCikl};
  int row = 0;
  for (R::Id id : edits) {
    auto* caption = new QLabel(rec.Caption(id), panel);
    auto* edit = new QLineEdit(panel);
    edit->setReadOnly(true);
    bind_->Bind(edit, id, caption);
    if (id == R::LabeledEdit_SostGr) edit->setAccessibleName(QStringLiteral("LabeledEdit_SostGr"));
    // Kept for ShowStateColour, which the constructor calls after this panel is built.
    if (id == R::LabeledEdit_StateQ) stateEdit_ = edit;
    if (id == R::LabeledEdit_TimeCikl) caption->setVisible(false);
    // Two fields stand side by side, each caption above its edit. For the sixth field row is 5, so
    // its caption goes to grid row 4, column 1, and its edit to row 5 below it.
    grid->addWidget(caption, row / 2 * 2, row % 2);
    grid->addWidget(edit, row / 2 * 2 + 1, row % 2);
    ++row;
  }
  auto* modem = new QLabel(panel);
  bind_->Bind(modem, R::StaticText1);
  auto* port = new QLabel(panel);
  bind_->BindValue(port, R::sComWrk);
  clock_ = new QLabel(panel);
  clock_->setObjectName(QStringLiteral("RxClock_Sys"));
  clock_->setAccessibleDescription(QStringLiteral("RxClock_Sys"));
  auto* line = new QHBoxLayout;
  line->addWidget(modem);
  line->addWidget(port);
  line->addStretch();
  line->addWidget(clock_);
  // After the ten fields row is 10, which puts this line in grid row 12, below the last edits in
  // row 9, across both columns. The empty grid rows between take no height of their own.
  grid->addLayout(line, row / 2 * 2 + 2, 0, 1, 2);
  return panel;
}

QWidget* TfChargBD::BuildLogs() {
  auto& rec = ctx_.Part<R>();
  splitterQ_ = new QSplitter(Qt::Vertical, this);
  splitterQ_->setObjectName(QStringLiteral("Splitter_Q"));
  // The order matters: the first log becomes the upper pane and the second the lower one, and the
  // splitter code takes index 1 as the lower height.
  const std::tuple<R::Id, const char*, ColouredLog*> logs[] = {
      {R::Label_WinCh, "RichEdit_WinCh", &rec.RichEdit_WinCh},
      {R::Label_StepQuest, "RichEdit_StepQuest", &rec.RichEdit_StepQuest},
  };
  for (const auto& [titleId, name, log] : logs) {
    auto* pane = new QWidget(splitterQ_);
    if (titleId == R::Label_StepQuest) {
      pane->setObjectName(QStringLiteral("Panel_Quest"));
      // Only the lower pane has its visibility bound to the record, so hiding it leaves the whole
      // splitter to the upper log.
      bind_->BindVisible(pane, R::Panel_Quest);
    }
    auto* l = new QVBoxLayout(pane);
    l->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(pane);
    bind_->Bind(title, titleId);
    QTextEdit* edit = MakeLogEdit(pane, QString::fromLatin1(name), rec.Caption(titleId));
    title->setBuddy(edit);
    FollowColouredLog(edit, *log);
    l->addWidget(title);
    l->addWidget(edit, 1);
    splitterQ_->addWidget(pane);
  }
  return splitterQ_;
}

// Finds the widgets by object name, which must equal the record's name for the control; one that
// is not found is skipped. The lists and the schedule are reached through their pointers and
// borrow the hints of their titles and panel.
void TfChargBD::ShowHints() {
  const auto& rec = ctx_.Part<R>();
  for (R::Id id : R::ToolButtons())
    if (auto* b = findChild<QWidget*>(rec.Name(id))) b->setToolTip(rec.Hint(id));
  for (R::Id id : {R::ComboBox_TypeMesk, R::BitBtn_Look, R::BitBtn_Yes, R::BitBtn_No})
    if (auto* w = findChild<QWidget*>(rec.Name(id))) w->setToolTip(rec.Hint(id));
  devices_->setToolTip(rec.Hint(R::Label_ChCor));
  groups_->setToolTip(rec.Hint(R::Label_ChGroup));
  schedule_->setToolTip(rec.Hint(R::Panel_ListTime));
}

void TfChargBD::ShowLookPanel() {
  // The height is fixed, so it has to be computed again whenever the check box shows or hides the
  // fields.
  lookPanel_->setFixedHeight(LookPanelHeight(ctx_));
  lookFields_->setVisible(ctx_.Part<R>().Checked(R::CheckBox_Look));
}

void TfChargBD::ShowStateColour() {
  // Works on a copy of the present palette, so the other colours of the edit stay as they are.
  QPalette p = stateEdit_->palette();
  const bool on = ctx_.Part<R>().Colour(R::LabeledEdit_StateQ) == shell::ColourRole::Highlight;
  p.setColor(QPalette::Text, on ? Qt::blue : Qt::black);
  stateEdit_->setPalette(p);
}

// Tells a click on a tick box from a click on the item's text by comparing the tick before the
// press with the tick after the release. Events other than a mouse press or release go straight to
// the base class, which also makes the cast to QMouseEvent below valid.
bool TfChargBD::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress;
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (!press && !release) return QDialog::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  auto& rec = ctx_.Part<R>();
  for (auto [view, model] : {std::pair{devices_, &rec.CheckListBox_ChCor}, std::pair{groups_, &rec.CheckListBox_ChGroup}}) {
    if (watched != view->viewport()) continue;
    // The row is -1 when the mouse is not over an item.
    const int row = view->indexAt(mouse->position().toPoint()).row();
    if (press) {
      pressedRow_ = row;
      pressedChecked_ = model->Checked(row);
    } else if (mouse->button() == Qt::RightButton) {
      // The menu functions receive no row, so the item under the mouse is selected before the menu
      // opens; over empty space the selection stays and the menu still opens.
      if (row >= 0) model->SetItemIndex(row);
      view == devices_ ? DeviceListMenu(ctx_) : GroupListMenu(ctx_);
    } else if (mouse->button() == Qt::LeftButton && row >= 0) {
      // The release runs before the view takes the tick: look once the event is through.
      QTimer::singleShot(0, this, [this, view = view, model = model, row, before = pressedChecked_, same = row == pressedRow_] {
        // Pressing and releasing on row 3 while its tick goes from off to on gives true. Pressing
        // on row 3 and releasing on row 5 gives false, so in the group list it counts as a plain
        // click on row 5.
        const bool ticked = same && model->Checked(row) != before;
        // A plain click in the device list needs nothing more here, while in the group list it
        // calls GroupItemClicked.
        if (view == devices_) {
          if (ticked) DeviceTickClicked(ctx_, row);
        } else if (ticked) GroupTickClicked(ctx_, row);
        else GroupItemClicked(ctx_, row);
      });
    }
  }
  // Does the same as the ToolButton_repStr button. The schedule is not among the views of the loop
  // above, so it is tested separately.
  if (watched == schedule_->viewport() && release && mouse->button() == Qt::RightButton) ShowJoin(ctx_, 0);
  // The event is passed on rather than consumed, so the views still select and tick by themselves.
  return QDialog::eventFilter(watched, event);
}

void TfChargBD::showEvent(QShowEvent* event) {
  // Adds the maximised flag and keeps the other window states.
  setWindowState(windowState() | Qt::WindowMaximized);
  // The heights are restored once the maximised window has its layout.
  QTimer::singleShot(0, this, [this] {
    const int ch = splitterCh_->sizes().value(0) + splitterCh_->sizes().value(1);
    // The lower pane gets its stored height and the upper one the rest: 700 in all with 200 stored
    // gives 500 and 200. If the stored height exceeds the total, qMax gives the upper pane 0
    // instead of a negative size. The stored values are read when the timer fires, not when it is
    // set.
    splitterCh_->setSizes({qMax(0, ch - ctx_.shell.ChargSplitTop), ctx_.shell.ChargSplitTop});
    const int q = splitterQ_->sizes().value(0) + splitterQ_->sizes().value(1);
    splitterQ_->setSizes({qMax(0, q - ctx_.shell.ChargSplitBottom), ctx_.shell.ChargSplitBottom});
  });
  ChargShow(ctx_);
  QDialog::showEvent(event);
}

// Accepting, rejecting and closing the visible dialog all end here, so ChargClose has one place to
// run, and it does so while the window is still shown.
void TfChargBD::done(int result) {
  ChargClose(ctx_);
  QDialog::done(result);
}

void ShowChargBDWindow(shell::AppContext& ctx, TfChargBD& window) {
  // Set before exec, which returns only once the dialog has ended, so the flag already holds while
  // the window is in use.
  ctx.Part<shell::MainState>().ChargBDOpen = 1;
  window.exec();
}

}  // namespace polling
