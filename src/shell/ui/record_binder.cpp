#include "record_binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "accessible_names.h"
#include "shell/control_record.h"

namespace shell {
namespace {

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
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace('\r', '\n');
  return text;
}

RecordBinder::RecordBinder(ControlRecord& record, QObject* parent) : QObject(parent), record_(record) {
  connect(&record_, &ControlRecord::Changed, this, [this](int id) {
    for (const auto& refresh : refresh_.value(id)) refresh();
  });
}

void RecordBinder::Add(int id, std::function<void()> refresh) {
  refresh();
  refresh_[id] << std::move(refresh);
}

void RecordBinder::RefreshAll() {
  for (const auto& list : std::as_const(refresh_))
    for (const auto& refresh : list) refresh();
}

void RecordBinder::Bind(QAbstractButton* button, int id, std::function<void()> clicked) {
  button->setObjectName(record_.Name(id));
  Add(id, [this, button, id] {
    const ControlState& s = record_.State(id);
    const QSignalBlocker block(button);
    button->setText(CaptionText(s.caption));
    button->setAccessibleName(SpokenCaption(s.caption));
    button->setChecked(s.checked);
    ShowCommon(button, s);
  });
  connect(button, &QAbstractButton::clicked, this, [this, button, id, clicked](bool) {
    record_.SetChecked(id, button->isChecked());
    if (clicked) clicked();
  });
}

void RecordBinder::Bind(QComboBox* combo, int id, QLabel* label) {
  combo->setObjectName(record_.Name(id));
  Add(id, [this, combo, id, label] {
    const ControlState& s = record_.State(id);
    const QSignalBlocker block(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != s.items) {
      combo->clear();
      combo->addItems(s.items);
    }
    const int index = combo->findText(s.text);
    if (!combo->isEditable()) combo->setCurrentIndex(index);
    else if (combo->currentText() != s.text) combo->setEditText(s.text);
    ShowCommon(combo, s);
    Name(combo, label, s);
  });
  auto take = [this, id](const QString& text) { record_.SetText(id, text); };
  connect(combo, &QComboBox::textActivated, this, take);
  if (combo->isEditable()) connect(combo, &QComboBox::editTextChanged, this, take);
}

void RecordBinder::Bind(QLineEdit* edit, int id, QLabel* label) {
  edit->setObjectName(record_.Name(id));
  Add(id, [this, edit, id, label] {
    const ControlState& s = record_.State(id);
    if (edit->text() != s.text) edit->setText(s.text);
    edit->setReadOnly(s.readOnly);
    ShowCommon(edit, s);
    Name(edit, label, s);
  });
  connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) { record_.SetText(id, text); });
}

void RecordBinder::Bind(QSpinBox* spin, int id, QLabel* label) {
  spin->setObjectName(record_.Name(id));
  Add(id, [this, spin, id, label] {
    const ControlState& s = record_.State(id);
    const QSignalBlocker block(spin);
    bool ok = false;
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
    if (QWidget* named = label->buddy()) NameAfterCaption(named, s.caption);
    ShowCommon(label, s);
  });
  if (describedBy >= 0) Add(describedBy, [this, label, describedBy] { ShowsValue(label, record_.Caption(describedBy)); });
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
