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
#include "released_key.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kStartMs = 50;
constexpr const char16_t* kArchives[6] = {u"Часовой", u"Суточный", u"Месячный", u"Оперативный", u"Мгновенный",
                                          u"Расход по часовому архиву"};

MakeGrafMKRecord& Rec(shell::AppContext& ctx) { return ctx.Part<MakeGrafMKRecord>(); }

QLabel* ValueLabel(const char* name, const QString& caption, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAccessibleDescription(caption);
  return l;
}

template <class W>
W* Picker(const char* name, const QString& caption, QWidget* parent) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setAccessibleName(caption);
  return w;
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
  const Qt::ArrowType arrows[4] = {Qt::UpArrow, Qt::LeftArrow, Qt::RightArrow, Qt::DownArrow};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("DBNavigator_Mesk_%1").arg(i));
    b->setArrowType(arrows[i]);
    b->setAccessibleName(QString::fromUtf16(buttons[i].first));
    b->setToolTip(b->accessibleName());
    const database::NavigatorBD::Btn btn = buttons[i].second;
    connect(b, &QToolButton::clicked, this, [this, btn] {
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
  DateTimePicker_BegDate = Picker<QDateEdit>("DateTimePicker_BegDate", QStringLiteral(u"Начало"), this);
  DateTimePicker_EndDate = Picker<QDateEdit>("DateTimePicker_EndDate", QStringLiteral(u"Конец"), this);
  DateTimePicker_BegTime = Picker<QTimeEdit>("DateTimePicker_BegTime", QStringLiteral(u"Начало, время"), this);
  DateTimePicker_EndTime = Picker<QTimeEdit>("DateTimePicker_EndTime", QStringLiteral(u"Конец, время"), this);
  for (QDateEdit* d : {DateTimePicker_BegDate, DateTimePicker_EndDate}) {
    d->setDateRange(QDate(2005, 1, 1), QDate(2030, 1, 1));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
  }
  for (QTimeEdit* t : {DateTimePicker_BegTime, DateTimePicker_EndTime}) t->setDisplayFormat(QStringLiteral("HH:mm"));
  auto* beg = new QLabel(QStringLiteral(u"Начало"), this);
  auto* end = new QLabel(QStringLiteral(u"Конец"), this);
  beg->setBuddy(DateTimePicker_BegDate);
  end->setBuddy(DateTimePicker_EndDate);
  period->addWidget(beg, 0, 0);
  period->addWidget(DateTimePicker_BegDate, 0, 1);
  period->addWidget(DateTimePicker_BegTime, 0, 2);
  period->addWidget(end, 1, 0);
  period->addWidget(DateTimePicker_EndDate, 1, 1);
  period->addWidget(DateTimePicker_EndTime, 1, 2);
  lay->addLayout(period);

  auto* arcBox = new QGroupBox(QStringLiteral(u"                Выбираемый архив"), this);
  arcBox->setObjectName(QStringLiteral("RadioGroup_SelArc"));
  auto* arcLay = new QVBoxLayout(arcBox);
  RadioGroup_SelArc = new QButtonGroup(this);
  for (int i = 0; i < 6; ++i) {
    auto* rb = new QRadioButton(QString::fromUtf16(kArchives[i]), arcBox);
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
  BitBtn1 = new QPushButton(QStringLiteral(u"Настройка..."), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  for (QPushButton* b : {BitBtn_WinGr, BitBtn_Esc, BitBtn1}) {
    b->setAccessibleName(b->text());
    b->setAutoDefault(false);
    bottom->addWidget(b);
  }
  lay->addLayout(bottom);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckListBox_Par, DateTimePicker_BegDate, DateTimePicker_BegTime,
                                                    DateTimePicker_EndDate, DateTimePicker_EndTime, BitBtn_WinGr, BitBtn_Esc})
    w->installEventFilter(this);

  connect(RadioGroup_SelArc, &QButtonGroup::idClicked, this, [this](int id) {
    ChartKind(ctx_) = id + 1;
    FillParListMK(ctx_);
  });
  connect(CheckListBox_Par, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    auto& ticked = Rec(ctx_).ticked;
    const int row = CheckListBox_Par->row(item);
    if (row >= 0 && row < int(ticked.size())) ticked[size_t(row)] = item->checkState() == Qt::Checked;
  });
  for (QDateTimeEdit* e : std::initializer_list<QDateTimeEdit*>{DateTimePicker_BegDate, DateTimePicker_BegTime,
                                                                DateTimePicker_EndDate, DateTimePicker_EndTime})
    connect(e, &QDateTimeEdit::dateTimeChanged, this, &TfMakeGrafMK::TakePeriod);
  connect(BitBtn_WinGr, &QPushButton::clicked, this, &TfMakeGrafMK::BitBtn_WinGrClick);
  connect(BitBtn_Esc, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn1, &QPushButton::clicked, this, [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfSet_Gr"), 0); });
  connect(&Rec(ctx), &MakeGrafMKRecord::Changed, this, &TfMakeGrafMK::ShowRecord);
  ctx.Part<ChartHooks>().CloseMakeGrafMK = [this] { reject(); };
  ctx.clock().CallAfter(kStartMs, this, [this] { Timer_InitParamTimer(); });
}

TfMakeGrafMK::~TfMakeGrafMK() { ctx_.Part<ChartHooks>().CloseMakeGrafMK = nullptr; }

void TfMakeGrafMK::Timer_InitParamTimer() {
  if (!LoadChartColors(ctx_)) return;
  ChartSource(ctx_) = 0;
  if (QAbstractButton* b = RadioGroup_SelArc->button(ChartKind(ctx_) - 1)) b->setChecked(true);
  LoadGraphPeriod(ctx_, Rec(ctx_).period);
  FillParListMK(ctx_);
  ShowRegistryRow();
}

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
  const QSignalBlocker block(CheckListBox_Par);
  CheckListBox_Par->clear();
  for (int i = 0; i < rec.items.size(); ++i) {
    auto* item = new QListWidgetItem(rec.items[i], CheckListBox_Par);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(size_t(i) < rec.ticked.size() && rec.ticked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
  }
  const GraphPeriod p = rec.period;
  const QSignalBlocker b1(DateTimePicker_BegDate), b2(DateTimePicker_BegTime), b3(DateTimePicker_EndDate),
      b4(DateTimePicker_EndTime);
  DateTimePicker_BegDate->setDate(p.begDate);
  DateTimePicker_BegTime->setTime(p.begTime);
  DateTimePicker_EndDate->setDate(p.endDate);
  DateTimePicker_EndTime->setTime(p.endTime);
}

void TfMakeGrafMK::TakePeriod() {
  Rec(ctx_).period = {DateTimePicker_BegDate->date(), DateTimePicker_BegTime->time(), DateTimePicker_EndDate->date(),
                      DateTimePicker_EndTime->time()};
}

void TfMakeGrafMK::BitBtn_WinGrClick() {
  if (!StartChartMK(ctx_)) return;
  ctx_.clock().CallAfter(kStartMs, this, [this] { database::ShowGraf(ctx_); });
}

bool TfMakeGrafMK::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CheckListBox_Par->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    ctx_.ui().OpenWindow(QStringLiteral("TfColorG"), 0);
    return true;
  }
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
