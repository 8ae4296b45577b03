#pragma once
#include <QTableView>
#include <functional>

class QDialog;
class QMenu;
class QMenuBar;
class QVBoxLayout;

namespace shell {
class ControlRecord;
class GridModel;
class RecordBinder;
}

namespace devices {

// The frame of a calibration window: named and titled after its record's window control,
// a column layout and a menu bar whose items are bound to the record.
struct CalWindowFrame {
  shell::RecordBinder* bind;
  QVBoxLayout* layout;
  QMenuBar* menu;
  QWidget* owner;
  // An item of the bar (into null) or of a sub-menu, running `run` when chosen.
  void Item(QMenu* into, int id, std::function<void()> run) const;
  QMenu* SubMenu(const shell::ControlRecord& rec, int id) const;
};
CalWindowFrame MakeCalWindow(QDialog& window, shell::ControlRecord& rec, int windowId, QSize size);

// A calibration grid: the record's grid model, row 0 shown as the head, named after it.
QTableView* MakeCalGrid(shell::GridModel& model, const QString& name, QWidget* parent);

}  // namespace devices
