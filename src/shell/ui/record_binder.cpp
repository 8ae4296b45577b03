/*
 * Keeps widgets and the controls of a ControlRecord in step. Each Bind passes a refresh closure to
 * Add, which runs it and files it under the control's id; the record's Changed signal later runs
 * the closures of that id. In the other direction, widget signals call the record's setters. A
 * refresh that writes a value blocks the widget's signals, so showing the state is not taken for a
 * person's edit. The closures hold plain widget pointers, so a bound widget must still exist
 * whenever its control is refreshed.
 */
#include "record_binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "accessible_names.h"
#include "shell/control_record.h"

namespace shell {
namespace {

// Puts the record's items into a list-like widget when they differ from those it shows.
template <typename Widget, typename ItemText>
void ShowItems(Widget* w, const QStringList& items, ItemText itemText) {
  // Rebuilding only on a difference keeps the scroll position and the current item when some other
  // part of the state changed. The order of the items counts as a difference.
  QStringList shown;
  for (int i = 0; i < w->count(); ++i) shown << itemText(i);
  if (shown != items) {
    w->clear();
    w->addItems(items);
  }
}

void ShowCommon(QWidget* w, const ControlState& s) {
  w->setVisible(s.visible);
  w->setEnabled(s.enabled);
  if (!s.hint.isEmpty()) w->setToolTip(CaptionText(s.hint));  // windows may set their own
}

// The label names the widget for screen readers; without one the widget's own caption does.
void Name(QWidget* w, QLabel* label, const ControlState& s) {
  if (label) {
    label->setBuddy(w);
    w->setAccessibleName(SpokenCaption(label->text()));
  } else if (!s.caption.isEmpty()) {
    w->setAccessibleName(SpokenCaption(s.caption));
  }
}

}  // namespace

QString CaptionText(const QString& caption) {
  QString text = caption;
  // The pair must go first: "a\r\nb" becomes "a\nb", while replacing the single "\r" first would
  // give two line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace('\r', '\n');
  return text;
}

RecordBinder::RecordBinder(ControlRecord& record, QObject* parent) : QObject(parent), record_(record) {
  connect(&record_, &ControlRecord::Changed, this, [this](int id) {
    // value() returns a copy, empty for an id with no bound widget, so the loop is not disturbed
    // if a refresh binds something more.
    for (const auto& refresh : refresh_.value(id)) refresh();
  });
}

void RecordBinder::Add(int id, std::function<void()> refresh) {
  // Called before the move, which leaves the function unusable. The widget thus shows the record's
  // state at once, before Bind connects the signals that write back.
  refresh();
  // One id may have several refreshes; they run in the order of binding.
  refresh_[id] << std::move(refresh);
}

void RecordBinder::RefreshAll() {
  // Ids come in the hash's arbitrary order, so a refresh must not rely on another control having
  // been refreshed before it.
  for (const auto& list : std::as_const(refresh_))
    for (const auto& refresh : list) refresh();
}

void RecordBinder::Bind(QAbstractButton* button, int id, std::function<void()> clicked) {
  button->setObjectName(record_.Name(id));
  Add(id, [this, button, id] {
    const ControlState& s = record_.State(id);
    // Without the blocker setChecked would emit toggled and run `clicked` as if a person had
    // pressed the button.
    const QSignalBlocker block(button);
    button->setText(CaptionText(s.caption));
    button->setAccessibleName(SpokenCaption(s.caption));
    button->setChecked(s.checked);
    ShowCommon(button, s);
  });
  // The state comes from toggled, so a screen reader's toggle works like a click; a radio
  // button's handler runs when it becomes the chosen one. A button that is not checkable has
  // only its click.
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  // Choosing another radio button of a group gives two signals: off for the old one, on for the
  // new. Both reach the record, but only the second runs a handler. A check box runs its handler
  // both ways, after the record is set.
  connect(button, &QAbstractButton::toggled, this, [this, id, clicked, radio](bool on) {
    record_.SetChecked(id, on);
    if (clicked && (on || !radio)) clicked();
  });
  connect(button, &QAbstractButton::clicked, this, [button, clicked](bool) {
    if (!button->isCheckable() && clicked) clicked();
  });
}

void RecordBinder::Bind(QComboBox* combo, int id, QLabel* label, ComboChoice choice) {
  combo->setObjectName(record_.Name(id));
  Add(id, [this, combo, id, label, choice] {
    const ControlState& s = record_.State(id);
    const QSignalBlocker block(combo);
    ShowItems(combo, s.items, [combo](int i) { return combo->itemText(i); });
    // A text that is not among the items gives index -1, so a fixed list shows no choice while the
    // record keeps its text. An editable combo is written only on a difference, which leaves the
    // cursor alone during typing.
    if (choice == ComboChoice::Index) combo->setCurrentIndex(s.itemIndex);
    else if (!combo->isEditable()) combo->setCurrentIndex(combo->findText(s.text));
    else if (combo->currentText() != s.text) combo->setEditText(s.text);
    ShowCommon(combo, s);
    Name(combo, label, s);
  });
  if (choice == ComboChoice::Index) {
    // The index goes in as it is, including -1 when the combo has no current item.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, id](int index) { record_.SetItemIndex(id, index); });
    return;
  }
  // Activation too: a window's own handler of the activation finds the record already set.
  auto take = [this, id](const QString& text) { record_.SetText(id, text); };
  connect(combo, &QComboBox::textActivated, this, take);
  connect(combo, &QComboBox::currentTextChanged, this, take);
  if (combo->isEditable()) connect(combo, &QComboBox::editTextChanged, this, take);
}

void RecordBinder::Bind(QListWidget* list, int id) {
  list->setObjectName(record_.Name(id));
  Add(id, [this, list, id] {
    const ControlState& s = record_.State(id);
    const QSignalBlocker block(list);
    ShowItems(list, s.items, [list](int i) { return list->item(i)->text(); });
    // A row of -1 leaves the list without a current item.
    list->setCurrentRow(s.itemIndex);
    ShowCommon(list, s);
    Name(list, nullptr, s);
  });
  connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) { record_.SetItemIndex(id, row); });
}

void RecordBinder::Bind(QLineEdit* edit, int id, QLabel* label) {
  edit->setObjectName(record_.Name(id));
  Add(id, [this, edit, id, label] {
    const ControlState& s = record_.State(id);
    // While a person types, the record already equals the field; calling setText anyway would move
    // the cursor to the end.
    if (edit->text() != s.text) {
      const QSignalBlocker block(edit);
      edit->setText(s.text);
    }
    edit->setReadOnly(s.readOnly);
    ShowCommon(edit, s);
    Name(edit, label, s);
  });
  // Typing emits textEdited before textChanged: the record takes the text at the first, so a
  // window's own handler of the typing finds it there; a screen reader's text comes only with
  // textChanged.
  auto take = [this, id](const QString& text) { record_.SetText(id, text); };
  connect(edit, &QLineEdit::textEdited, this, take);
  connect(edit, &QLineEdit::textChanged, this, take);
}

void RecordBinder::Bind(QSpinBox* spin, int id, QLabel* label) {
  spin->setObjectName(record_.Name(id));
  Add(id, [this, spin, id, label] {
    const ControlState& s = record_.State(id);
    const QSignalBlocker block(spin);
    bool ok = false;
    // Text that is not a whole number, empty text included, leaves the spin box as it was. A
    // number outside the spin box's range is clamped on display, and with signals blocked the
    // record keeps its own text.
    const int v = s.text.trimmed().toInt(&ok);
    if (ok && spin->value() != v) spin->setValue(v);
    ShowCommon(spin, s);
    Name(spin, label, s);
  });
  connect(spin, &QSpinBox::valueChanged, this, [this, id](int v) { record_.SetText(id, QString::number(v)); });
}

void RecordBinder::Bind(QLabel* label, int id, int describedBy) {
  label->setObjectName(record_.Name(id));
  Add(id, [this, label, id, describedBy] {
    const ControlState& s = record_.State(id);
    label->setText(CaptionText(s.caption));
    if (describedBy < 0) label->setAccessibleName(SpokenCaption(s.caption));
    // The buddy is looked up on each refresh, so one set after binding gets its name at the next
    // refresh.
    if (QWidget* named = label->buddy()) NameAfterCaption(named, s.caption);
    ShowCommon(label, s);
  });
  // Filed under the describing control's id, so a change of that caption renews the description
  // even when the label's own control stays the same. Id 0 counts as a describing control; only
  // negative values mean none.
  if (describedBy >= 0) Add(describedBy, [this, label, describedBy] { ShowsValue(label, record_.Caption(describedBy)); });
}

void RecordBinder::BindValue(QLabel* label, int id) {
  label->setObjectName(record_.Name(id));
  Add(id, [this, label, id] {
    const ControlState& s = record_.State(id);
    // With an empty text the caption is itself the shown value, so it is not given again as the
    // description.
    ShowsValue(label, s.text.isEmpty() ? QString() : s.caption);
    label->setText(s.text.isEmpty() ? CaptionText(s.caption) : s.text);
    ShowCommon(label, s);
  });
}

void RecordBinder::Bind(QGroupBox* group, int id) {
  group->setObjectName(record_.Name(id));
  Add(id, [this, group, id] {
    const ControlState& s = record_.State(id);
    group->setTitle(CaptionText(s.caption));
    group->setAccessibleName(SpokenCaption(s.caption));
    ShowCommon(group, s);
  });
}

void RecordBinder::BindVisible(QWidget* widget, int id) {
  widget->setObjectName(record_.Name(id));
  Add(id, [this, widget, id] { ShowCommon(widget, record_.State(id)); });
}

void RecordBinder::BindWindow(QWidget* window, int id) {
  window->setObjectName(record_.Name(id));
  Add(id, [this, window, id] {
    const ControlState& s = record_.State(id);
    if (!s.caption.isEmpty()) {
      window->setWindowTitle(s.caption);
      window->setAccessibleName(SpokenCaption(s.caption));
    }
    // ShowCommon is not used here because its setVisible would open or close the window from a
    // refresh.
    window->setEnabled(s.enabled);
    if (!s.hint.isEmpty()) window->setToolTip(CaptionText(s.hint));
  });
}

// Works one way only: no signal is connected, so triggering the action leaves the record alone and
// its handler must be connected elsewhere.
void RecordBinder::Bind(QAction* action, int id) {
  action->setObjectName(record_.Name(id));
  Add(id, [this, action, id] {
    const ControlState& s = record_.State(id);
    action->setText(CaptionText(s.caption));
    action->setVisible(s.visible);
    action->setEnabled(s.enabled);
  });
}

}  // namespace shell
