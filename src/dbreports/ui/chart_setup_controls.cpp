/*
 * Builds and wires the widgets shared by the chart set-up windows: period pickers, archive
 * buttons, a tickable parameter list and a button row. The builders hand widgets back through the
 * result or through out pointers, while Qt parents own them. ShowTickList fills the list silently,
 * and BindTicks carries later ticks back into the caller's vector by row number, so rows and
 * vector entries must keep the same order.
 */
#include "chart_setup_controls.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace dbreports {
namespace {

template <class W>
W* Picker(const char* name, const QString& caption, QWidget* parent) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setAccessibleName(caption);
  return w;
}

}  // namespace

PeriodPickers AddPeriodPickers(QWidget* parent, QGridLayout* grid, int row) {
  // The initialisers follow the field order of PeriodPickers, both dates before both times,
  // whereas PickedPeriod lists date, time, date, time.
  PeriodPickers p{Picker<QDateEdit>("DateTimePicker_BegDate", QStringLiteral(u"Начало"), parent),
                  Picker<QDateEdit>("DateTimePicker_EndDate", QStringLiteral(u"Конец"), parent),
                  Picker<QTimeEdit>("DateTimePicker_BegTime", QStringLiteral(u"Начало, время"), parent),
                  Picker<QTimeEdit>("DateTimePicker_EndTime", QStringLiteral(u"Конец, время"), parent)};
  for (QDateEdit* d : {p.begDate, p.endDate}) {
    // The editor holds its date within this range, so a date outside it does not survive
    // ShowPeriod followed by PickedPeriod: 31.12.2004 comes back as 01.01.2005.
    d->setDateRange(QDate(2005, 1, 1), QDate(2030, 1, 1));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
  }
  for (QTimeEdit* t : {p.begTime, p.endTime}) t->setDisplayFormat(QStringLiteral("HH:mm"));
  auto* beg = new QLabel(QStringLiteral(u"Начало"), parent);
  auto* end = new QLabel(QStringLiteral(u"Конец"), parent);
  beg->setBuddy(p.begDate);
  end->setBuddy(p.endDate);
  grid->addWidget(beg, row, 0);
  grid->addWidget(p.begDate, row, 1);
  grid->addWidget(p.begTime, row, 2);
  grid->addWidget(end, row + 1, 0);
  grid->addWidget(p.endDate, row + 1, 1);
  grid->addWidget(p.endTime, row + 1, 2);
  return p;
}

void ShowPeriod(const PeriodPickers& p, const GraphPeriod& period) {
  // The blockers last until the function returns, so no handler sees a new start beside an old
  // end.
  const QSignalBlocker b1(p.begDate), b2(p.begTime), b3(p.endDate), b4(p.endTime);
  p.begDate->setDate(period.begDate);
  p.begTime->setTime(period.begTime);
  p.endDate->setDate(period.endDate);
  p.endTime->setTime(period.endTime);
}

GraphPeriod PickedPeriod(const PeriodPickers& p) {
  return {p.begDate->date(), p.begTime->time(), p.endDate->date(), p.endTime->time()};
}

// No button is checked here, so the group's checkedId is -1 until the caller or the user picks
// one. The group belongs to parent and the buttons to the box.
QGroupBox* ArchiveChoice(QWidget* parent, const QStringList& names, QButtonGroup** group) {
  auto* box = new QGroupBox(QStringLiteral(u"                Выбираемый архив"), parent);
  box->setObjectName(QStringLiteral("RadioGroup_SelArc"));
  auto* lay = new QVBoxLayout(box);
  *group = new QButtonGroup(parent);
  for (int i = 0; i < names.size(); ++i) {
    auto* rb = new QRadioButton(names[i], box);
    rb->setAccessibleName(rb->text());
    (*group)->addButton(rb, i);
    lay->addWidget(rb);
  }
  return box;
}

QGroupBox* ParameterList(QWidget* parent, QObject* filter, QListWidget** list) {
  auto* box = new QGroupBox(QStringLiteral(u"          Выбираемый параметр"), parent);
  auto* lay = new QVBoxLayout(box);
  auto* l = new QListWidget(box);
  l->setObjectName(QStringLiteral("CheckListBox_Par"));
  l->setAccessibleName(QStringLiteral(u"Выбираемый параметр"));
  l->setToolTip(QStringLiteral(u"Правая кнопка мышки вызывает окно выбора цвета..."));
  QFont courier(QStringLiteral("Courier New"));
  courier.setPixelSize(13);
  l->setFont(courier);
  // Mouse events of an item view arrive at its viewport, so a filter on the list itself would miss
  // them. ColourClick compares with the same viewport.
  l->viewport()->installEventFilter(filter);
  lay->addWidget(l);
  *list = l;
  return box;
}

void ShowTickList(QListWidget* list, const QStringList& items, const std::vector<bool>& ticked) {
  // Otherwise setCheckState would emit itemChanged, and a handler set by BindTicks could write to
  // the ticks while they are being read here.
  const QSignalBlocker block(list);
  list->clear();
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QListWidgetItem(items[i], list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Items beyond the end of ticked stay clear: three items with only {true} show one tick and
    // two empty boxes.
    item->setCheckState(size_t(i) < ticked.size() && ticked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
  }
}

void BindTicks(QListWidget* list, std::function<std::vector<bool>&()> ticked) {
  // ticked is called at every change, so the caller may return a different vector from one time to
  // the next; the vector must be alive whenever an item changes.
  QObject::connect(list, &QListWidget::itemChanged, list, [list, ticked = std::move(ticked)](QListWidgetItem* item) {
    std::vector<bool>& t = ticked();
    const int row = list->row(item);
    // Rows without an entry are ignored and the vector never grows. itemChanged also comes for
    // other changes of an item, such as its colour, and then the same state is simply written
    // again.
    if (row >= 0 && row < int(t.size())) t[size_t(row)] = item->checkState() == Qt::Checked;
  });
}

bool ColourClick(QListWidget* list, QObject* watched, QEvent* event) {
  // The type test has to stand before the cast, since only a mouse event may be read as a
  // QMouseEvent.
  return watched == list->viewport() && event->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

// Each entry pairs the address of the caller's button pointer with the object name and the
// caption. The returned layout has no parent yet, so the caller must add it to another layout to
// hand over its ownership.
QHBoxLayout* ButtonRow(QWidget* parent, std::initializer_list<std::pair<QPushButton**, std::pair<const char*, QString>>> buttons) {
  auto* row = new QHBoxLayout;
  for (const auto& [slot, named] : buttons) {
    auto* b = new QPushButton(named.second, parent);
    b->setObjectName(QString::fromLatin1(named.first));
    b->setAccessibleName(b->text());
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in another control
    // could then press one of them.
    b->setAutoDefault(false);
    row->addWidget(b);
    *slot = b;
  }
  return row;
}

}  // namespace dbreports
