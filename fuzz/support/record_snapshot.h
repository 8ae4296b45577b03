#pragma once
#include <QList>
#include <QObject>
#include <QString>

#include "shell/control_record.h"

namespace fuzzsupport {

// A control record as it stood when the snapshot was taken: the state of every control and
// the sizes, cells, widths and current row of every grid. Restore puts back what changed
// since (the record's and the grids' change signals tell which controls and grids), so that
// what an input left in the record is released within it (a record made anew would cost its
// whole construction per input) and the next input does not start on it. Lives as long as
// the record.
class RecordSnapshot {
 public:
  explicit RecordSnapshot(shell::ControlRecord& rec) : rec_(rec) {
    for (int id = 0; id < rec.Names().size(); ++id) states_ << rec.State(id);
    changedControl_.resize(states_.size());
    changedControls_.reserve(states_.size());
    QObject::connect(&rec, &shell::ControlRecord::Changed, &rec, [this](int id) {
      if (id < 0 || id >= changedControl_.size() || changedControl_[id]) return;
      changedControl_[id] = true;
      changedControls_ << id;
    });
    for (const QString& name : rec.GridNames()) {
      shell::GridModel& g = rec.Grid(name);
      Grid saved{&g, g.ColCount(), g.RowCount(), g.Row(), g.DefaultColWidth(), {}, {}, false};
      for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) saved.cells << g.Cell(c, r);
      for (int c = 0; c < g.ColCount(); ++c) saved.widths << g.ColWidth(c);
      grids_ << saved;
    }
    for (qsizetype i = 0; i < grids_.size(); ++i) {
      shell::GridModel* g = grids_[i].model;
      const auto changed = [this, i] { grids_[i].changed = true; };
      QObject::connect(g, &QAbstractItemModel::dataChanged, g, changed);
      QObject::connect(g, &QAbstractItemModel::modelReset, g, changed);
      QObject::connect(g, &shell::GridModel::ColWidthChanged, g, changed);
      QObject::connect(g, &shell::GridModel::CurrentRowChanged, g, changed);
    }
  }
  RecordSnapshot(const RecordSnapshot&) = delete;
  RecordSnapshot& operator=(const RecordSnapshot&) = delete;

  void Restore() {
    for (int id : changedControls_) RestoreControl(id, states_[id]);
    for (Grid& saved : grids_) {
      shell::GridModel& g = *saved.model;
      // A default width set to what the columns already have changes no column.
      if (g.DefaultColWidth() != saved.defaultWidth) saved.changed = true;
      if (saved.changed) RestoreGrid(g, saved);
    }
    for (int id : changedControls_) changedControl_[id] = false;
    changedControls_.clear();
    for (Grid& saved : grids_) saved.changed = false;
  }

 private:
  struct Grid {
    shell::GridModel* model;
    int cols, rows, row, defaultWidth;
    QList<QString> cells;  // row-major
    QList<int> widths;
    bool changed;
  };

  // Each setter changes only what differs.
  void RestoreControl(int id, const shell::ControlState& was) {
    rec_.SetText(id, was.text);
    rec_.SetChecked(id, was.checked);
    rec_.SetItems(id, was.items);
    rec_.SetItemIndex(id, was.itemIndex);
    rec_.SetValue(id, was.value);
    rec_.SetVisible(id, was.visible);
    rec_.SetEnabled(id, was.enabled);
    rec_.SetReadOnly(id, was.readOnly);
    rec_.SetCaption(id, was.caption);
    rec_.SetColour(id, was.colour);
    rec_.SetHint(id, was.hint);
  }

  static void RestoreGrid(shell::GridModel& g, const Grid& saved) {
    g.SetColCount(saved.cols);
    g.SetRowCount(saved.rows);
    for (int r = 0; r < saved.rows; ++r)
      for (int c = 0; c < saved.cols; ++c) g.SetCell(c, r, saved.cells[qsizetype(r) * saved.cols + c]);
    if (g.DefaultColWidth() != saved.defaultWidth) g.SetDefaultColWidth(saved.defaultWidth);
    for (int c = 0; c < saved.cols; ++c) g.SetColWidth(c, saved.widths[c]);
    g.SetRow(saved.row);
  }

  shell::ControlRecord& rec_;
  QList<shell::ControlState> states_;
  QList<bool> changedControl_;
  QList<int> changedControls_;
  QList<Grid> grids_;
};

// Puts a snapshot back when it goes out of scope: made before an input's Round, it runs after
// the Round's end, when the actions the input deferred have run.
class RestoreAtEnd {
 public:
  explicit RestoreAtEnd(RecordSnapshot& snapshot) : snapshot_(snapshot) {}
  ~RestoreAtEnd() { snapshot_.Restore(); }
  RestoreAtEnd(const RestoreAtEnd&) = delete;
  RestoreAtEnd& operator=(const RestoreAtEnd&) = delete;

 private:
  RecordSnapshot& snapshot_;
};

}  // namespace fuzzsupport
