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
class QListWidget;
class QSpinBox;
class QWidget;

namespace shell {
class ControlRecord;

// What a bound combo box keeps in the record as the choice: the item's text or its index.
enum class ComboChoice { Text, Index };

// Binds widgets to the controls of a record both ways: the widget shows the record's state
// whenever the record changes, and a person's edit goes into the record. Every bound widget
// gets the control name as objectName; captions come from the record, line breaks included.
class RecordBinder : public QObject {
  Q_OBJECT
 public:
  explicit RecordBinder(ControlRecord& record, QObject* parent = nullptr);

  // Check boxes and radio buttons: caption, checked, visible, enabled. The widget's state
  // change goes into the record, then `clicked` runs (for a radio button when it is chosen);
  // a button that cannot be checked runs `clicked` on its click.
  void Bind(QAbstractButton* button, int id, std::function<void()> clicked = {});
  // Combo box: items, the choice, visible, enabled. The label, when given, names it. The
  // current text or index goes into the record whenever it changes.
  void Bind(QComboBox* combo, int id, QLabel* label = nullptr, ComboChoice choice = ComboChoice::Text);
  // List over the record's items and item index; named by the control's caption when it has one.
  void Bind(QListWidget* list, int id);
  void Bind(QLineEdit* edit, int id, QLabel* label = nullptr);
  // Spin edit over the record's text.
  void Bind(QSpinBox* spin, int id, QLabel* label = nullptr);
  // Labels and group boxes show the control's caption and visibility; a caption label is named
  // by it and names its buddy. A label whose caption is a value (a path, a number) is given the
  // control whose caption says what it shows (describedBy): screen readers read the value as its
  // name and that caption as its description.
  void Bind(QLabel* label, int id, int describedBy = -1);
  // A label that shows the control's text, or its caption while the text is empty. Screen
  // readers read what it shows as its name, with the caption as description beside a text.
  void BindValue(QLabel* label, int id);
  void Bind(QGroupBox* group, int id);
  // Only the visibility and the enabled state (panels).
  void BindVisible(QWidget* widget, int id);
  // A window: its title and accessible name follow the control's caption while it has one;
  // its enabled state and hint follow the control, its visibility stays the window's own.
  void BindWindow(QWidget* window, int id);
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
