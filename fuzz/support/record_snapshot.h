#pragma once
#include <QList>
#include <QString>

#include "shell/control_record.h"

namespace fuzzsupport {

// A control record as it stood when the snapshot was taken: the state of every control and
// the sizes, cells, widths and current row of every grid. Put back at the end of an input, it
// releases what the input left in the record (a record made anew would cost its whole
// construction per input) and keeps the next input from starting on it.
class RecordSnapshot {
 public:
  explicit RecordSnapshot(shell::ControlRecord& rec) : rec_(rec) {
    for (int id = 0; id < rec.Names().size(); ++id) states_ << rec.State(id);
    for (const QString& name : rec.GridNames()) {
      const shell::GridModel& g = rec.Grid(name);
      Grid saved{name, g.ColCount(), g.RowCount(), g.Row(), g.DefaultColWidth(), {}, {}};
      for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) saved.cells << g.Cell(c, r);
      for (int c = 0; c < g.ColCount(); ++c) saved.widths << g.ColWidth(c);
      grids_ << saved;
    }
  }
  RecordSnapshot(const RecordSnapshot&) = delete;
  RecordSnapshot& operator=(const RecordSnapshot&) = delete;

  void Restore() {
    for (int id = 0; id < states_.size(); ++id) RestoreControl(id, states_[id]);
    for (const Grid& saved : grids_) {
      shell::GridModel& g = rec_.Grid(saved.name);
      g.SetColCount(saved.cols);
      g.SetRowCount(saved.rows);
      for (int r = 0; r < saved.rows; ++r)
        for (int c = 0; c < saved.cols; ++c) g.SetCell(c, r, saved.cells[qsizetype(r) * saved.cols + c]);
      if (g.DefaultColWidth() != saved.defaultWidth) g.SetDefaultColWidth(saved.defaultWidth);
      for (int c = 0; c < saved.cols; ++c) g.SetColWidth(c, saved.widths[c]);
      g.SetRow(saved.row);
    }
  }

 private:
  struct Grid {
    QString name;
    int cols, rows, row, defaultWidth;
    QList<QString> cells;  // row-major
    QList<int> widths;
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

  shell::ControlRecord& rec_;
  QList<shell::ControlState> states_;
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
