#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class QAbstractButton;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace shell {
class ControlRecord;

// Binds widgets to the controls of a record both ways: the widget shows the record's state
// whenever the record changes, and a person's edit goes into the record. Every bound widget
// gets the control name as objectName; captions come from the record, line breaks included.
class RecordBinder : public QObject {
  Q_OBJECT
 public:
  explicit RecordBinder(ControlRecord& record, QObject* parent = nullptr);

  // Check boxes and radio buttons: caption, checked, visible, enabled. clicked runs after a
  // person's click went into the record.
  void Bind(QAbstractButton* button, int id, std::function<void()> clicked = {});
  // Combo box: items, text, visible, enabled. The label, when given, names it.
  void Bind(QComboBox* combo, int id, QLabel* label = nullptr);
  void Bind(QLineEdit* edit, int id, QLabel* label = nullptr);
  // Spin edit over the record's text.
  void Bind(QSpinBox* spin, int id, QLabel* label = nullptr);
  // Labels and group boxes show the control's caption and visibility; a caption label is named
  // by it and names its buddy. A label whose caption is a value (a path, a number) is given the
  // control whose caption says what it shows (describedBy): screen readers read the value as its
  // name and that caption as its description.
  void Bind(QLabel* label, int id, int describedBy = -1);
  void Bind(QGroupBox* group, int id);
  // Only the visibility and the enabled state (panels).
  void BindVisible(QWidget* widget, int id);
  void Bind(QAction* action, int id);

  // Shows the record's state in every bound widget.
  void RefreshAll();

 private:
  void Add(int id, std::function<void()> refresh);
  ControlRecord& record_;
  QHash<int, QList<std::function<void()>>> refresh_;
};

// A caption with its line breaks ("\r") as the widget shows it.
QString CaptionText(const QString& caption);

}  // namespace shell
