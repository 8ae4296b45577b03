#pragma once
#include <QDialog>

#include "shell/ui/form_opener.h"

class QProgressBar;
class QSplitter;
class QTableView;
class QTabWidget;

namespace shell {
class GridModel;
class RecordBinder;
}  // namespace shell

namespace dbreports {

// The group selection window TfSelectBD over SelectBDRecord: maximised, without the system
// menu, left only through "ОТМЕНА" or "ПРОДОЛЖИТЬ". Its start timer runs the preparation and
// its collection timer the whole collection in one tick.
class TfSelectBD : public QDialog {
  Q_OBJECT
 public:
  explicit TfSelectBD(shell::AppContext& ctx, QWidget* parent = nullptr);

  void reject() override;

 private:
  QWidget* BuildKeys();
  QTableView* GridView(shell::GridModel& grid, const QString& name, QWidget* parent);
  void FollowGauge();
  void KeepHeights();
  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QSplitter* panels_;
  QSplitter* sp_Spec;
  QProgressBar* stepGauge;
  QTabWidget* TN_SpecTab;
};

// TfSelectBD opened by name through the main window's form openers while this object lives.
class GroupWindows {
 public:
  GroupWindows(shell::AppContext& ctx, QWidget& owner);

 private:
  shell::FormOpenerScope scope_;
};

}  // namespace dbreports
