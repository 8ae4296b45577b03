#pragma once
#include <QTableView>

namespace shell {
class GridModel;
}

namespace devices {

// A calibration grid: the record's grid model, row 0 shown as the head, named after it.
QTableView* MakeCalGrid(shell::GridModel& model, const QString& name, const QString& caption, QWidget* parent);

}  // namespace devices
