/*
 * Ties widgets to the controls of a record in both directions. Bind connects the widget's change
 * signal to the matching setter of the record, and the record's Changed signal leads to Sync,
 * which copies the control's state into the widget. The syncing_ flag is shared by both paths:
 * while Sync writes to a widget, the signals this causes are not sent back to the record.
 */
#include "record_binding.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "shell/ui/accessible_names.h"
#include "shell/ui/record_binder.h"

namespace archives {

RecordBinding::RecordBinding(shell::ControlRecord& rec, QObject* parent) : QObject(parent), rec_(rec) {
  connect(&rec_, &shell::ControlRecord::Changed, this, &RecordBinding::Sync);
}

// The type of the widget decides which signal is used. A widget of another type, or a button that
// is not checkable, gets no connection back and only follows the record. The closing Sync gives
// the widget the present state at once.
void RecordBinding::Bind(int id, QWidget* w) {
  widgets_.insert(id, w);
  w->setObjectName(rec_.Name(id));
  // Wraps a handler so that it does nothing while Sync is writing; otherwise a selection reset in
  // the middle of a refill would overwrite the record.
  auto guarded = [this](auto&& f) {
    return [this, f] {
      if (!syncing_) f();
    };
  };
  if (auto* e = qobject_cast<QLineEdit*>(w))
    connect(e, &QLineEdit::textEdited, this, [this, id](const QString& t) {
      if (!syncing_) rec_.SetText(id, t);
    });
  else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
    connect(b, &QAbstractButton::toggled, this, guarded([this, id, b] { rec_.SetChecked(id, b->isChecked()); }));
  else if (auto* c = qobject_cast<QComboBox*>(w))
    connect(c, &QComboBox::currentIndexChanged, this, guarded([this, id, c] { rec_.SetItemIndex(id, c->currentIndex()); }));
  else if (auto* l = qobject_cast<QListWidget*>(w))
    connect(l, &QListWidget::currentRowChanged, this, guarded([this, id, l] { rec_.SetItemIndex(id, l->currentRow()); }));
  Sync(id);
}

void RecordBinding::SyncAll() {
  for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) Sync(it.key());
}

// An id without a bound widget is ignored, since Changed reports controls of the whole record.
void RecordBinding::Sync(int id) {
  QWidget* w = widgets_.value(id);
  if (!w) return;
  const shell::ControlState& s = rec_.State(id);
  syncing_ = true;
  // A top-level window is not shown or hidden from the record; it only takes a non-empty caption
  // as its title.
  if (!w->isWindow()) w->setVisible(s.visible);
  else if (!s.caption.isEmpty()) w->setWindowTitle(s.caption);
  w->setEnabled(s.enabled);
  if (!s.hint.isEmpty()) w->setToolTip(shell::CaptionText(s.hint));
  const QString caption = shell::CaptionText(s.caption);
  auto* lab = qobject_cast<QLabel*>(w);
  if (!s.caption.isEmpty() && !lab) w->setAccessibleName(s.caption);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // Equal text is not set again, because setText moves the cursor to the end while the user is
    // typing.
    if (e->text() != s.text) e->setText(s.text);
    e->setReadOnly(s.readOnly);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(caption);
    if (b->isCheckable()) b->setChecked(s.checked);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(caption);
  } else if (lab) {
    // A label shows its value, or its caption while it has none; it is read as it shows.
    shell::ShowsValue(lab, s.text.isEmpty() ? QString() : s.caption);
    lab->setText(s.text.isEmpty() ? caption : s.text);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    QStringList now;
    for (int i = 0; i < c->count(); ++i) now << c->itemText(i);
    // The list is rebuilt only when the items differ. The index is set after that, because clear()
    // loses the selection.
    if (now != s.items) {
      c->clear();
      c->addItems(s.items);
    }
    c->setCurrentIndex(s.itemIndex);
  } else if (auto* l = qobject_cast<QListWidget*>(w)) {
    QStringList now;
    for (int i = 0; i < l->count(); ++i) now << l->item(i)->text();
    if (now != s.items) {
      l->clear();
      l->addItems(s.items);
    }
    l->setCurrentRow(s.itemIndex);
  }
  syncing_ = false;
}

}  // namespace archives
