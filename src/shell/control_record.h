#pragma once
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "grid_model.h"

namespace shell {

// Warnings of a record addressed by a name it does not hold ("tavo.controls").
Q_DECLARE_LOGGING_CATEGORY(lcControlRecord)

// Colour roles a control can show; windows map them to palette colours.
enum class ColourRole { Normal, Highlight, Warning, Error, Ok, Inactive };

// The state of one control of a long-lived window.
struct ControlState {
  QString text;
  bool checked = false;
  int itemIndex = -1;
  QStringList items;
  double value = 0;
  bool visible = true;
  bool enabled = true;
  bool readOnly = false;
  QString caption;
  ColourRole colour = ColourRole::Normal;
  QString hint;  // the tool tip
};

// A control addressed by its name ("LabeledEdit29") or by a typed id of the record.
class ControlKey {
 public:
  ControlKey(int id) : id_(id) {}  // NOLINT: both forms are meant to convert
  ControlKey(const QString& name) : name_(name) {}  // NOLINT
  ControlKey(const char* name) : name_(QString::fromLatin1(name)) {}  // NOLINT
  int id() const { return id_; }
  const QString& name() const {
    static const QString none;
    return name_ ? *name_ : none;
  }

 private:
  int id_ = -1;
  std::optional<QString> name_;  // none for a key by id, which then costs no text
};

// The record behind a window: one state per control name, one grid model per grid name.
// Windows bind their widgets to it both ways through Changed.
class ControlRecord : public QObject {
  Q_OBJECT
 public:
  explicit ControlRecord(const QStringList& controlNames, const QStringList& gridNames = {},
                         QObject* parent = nullptr);

  int Id(const QString& name) const;
  QString Name(int id) const { return id >= 0 && id < names_.size() ? names_[id] : QString(); }
  const QStringList& Names() const { return names_; }
  bool Has(const ControlKey& key) const { return Resolve(key) >= 0; }

  const ControlState& State(const ControlKey& key) const;
  QString Text(const ControlKey& key) const { return State(key).text; }
  bool Checked(const ControlKey& key) const { return State(key).checked; }
  int ItemIndex(const ControlKey& key) const { return State(key).itemIndex; }
  QStringList Items(const ControlKey& key) const { return State(key).items; }
  double Value(const ControlKey& key) const { return State(key).value; }
  bool Visible(const ControlKey& key) const { return State(key).visible; }
  bool Enabled(const ControlKey& key) const { return State(key).enabled; }
  bool ReadOnly(const ControlKey& key) const { return State(key).readOnly; }
  QString Caption(const ControlKey& key) const { return State(key).caption; }
  ColourRole Colour(const ControlKey& key) const { return State(key).colour; }
  QString Hint(const ControlKey& key) const { return State(key).hint; }

  void SetText(const ControlKey& key, const QString& v);
  void SetChecked(const ControlKey& key, bool v);
  void SetItemIndex(const ControlKey& key, int v);
  void SetItems(const ControlKey& key, const QStringList& v);
  void SetValue(const ControlKey& key, double v);
  // One step of a progress bar's value, from 0 again past max.
  void StepValue(const ControlKey& key, double max);
  void SetVisible(const ControlKey& key, bool v);
  void SetEnabled(const ControlKey& key, bool v);
  void SetReadOnly(const ControlKey& key, bool v);
  void SetCaption(const ControlKey& key, const QString& v);
  void SetColour(const ControlKey& key, ColourRole v);
  void SetHint(const ControlKey& key, const QString& v);
  // The selected item's text of a combo box, empty without a selection.
  QString ItemText(const ControlKey& key) const;

  // Keeps every control's and grid's state as it is now; Restore puts back what changed
  // since, and each control put back says it changed.
  void Save();
  void Restore();

  GridModel& Grid(const QString& name);
  const GridModel& Grid(const QString& name) const;
  QStringList GridNames() const { return gridNames_; }

 signals:
  void Changed(int id);

 private:
  int Resolve(const ControlKey& key) const {
    if (key.id() >= 0) return key.id() < states_.size() ? key.id() : -1;
    return Id(key.name());
  }
  template <class T>
  void Assign(const ControlKey& key, T ControlState::*field, const T& v);

  QStringList names_;
  mutable QHash<QString, int> index_;  // made at the first look-up by name
  QList<ControlState> states_;
  QStringList gridNames_;
  QHash<QString, std::shared_ptr<GridModel>> grids_;
  bool saving_ = false;             // Save was called
  QList<ControlState> saved_;
  QList<bool> touched_;             // per control: changed since Save or Restore
  QList<int> touchedIds_;
  QList<GridModel*> touchedGrids_;  // the grids changed since Save or Restore
};

}  // namespace shell
