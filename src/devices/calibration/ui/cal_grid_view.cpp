/*
 * Builds a table view on a grid model that the view does not own, so the model must outlive it;
 * the view itself starts no cell editing.
 */
#include "cal_grid_view.h"

#include <QHeaderView>

#include "shell/grid_model.h"

namespace devices {

QTableView* MakeCalGrid(shell::GridModel& model, const QString& name, const QString& caption, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName(caption);
  view->setModel(&model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

}  // namespace devices
