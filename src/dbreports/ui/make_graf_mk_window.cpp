/*
 * Collects the choices for the chart of one corrector and starts it. The arrow buttons move
 * through the registry and the labels show its current row, while archive, parameters and period
 * are kept in ChartKind and MakeGrafMKRecord. Changes to the record come back through its Changed
 * signal to ShowRecord. The initialisation runs on the first show and marks the chart source as a
 * corrector's. While the window exists, other code can close it through the CloseMakeGrafMK hook.
 */
#include "make_graf_mk_window.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/bdmesk_openers.h"
#include "database/bdmesk_tabs.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "dbreports/charts/chart_colors.h"
#include "dbreports/charts/chart_setup.h"
#include "dbreports/charts/chart_state.h"
#include "chart_setup_controls.h"
#include "released_key.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kStartMs = 50;
// The order matters: the position plus one is the chart kind. Часовой is 1, and Расход по часовому
// архиву is 6, the kind for which TfGraf hides its scaling.
constexpr const char16_t* kArchives[6] = {u"Часовой", u"Суточный", u"Месячный", u"Оперативный", u"Мгновенный",
                                          u"Расход по часовому архиву"};

MakeGrafMKRecord& Rec(shell::AppContext& ctx) { return ctx.Part<MakeGrafMKRecord>(); }

// The caption becomes the accessible description, since ShowRegistryRow uses the accessible name
// for the value itself.
QLabel* ValueLabel(const char* name, const QString& caption, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAccessibleDescription(caption);
  return l;
}

}  // namespace

TfMakeGrafMK::TfMakeGrafMK(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TfMakeGrafMK"));
  setWindowTitle(QStringLiteral(u"Графики корректора"));
  auto* lay = new QVBoxLayout(this);

  auto* nav = new QHBoxLayout;
  const std::pair<const char16_t*, database::NavigatorBD::Btn> buttons[4] = {
      {u"Первая", database::NavigatorBD::Btn::First}, {u"Предыдущая", database::NavigatorBD::Btn::Prior},
      {u"Следующая", database::NavigatorBD::Btn::Next}, {u"Последняя", database::NavigatorBD::Btn::Last}};
  // Runs parallel to the buttons above; an entry moved in one array has to move in the other.
  const Qt::ArrowType arrows[4] = {Qt::UpArrow, Qt::LeftArrow, Qt::RightArrow, Qt::DownArrow};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("DBNavigator_Mesk_%1").arg(i));
    b->setArrowType(arrows[i]);
    b->setAccessibleName(QString::fromUtf16(buttons[i].first));
    b->setToolTip(b->accessibleName());
    // Copied into the lambda by value, because the loop variable and the array are gone by the
    // time of a click.
    const database::NavigatorBD::Btn btn = buttons[i].second;
    connect(b, &QToolButton::clicked, this, [this, btn] {
      // The registry moves first, then the labels are read again from its new row.
      database::Tables(ctx_).Of(database::kind::Mesk).Nav.BtnClick(btn);
      ShowRegistryRow();
    });
    nav->addWidget(b);
    DBNavigator_Mesk[i] = b;
  }
  DBText_TypeMesk = ValueLabel("DBText_TypeMesk", QStringLiteral(u"тип"), this);
  DBText_SerNum = ValueLabel("DBText_SerNum", QStringLiteral(u" сер.№ "), this);
  DBText_Org = ValueLabel("DBText_Org", QStringLiteral(u"организация "), this);
  nav->addWidget(DBText_TypeMesk);
  nav->addWidget(new QLabel(QStringLiteral(u" сер.№ "), this));
  nav->addWidget(DBText_SerNum);
  nav->addStretch();
  lay->addLayout(nav);
  auto* org = new QHBoxLayout;
  org->addWidget(new QLabel(QStringLiteral(u"организация "), this));
  org->addWidget(DBText_Org, 1);
  lay->addLayout(org);

  auto* period = new QGridLayout;
  const PeriodPickers pickers = AddPeriodPickers(this, period, 0);
  DateTimePicker_BegDate = pickers.begDate;
  DateTimePicker_EndDate = pickers.endDate;
  DateTimePicker_BegTime = pickers.begTime;
  DateTimePicker_EndTime = pickers.endTime;
  lay->addLayout(period);

  QStringList archives;
  for (const char16_t* a : kArchives) archives << QString::fromUtf16(a);
  lay->addWidget(ArchiveChoice(this, archives, &RadioGroup_SelArc));
  lay->addWidget(ParameterList(this, this, &CheckListBox_Par));

  lay->addLayout(ButtonRow(this, {{&BitBtn_WinGr, {"BitBtn_WinGr", QStringLiteral(u"Просмотр")}},
                                  {&BitBtn_Esc, {"BitBtn_Esc", QStringLiteral(u"Выход")}},
                                  {&BitBtn1, {"BitBtn1", QStringLiteral(u"Настройка...")}}}));
  // These widgets pass their events through eventFilter, which is how Enter and Escape work from
  // them. Настройка... is not among them, so Enter released on it does not start a chart.
  for (QWidget* w : std::initializer_list<QWidget*>{CheckListBox_Par, DateTimePicker_BegDate, DateTimePicker_BegTime,
                                                    DateTimePicker_EndDate, DateTimePicker_EndTime, BitBtn_WinGr, BitBtn_Esc})
    w->installEventFilter(this);

  // The kind is stored before the list is filled, because the parameters offered are those of the
  // chosen archive.
  connect(RadioGroup_SelArc, &QButtonGroup::idClicked, this, [this](int id) {
    ChartKind(ctx_) = id + 1;
    FillParListMK(ctx_);
  });
  BindTicks(CheckListBox_Par, [this]() -> std::vector<bool>& { return Rec(ctx_).ticked; });
  for (QDateTimeEdit* e : std::initializer_list<QDateTimeEdit*>{DateTimePicker_BegDate, DateTimePicker_BegTime,
                                                                DateTimePicker_EndDate, DateTimePicker_EndTime})
    connect(e, &QDateTimeEdit::dateTimeChanged, this, &TfMakeGrafMK::TakePeriod);
  connect(BitBtn_WinGr, &QPushButton::clicked, this, &TfMakeGrafMK::BitBtn_WinGrClick);
  connect(BitBtn_Esc, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn1, &QPushButton::clicked, this, [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfSet_Gr"), 0); });
  connect(&Rec(ctx), &MakeGrafMKRecord::Changed, this, &TfMakeGrafMK::ShowRecord);
  // The hook holds a pointer to this window, so it must not outlive it.
  ctx.Part<ChartHooks>().CloseMakeGrafMK = [this] { reject(); };
}

// Clears the hook set in the constructor; a later call through it would otherwise reach a
// destroyed window.
TfMakeGrafMK::~TfMakeGrafMK() { ctx_.Part<ChartHooks>().CloseMakeGrafMK = nullptr; }

// The start runs as the window first shows, before it takes any input: a choice made at once
// is not undone by the start's list and period.
void TfMakeGrafMK::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started_) return;
  started_ = true;
  Timer_InitParamTimer();
}

// If the colours cannot be loaded, the rest is skipped, and started_ is already set, so showing
// the window again does not retry. Source 0 means a corrector, where TfGraf takes 1 for a group.
// setChecked raises no idClicked, which is why the list is filled explicitly. The period goes into
// the record, from which ShowRecord carries it to the pickers.
void TfMakeGrafMK::Timer_InitParamTimer() {
  if (!LoadChartColors(ctx_)) return;
  ChartSource(ctx_) = 0;
  if (QAbstractButton* b = RadioGroup_SelArc->button(ChartKind(ctx_) - 1)) b->setChecked(true);
  LoadGraphPeriod(ctx_, Rec(ctx_).period);
  FillParListMK(ctx_);
  ShowRegistryRow();
}

// Reads the current registry row, at the start and after each arrow click. The accessible name
// follows the text, so a screen reader hears the value shown.
void TfMakeGrafMK::ShowRegistryRow() {
  namespace mesk = database::mesk;
  const std::pair<QLabel*, int> labels[] = {
      {DBText_TypeMesk, mesk::kTypeMesk}, {DBText_SerNum, mesk::kSerialNum}, {DBText_Org, mesk::kNameOrg}};
  for (const auto& [label, pos] : labels) {
    label->setText(database::MeskField(ctx_, pos));
    label->setAccessibleName(label->text());
  }
}

// The list and the pickers as the record has them.
void TfMakeGrafMK::ShowRecord() {
  const MakeGrafMKRecord& rec = Rec(ctx_);
  ShowTickList(CheckListBox_Par, rec.items, rec.ticked);
  ShowPeriod(Pickers(), rec.period);
}

PeriodPickers TfMakeGrafMK::Pickers() const {
  return {DateTimePicker_BegDate, DateTimePicker_EndDate, DateTimePicker_BegTime, DateTimePicker_EndTime};
}

// Replaces the whole period in the record from the four pickers, so a change in one never leaves
// the others stale.
void TfMakeGrafMK::TakePeriod() {
  Rec(ctx_).period = PickedPeriod(Pickers());
}

// Reached from the button and from Enter in eventFilter. The chart opens 50 ms later, outside the
// click or key event, and not at all if StartChartMK refuses.
void TfMakeGrafMK::BitBtn_WinGrClick() {
  if (!StartChartMK(ctx_)) return;
  ctx_.clock().CallAfter(kStartMs, this, [this] { database::ShowGraf(ctx_); });
}

// The colour click is tested first, then the keys. Returning true ends the event here; anything
// else goes on to QDialog.
bool TfMakeGrafMK::eventFilter(QObject* watched, QEvent* event) {
  if (ColourClick(CheckListBox_Par, watched, event)) {
    ctx_.ui().OpenWindow(QStringLiteral("TfColorG"), 0);
    return true;
  }
  // Zero stands for no released key and skips the block. Both the main Enter key (Key_Return) and
  // the keypad's (Key_Enter) start the chart.
  if (const int key = ReleasedKey(event)) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      BitBtn_WinGrClick();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Runs its closing work once, whichever way the window is closed and however often done is called.
// The pickers are read and the period saved first, then the corrector's tabs are shown, and only
// then does the dialog end.
void TfMakeGrafMK::done(int result) {
  if (!closed_) {
    closed_ = true;
    TakePeriod();
    SaveGraphPeriodMK(ctx_, Rec(ctx_).period);
    database::ShowCorTabsBD(ctx_);
  }
  QDialog::done(result);
}

}  // namespace dbreports
