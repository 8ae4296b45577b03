#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "shell/app_context.h"
#include "shell/control_record.h"
#include "shell/grid_model.h"

namespace fuzzsupport {

// The state an object of the context had before the first input, put back at the end of every
// input, so that each input starts where the first one did and what it made is released
// within it. The kept copies share their texts with the object, so putting them back frees
// what the input made and allocates nothing.

// A plain state object (a struct of values).
template <class T>
class StartPart {
 public:
  explicit StartPart(shell::AppContext& ctx) : part_(ctx.Part<T>()), start_(part_) {}
  void Restore() { part_ = start_; }

 private:
  T& part_;
  const T start_;
};

// A control record: the controls it reports changed (Changed), the grids that report a
// change (size, cells, widths, current row) and, where the record has it, each grid's
// visibility.
template <class Record>
class StartRecord {
 public:
  explicit StartRecord(shell::AppContext& ctx) : rec_(ctx.Part<Record>()) {
    const int n = int(rec_.Names().size());
    for (int id = 0; id < n; ++id) controls_.push_back(rec_.State(id));
    changed_.reserve(size_t(n));
    seen_.assign(size_t(n), false);
    QObject::connect(&rec_, &shell::ControlRecord::Changed, &rec_, [this](int id) {
      if (restoring_ || id < 0 || id >= int(seen_.size()) || seen_[size_t(id)]) return;
      seen_[size_t(id)] = true;
      changed_.push_back(id);
    });
    for (const QString& name : rec_.GridNames()) {
      shell::GridModel& g = rec_.Grid(name);
      Grid kept{name, &g, g.ColCount(), g.RowCount(), g.Row(), g.DefaultColWidth(), {}, {}, true};
      for (int r = 0; r < kept.rows; ++r)
        for (int c = 0; c < kept.cols; ++c) kept.cells.append(g.Cell(c, r));
      for (int c = 0; c < kept.cols; ++c) kept.widths.append(g.ColWidth(c));
      if constexpr (kHidesGrids) kept.visible = rec_.GridVisible(name);
      grids_.push_back(std::move(kept));
    }
    touched_.assign(grids_.size(), false);
    for (size_t i = 0; i < grids_.size(); ++i) {
      shell::GridModel* g = grids_[i].model;
      const auto touched = [this, i] {
        if (!restoring_) touched_[i] = true;
      };
      QObject::connect(g, &shell::GridModel::modelReset, g, touched);
      QObject::connect(g, &shell::GridModel::dataChanged, g, touched);
      QObject::connect(g, &shell::GridModel::ColWidthChanged, g, touched);
      QObject::connect(g, &shell::GridModel::CurrentRowChanged, g, touched);
    }
  }

  void Restore() {
    restoring_ = true;
    for (int id : changed_) {
      const shell::ControlState& s = controls_[size_t(id)];
      const shell::ControlState& now = rec_.State(id);
      Put(now.text, s.text, [&](const QString& v) { rec_.SetText(id, v); });
      if (now.checked != s.checked) rec_.SetChecked(id, s.checked);
      Put(now.items, s.items, [&](const QStringList& v) { rec_.SetItems(id, v); });
      if (now.itemIndex != s.itemIndex) rec_.SetItemIndex(id, s.itemIndex);
      if (now.value != s.value) rec_.SetValue(id, s.value);
      if (now.visible != s.visible) rec_.SetVisible(id, s.visible);
      if (now.enabled != s.enabled) rec_.SetEnabled(id, s.enabled);
      if (now.readOnly != s.readOnly) rec_.SetReadOnly(id, s.readOnly);
      Put(now.caption, s.caption, [&](const QString& v) { rec_.SetCaption(id, v); });
      if (now.colour != s.colour) rec_.SetColour(id, s.colour);
      Put(now.hint, s.hint, [&](const QString& v) { rec_.SetHint(id, v); });
      seen_[size_t(id)] = false;
    }
    changed_.clear();
    for (size_t i = 0; i < grids_.size(); ++i) {
      const Grid& kept = grids_[i];
      if constexpr (kHidesGrids)
        if (rec_.GridVisible(kept.name) != kept.visible) rec_.SetGridVisible(kept.name, kept.visible);
      if (!touched_[i]) continue;
      touched_[i] = false;
      shell::GridModel& g = *kept.model;
      g.SetRowCount(kept.rows);
      g.SetColCount(kept.cols);
      if (g.DefaultColWidth() != kept.defaultWidth) g.SetDefaultColWidth(kept.defaultWidth);
      for (int r = 0; r < kept.rows; ++r)
        for (int c = 0; c < kept.cols; ++c)
          Put(g.Cell(c, r), kept.cells[qsizetype(r) * kept.cols + c], [&](const QString& v) { g.SetCell(c, r, v); });
      for (int c = 0; c < kept.cols; ++c) g.SetColWidth(c, kept.widths[c]);
      g.SetRow(kept.row);
    }
    restoring_ = false;
  }

 private:
  static constexpr bool kHidesGrids = requires(Record& r, const QString& name) {
    r.GridVisible(name);
    r.SetGridVisible(name, true);
  };

  // A setter skips a value equal to the one held, so a text equal to the kept one but made by
  // the input goes through another value first: the record then shares the kept text again.
  template <class V, class Set>
  static void Put(const V& now, const V& kept, Set set) {
    if (now.isSharedWith(kept)) return;
    if (now == kept) set(Other(kept));
    set(kept);
  }
  static QString Other(const QString&) { return QStringLiteral("\x01"); }
  static QStringList Other(const QStringList&) {
    static const QStringList other{QStringLiteral("\x01")};
    return other;
  }

  struct Grid {
    QString name;
    shell::GridModel* model;
    int cols, rows, row, defaultWidth;
    QList<QString> cells;
    QList<int> widths;
    bool visible;
  };

  Record& rec_;
  std::vector<shell::ControlState> controls_;
  std::vector<int> changed_;
  std::vector<bool> seen_;
  std::vector<Grid> grids_;
  std::vector<bool> touched_;
  bool restoring_ = false;
};

}  // namespace fuzzsupport
