/*
 * Builds the common frame of the calibration windows and fills its menu bar. MakeCalWindow comes
 * first and returns plain pointers, which are valid only as long as the window; Item and SubMenu
 * then add entries and bind each to its control in the record.
 */
#include "cal_window_parts.h"

#include <QDialog>
#include <QHeaderView>
#include <QMenuBar>
#include <QVBoxLayout>

#include "shell/control_record.h"
#include "shell/grid_model.h"
#include "shell/ui/record_binder.h"

namespace devices {

CalWindowFrame MakeCalWindow(QDialog& window, shell::ControlRecord& rec, int windowId, QSize size) {
  window.setObjectName(rec.Name(windowId));
  window.setWindowTitle(rec.Caption(windowId));
  window.setAccessibleName(rec.Caption(windowId));
  window.resize(size);
  auto* layout = new QVBoxLayout(&window);
  auto* menu = new QMenuBar(&window);
  layout->setMenuBar(menu);
  return {new shell::RecordBinder(rec, &window), layout, menu, &window};
}

void CalWindowFrame::Item(QMenu* into, int id, std::function<void()> run) const {
  QAction* a = into ? into->addAction(QString()) : menu->addAction(QString());
  bind->Bind(a, id);
  // The window is the context object of the connection, so Qt drops it with the window and `run`
  // is not called after that.
  QObject::connect(a, &QAction::triggered, owner, std::move(run));
}

QMenu* CalWindowFrame::SubMenu(const shell::ControlRecord& rec, int id) const {
  QMenu* sub = menu->addMenu(rec.Caption(id));
  // A sub-menu is bound through its menu action, the entry that stands for it in the bar.
  bind->Bind(sub->menuAction(), id);
  return sub;
}

QTableView* MakeCalGrid(shell::GridModel& model, const QString& name, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setAccessibleName(name);
  view->setModel(&model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return view;
}

}  // namespace devices
