#include "control_record.h"

#include <QtGlobal>
#include <utility>

namespace shell {

Q_LOGGING_CATEGORY(lcControlRecord, "tavo.controls")

namespace {

// Addressing a control or grid the record lacks is a fault of the caller: said in every
// build, and stopped in a debug build.
void Unknown(const char* what, const QString& name) {
  qCWarning(lcControlRecord, "unknown %s \"%s\"", what, qPrintable(name));
  Q_ASSERT_X(false, "ControlRecord", qPrintable(QStringLiteral("unknown %1 \"%2\"").arg(what, name)));
}

// A kept text or list put back unless the field still shares it (the same data, size and
// place): an unchanged field costs no copy.
template <class T>
void PutBack(T& field, const T& kept) {
  if (field.isSharedWith(kept) && field.size() == kept.size() && field.constData() == kept.constData()) return;
  field = kept;
}

// The kept state put back field by field; the bindings name every field, so that a field added
// to the state cannot be left out.
void PutBack(ControlState& now, const ControlState& kept) {
  auto& [text, checked, itemIndex, items, value, visible, enabled, readOnly, caption, colour, hint] = now;
  const auto& [kText, kChecked, kItemIndex, kItems, kValue, kVisible, kEnabled, kReadOnly, kCaption, kColour, kHint] =
      kept;
  PutBack(text, kText);
  checked = kChecked;
  itemIndex = kItemIndex;
  PutBack(items, kItems);
  value = kValue;
  visible = kVisible;
  enabled = kEnabled;
  readOnly = kReadOnly;
  PutBack(caption, kCaption);
  colour = kColour;
  PutBack(hint, kHint);
}

}  // namespace

ControlRecord::ControlRecord(const QStringList& controlNames, const QStringList& gridNames, QObject* parent)
    : QObject(parent), names_(controlNames), states_(controlNames.size()), gridNames_(gridNames) {
  for (const QString& g : gridNames_) grids_.insert(g, std::make_shared<GridModel>());
}

int ControlRecord::Id(const QString& name) const {
  if (index_.isEmpty() && !names_.isEmpty()) {
    index_.reserve(names_.size());
    for (int i = 0; i < names_.size(); ++i) index_.insert(names_.at(i), i);
  }
  return index_.value(name, -1);
}

const ControlState& ControlRecord::State(const ControlKey& key) const {
  const int i = Resolve(key);
  if (i < 0) Unknown("control", key.name());
  static const ControlState none;
  return i >= 0 ? states_[i] : none;
}

template <class T>
void ControlRecord::Assign(const ControlKey& key, T ControlState::*field, const T& v) {
  const int id = Resolve(key);
  if (id < 0) return Unknown("control", key.name());
  if (states_.constData()[id].*field == v) return;  // id is in range: no check again
  states_[id].*field = v;
  if (saving_ && !touched_[id]) {
    touched_[id] = true;
    touchedIds_ << id;
  }
  emit Changed(id);
}

void ControlRecord::SetText(const ControlKey& k, const QString& v) { Assign(k, &ControlState::text, v); }
void ControlRecord::SetChecked(const ControlKey& k, bool v) { Assign(k, &ControlState::checked, v); }
void ControlRecord::SetItemIndex(const ControlKey& k, int v) { Assign(k, &ControlState::itemIndex, v); }
void ControlRecord::SetItems(const ControlKey& k, const QStringList& v) { Assign(k, &ControlState::items, v); }
void ControlRecord::SetValue(const ControlKey& k, double v) { Assign(k, &ControlState::value, v); }

void ControlRecord::StepValue(const ControlKey& k, double max) {
  const double next = Value(k) + 1;
  SetValue(k, next > max ? 0 : next);
}
void ControlRecord::SetVisible(const ControlKey& k, bool v) { Assign(k, &ControlState::visible, v); }
void ControlRecord::SetEnabled(const ControlKey& k, bool v) { Assign(k, &ControlState::enabled, v); }
void ControlRecord::SetReadOnly(const ControlKey& k, bool v) { Assign(k, &ControlState::readOnly, v); }
void ControlRecord::SetCaption(const ControlKey& k, const QString& v) { Assign(k, &ControlState::caption, v); }
void ControlRecord::SetColour(const ControlKey& k, ColourRole v) { Assign(k, &ControlState::colour, v); }
void ControlRecord::SetHint(const ControlKey& k, const QString& v) { Assign(k, &ControlState::hint, v); }

QString ControlRecord::ItemText(const ControlKey& key) const {
  const ControlState& s = State(key);
  return s.itemIndex >= 0 && s.itemIndex < s.items.size() ? s.items[s.itemIndex] : QString();
}

void ControlRecord::Save() {
  saving_ = true;
  saved_ = states_;
  touched_ = QList<bool>(states_.size(), false);
  touchedIds_.clear();
  touchedGrids_.clear();
  for (const auto& g : std::as_const(grids_)) g->Save(&touchedGrids_);
}

void ControlRecord::Restore() {
  if (!saving_) return;
  // By index: what a view changes while told of a change back is put back too.
  for (qsizetype i = 0; i < touchedIds_.size(); ++i) {
    const int id = touchedIds_.at(i);
    PutBack(states_[id], saved_.at(id));
    touched_[id] = false;
    emit Changed(id);
  }
  touchedIds_.clear();
  for (qsizetype i = 0; i < touchedGrids_.size(); ++i) touchedGrids_.at(i)->Restore();
  touchedGrids_.clear();
}

GridModel& ControlRecord::Grid(const QString& name) {
  auto it = grids_.find(name);
  if (it == grids_.end()) {
    Unknown("grid", name);
    it = grids_.insert(name, std::make_shared<GridModel>());
  }
  return **it;
}

const GridModel& ControlRecord::Grid(const QString& name) const {
  const auto it = grids_.constFind(name);
  if (it != grids_.constEnd()) return **it;
  Unknown("grid", name);
  static const GridModel none;
  return none;
}

}  // namespace shell
