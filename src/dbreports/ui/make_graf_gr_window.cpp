#include "make_graf_gr_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "dbreports/charts/chart_state.h"
#include "dbreports/charts/group_chart_setup.h"
#include "dbreports/group/show_select.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kStartMs = 50;
constexpr quint8 kChartSelection = 0;

MakeGrafGrRecord& Rec(shell::AppContext& ctx) { return ctx.Part<MakeGrafGrRecord>(); }

template <class W>
W* Picker(const char* name, const QString& caption, QWidget* parent) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setAccessibleName(caption);
  return w;
}

}  // namespace

TfMakeGrafGr::TfMakeGrafGr(shell::AppContext& ctx, int origin, QWidget* parent)
    : QDialog(parent), ctx_(ctx), origin_(origin) {
  setObjectName(QStringLiteral("TfMakeGrafGr"));
  setWindowTitle(QStringLiteral(u"Графики группы"));
  auto* lay = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  ComboBox_NameGr = Picker<QComboBox>("ComboBox_NameGr", QStringLiteral(u"Группа"), this);
  ComboBox_NameGr->setEditable(true);
  auto* groupLabel = new QLabel(QStringLiteral(u"Группа"), this);
  groupLabel->setBuddy(ComboBox_NameGr);
  grid->addWidget(groupLabel, 0, 0);
  grid->addWidget(ComboBox_NameGr, 0, 1, 1, 2);
  DateTimePicker_BegDate = Picker<QDateEdit>("DateTimePicker_BegDate", QStringLiteral(u"Начало"), this);
  DateTimePicker_EndDate = Picker<QDateEdit>("DateTimePicker_EndDate", QStringLiteral(u"Конец"), this);
  DateTimePicker_BegTime = Picker<QTimeEdit>("DateTimePicker_BegTime", QStringLiteral(u"Начало, время"), this);
  DateTimePicker_EndTime = Picker<QTimeEdit>("DateTimePicker_EndTime", QStringLiteral(u"Конец, время"), this);
  for (QDateEdit* d : {DateTimePicker_BegDate, DateTimePicker_EndDate}) {
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
  }
  for (QTimeEdit* t : {DateTimePicker_BegTime, DateTimePicker_EndTime}) t->setDisplayFormat(QStringLiteral("HH:mm"));
  auto* beg = new QLabel(QStringLiteral(u"Начало"), this);
  auto* end = new QLabel(QStringLiteral(u"Конец"), this);
  beg->setBuddy(DateTimePicker_BegDate);
  end->setBuddy(DateTimePicker_EndDate);
  grid->addWidget(beg, 1, 0);
  grid->addWidget(DateTimePicker_BegDate, 1, 1);
  grid->addWidget(DateTimePicker_BegTime, 1, 2);
  grid->addWidget(end, 2, 0);
  grid->addWidget(DateTimePicker_EndDate, 2, 1);
  grid->addWidget(DateTimePicker_EndTime, 2, 2);
  lay->addLayout(grid);

  auto* arcBox = new QGroupBox(QStringLiteral(u"                Выбираемый архив"), this);
  arcBox->setObjectName(QStringLiteral("RadioGroup_SelArc"));
  auto* arcLay = new QVBoxLayout(arcBox);
  RadioGroup_SelArc = new QButtonGroup(this);
  const char16_t* archives[2] = {u"Часовой", u"Суточный"};
  for (int i = 0; i < 2; ++i) {
    auto* rb = new QRadioButton(QString::fromUtf16(archives[i]), arcBox);
    rb->setAccessibleName(rb->text());
    RadioGroup_SelArc->addButton(rb, i);
    arcLay->addWidget(rb);
  }
  lay->addWidget(arcBox);
  auto* parBox = new QGroupBox(QStringLiteral(u"          Выбираемый параметр"), this);
  auto* parLay = new QVBoxLayout(parBox);
  CheckListBox_Par = new QListWidget(parBox);
  CheckListBox_Par->setObjectName(QStringLiteral("CheckListBox_Par"));
  CheckListBox_Par->setAccessibleName(QStringLiteral(u"Выбираемый параметр"));
  CheckListBox_Par->setToolTip(QStringLiteral(u"Правая кнопка мышки вызывает окно выбора цвета..."));
  QFont courier(QStringLiteral("Courier New"));
  courier.setPixelSize(13);
  CheckListBox_Par->setFont(courier);
  CheckListBox_Par->viewport()->installEventFilter(this);
  parLay->addWidget(CheckListBox_Par);
  lay->addWidget(parBox);

  auto* bottom = new QHBoxLayout;
  BitBtn_WinGr = new QPushButton(QStringLiteral(u"Просмотр"), this);
  BitBtn_WinGr->setObjectName(QStringLiteral("BitBtn_WinGr"));
  BitBtn_Esc = new QPushButton(QStringLiteral(u"Выход"), this);
  BitBtn_Esc->setObjectName(QStringLiteral("BitBtn_Esc"));
  BitBtn_Setup = new QPushButton(QStringLiteral(u"Настройка"), this);
  BitBtn_Setup->setObjectName(QStringLiteral("BitBtn_Setup"));
  for (QPushButton* b : {BitBtn_WinGr, BitBtn_Esc, BitBtn_Setup}) {
    b->setAccessibleName(b->text());
    b->setAutoDefault(false);
    bottom->addWidget(b);
  }
  lay->addLayout(bottom);

  connect(RadioGroup_SelArc, &QButtonGroup::idClicked, this, [this](int id) { ChartKind(ctx_) = id + 1; });
  connect(ComboBox_NameGr, &QComboBox::currentTextChanged, this, [this](const QString& t) { Rec(ctx_).NameGr = t; });
  connect(CheckListBox_Par, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    auto& ticked = Rec(ctx_).ticked;
    const int row = CheckListBox_Par->row(item);
    if (row >= 0 && row < int(ticked.size())) ticked[size_t(row)] = item->checkState() == Qt::Checked;
  });
  for (QDateTimeEdit* e : std::initializer_list<QDateTimeEdit*>{DateTimePicker_BegDate, DateTimePicker_BegTime,
                                                                DateTimePicker_EndDate, DateTimePicker_EndTime})
    connect(e, &QDateTimeEdit::dateTimeChanged, this, &TfMakeGrafGr::TakePeriod);
  connect(BitBtn_WinGr, &QPushButton::clicked, this, &TfMakeGrafGr::BitBtn_WinGrClick);
  connect(BitBtn_Esc, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn_Setup, &QPushButton::clicked, this, [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfSet_Gr"), 0); });
  connect(&Rec(ctx), &MakeGrafGrRecord::Changed, this, &TfMakeGrafGr::ShowRecord);
  ShowRecord();
  ctx.clock().CallAfter(kStartMs, this, [this] { Timer_InitParTimer(); });
}

void TfMakeGrafGr::Timer_InitParTimer() {
  InitMakeGrafGr(ctx_, origin_);
  if (QAbstractButton* b = RadioGroup_SelArc->button(ChartKind(ctx_) - 1)) b->setChecked(true);
}

// The list, the group and the pickers as the record has them.
void TfMakeGrafGr::ShowRecord() {
  const MakeGrafGrRecord& rec = Rec(ctx_);
  {
    const QSignalBlocker block(CheckListBox_Par);
    CheckListBox_Par->clear();
    for (int i = 0; i < GroupParItems().size(); ++i) {
      auto* item = new QListWidgetItem(GroupParItems()[i], CheckListBox_Par);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(size_t(i) < rec.ticked.size() && rec.ticked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
  }
  const QString name = rec.NameGr;
  {
    const QSignalBlocker block(ComboBox_NameGr);
    ComboBox_NameGr->clear();
    ComboBox_NameGr->addItems(rec.groups);
    ComboBox_NameGr->setEditText(name);
  }
  const GraphPeriod p = rec.period;
  const QSignalBlocker b1(DateTimePicker_BegDate), b2(DateTimePicker_BegTime), b3(DateTimePicker_EndDate),
      b4(DateTimePicker_EndTime);
  DateTimePicker_BegDate->setDate(p.begDate);
  DateTimePicker_BegTime->setTime(p.begTime);
  DateTimePicker_EndDate->setDate(p.endDate);
  DateTimePicker_EndTime->setTime(p.endTime);
}

void TfMakeGrafGr::TakePeriod() {
  Rec(ctx_).period = {DateTimePicker_BegDate->date(), DateTimePicker_BegTime->time(), DateTimePicker_EndDate->date(),
                      DateTimePicker_EndTime->time()};
}

void TfMakeGrafGr::BitBtn_WinGrClick() {
  Rec(ctx_).NameGr = ComboBox_NameGr->currentText();
  if (!StartChartGr(ctx_)) return;
  ctx_.clock().CallAfter(kStartMs, this, [this] { ShowSelectBD(ctx_, kChartSelection); });
}

bool TfMakeGrafGr::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CheckListBox_Par->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    ctx_.ui().OpenWindow(QStringLiteral("TfColorG"), 0);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfMakeGrafGr::done(int result) {
  if (!closed_) {
    closed_ = true;
    TakePeriod();
    SaveGraphPeriodGr(ctx_);
  }
  QDialog::done(result);
}

}  // namespace dbreports
