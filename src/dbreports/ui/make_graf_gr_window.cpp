/*
 * Collects the choices for a group chart and starts it. The choices live in MakeGrafGrRecord, not
 * in the widgets: edits are written there as they happen, and the record's Changed signal makes
 * ShowRecord redraw the widgets. The initialisation waits for the first show, when the connections
 * of the constructor are in place. Просмотр goes on to the group selection only if StartChartGr
 * accepts the record.
 */
#include "make_graf_gr_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "chart_setup_controls.h"
#include "dbreports/charts/chart_state.h"
#include "dbreports/charts/group_chart_setup.h"
#include "dbreports/group/show_select.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kStartMs = 50;
constexpr quint8 kChartSelection = 0;

MakeGrafGrRecord& Rec(shell::AppContext& ctx) { return ctx.Part<MakeGrafGrRecord>(); }

}  // namespace

TfMakeGrafGr::TfMakeGrafGr(shell::AppContext& ctx, int origin, QWidget* parent)
    : QDialog(parent), ctx_(ctx), origin_(origin) {
  setObjectName(QStringLiteral("TfMakeGrafGr"));
  setWindowTitle(QStringLiteral(u"Графики группы"));
  auto* lay = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  ComboBox_NameGr = new QComboBox(this);
  ComboBox_NameGr->setObjectName(QStringLiteral("ComboBox_NameGr"));
  ComboBox_NameGr->setAccessibleName(QStringLiteral(u"Группа"));
  ComboBox_NameGr->setEditable(true);
  auto* groupLabel = new QLabel(QStringLiteral(u"Группа"), this);
  groupLabel->setBuddy(ComboBox_NameGr);
  grid->addWidget(groupLabel, 0, 0);
  grid->addWidget(ComboBox_NameGr, 0, 1, 1, 2);
  const PeriodPickers pickers = AddPeriodPickers(this, grid, 1);
  DateTimePicker_BegDate = pickers.begDate;
  DateTimePicker_EndDate = pickers.endDate;
  DateTimePicker_BegTime = pickers.begTime;
  DateTimePicker_EndTime = pickers.endTime;
  lay->addLayout(grid);
  lay->addWidget(ArchiveChoice(this, {QStringLiteral(u"Часовой"), QStringLiteral(u"Суточный")}, &RadioGroup_SelArc));
  lay->addWidget(ParameterList(this, this, &CheckListBox_Par));

  lay->addLayout(ButtonRow(this, {{&BitBtn_WinGr, {"BitBtn_WinGr", QStringLiteral(u"Просмотр")}},
                                  {&BitBtn_Esc, {"BitBtn_Esc", QStringLiteral(u"Выход")}},
                                  {&BitBtn_Setup, {"BitBtn_Setup", QStringLiteral(u"Настройка")}}}));

  // A chart kind is the button id plus one, so id 0 gives kind 1. idClicked answers clicks only;
  // the setChecked of Timer_InitParTimer does not come back here.
  connect(RadioGroup_SelArc, &QButtonGroup::idClicked, this, [this](int id) { ChartKind(ctx_) = id + 1; });
  connect(ComboBox_NameGr, &QComboBox::currentTextChanged, this, [this](const QString& t) { Rec(ctx_).NameGr = t; });
  // A function is passed instead of the vector, and it returns a reference, so ticks land in the
  // record itself.
  BindTicks(CheckListBox_Par, [this]() -> std::vector<bool>& { return Rec(ctx_).ticked; });
  for (QDateTimeEdit* e : std::initializer_list<QDateTimeEdit*>{DateTimePicker_BegDate, DateTimePicker_BegTime,
                                                                DateTimePicker_EndDate, DateTimePicker_EndTime})
    connect(e, &QDateTimeEdit::dateTimeChanged, this, &TfMakeGrafGr::TakePeriod);
  connect(BitBtn_WinGr, &QPushButton::clicked, this, &TfMakeGrafGr::BitBtn_WinGrClick);
  connect(BitBtn_Esc, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn_Setup, &QPushButton::clicked, this, [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfSet_Gr"), 0); });
  connect(&Rec(ctx), &MakeGrafGrRecord::Changed, this, &TfMakeGrafGr::ShowRecord);
  ShowRecord();
}

// The start runs as the window first shows, before it takes any input: a choice made at once
// is not undone by the start's group, list and period.
void TfMakeGrafGr::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started_) return;
  started_ = true;
  Timer_InitParTimer();
}

// The button is chosen after the initialisation, from the kind as it then stands. A kind with no
// button here, such as 5, yields null and leaves the choice alone.
void TfMakeGrafGr::Timer_InitParTimer() {
  InitMakeGrafGr(ctx_, origin_);
  if (QAbstractButton* b = RadioGroup_SelArc->button(ChartKind(ctx_) - 1)) b->setChecked(true);
}

// The list, the group and the pickers as the record has them.
void TfMakeGrafGr::ShowRecord() {
  const MakeGrafGrRecord& rec = Rec(ctx_);
  ShowTickList(CheckListBox_Par, GroupParItems(), rec.ticked);
  const QString name = rec.NameGr;
  {
    // Signals are held while the box is refilled. Otherwise clear() would send an empty text and
    // addItems the first group's name, and each would overwrite NameGr. The saved name is then put
    // back as free text, even if it is not among the groups.
    const QSignalBlocker block(ComboBox_NameGr);
    ComboBox_NameGr->clear();
    ComboBox_NameGr->addItems(rec.groups);
    ComboBox_NameGr->setEditText(name);
  }
  ShowPeriod(Pickers(), rec.period);
}

PeriodPickers TfMakeGrafGr::Pickers() const {
  return {DateTimePicker_BegDate, DateTimePicker_EndDate, DateTimePicker_BegTime, DateTimePicker_EndTime};
}

// Reads the four pickers as one period, whichever of them changed.
void TfMakeGrafGr::TakePeriod() {
  Rec(ctx_).period = PickedPeriod(Pickers());
}

// The name is taken from the box once more, so the record holds what is on screen. A refusal by
// StartChartGr leaves this window open and opens nothing.
void TfMakeGrafGr::BitBtn_WinGrClick() {
  Rec(ctx_).NameGr = ComboBox_NameGr->currentText();
  if (!StartChartGr(ctx_)) return;
  ctx_.clock().CallAfter(kStartMs, this, [this] { ShowSelectBD(ctx_, kChartSelection); });
}

// A click that ColourClick recognises is consumed here, so the list does not handle it as well.
bool TfMakeGrafGr::eventFilter(QObject* watched, QEvent* event) {
  if (ColourClick(CheckListBox_Par, watched, event)) {
    ctx_.ui().OpenWindow(QStringLiteral("TfColorG"), 0);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// accept, reject and the title bar's close button lead here. The flag makes sure the period is
// picked up and saved once, even if done is called again.
void TfMakeGrafGr::done(int result) {
  if (!closed_) {
    closed_ = true;
    TakePeriod();
    SaveGraphPeriodGr(ctx_);
  }
  QDialog::done(result);
}

}  // namespace dbreports
