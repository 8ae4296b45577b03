#pragma once
#include <QDialog>

class QTableView;

namespace shell {
class AppContext;
class GridModel;
class RecordBinder;
}  // namespace shell

namespace devices {

class DiagFlagsForm;
class TaskEExForm;
class ContrModForm;

// The flags and telemetry window: its tool bar, the flag and telemetry grids and the phone.
class TfDiagFlags : public QDialog {
  Q_OBJECT
 public:
  TfDiagFlags(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  DiagFlagsForm& form_;
  shell::RecordBinder* bind_;
};

// The task-archive window: the hour span, the read and old-file buttons, the bars and the grid.
class TfTaskEEx : public QDialog {
  Q_OBJECT
 public:
  TfTaskEEx(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  void ReadOld();
  TaskEExForm& form_;
  shell::RecordBinder* bind_;
};

// The modem monitor: the coloured log, the seconds and error count; F10 or Space close it.
class TfContrMod : public QDialog {
  Q_OBJECT
 public:
  TfContrMod(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  ContrModForm& form_;
  shell::RecordBinder* bind_;
};

// A grid view over a record's grid: no headers, the grid's column widths, named by the grid.
QTableView* MakeGridView(QWidget* parent, const QString& name, shell::GridModel& grid, int rowHeight);

}  // namespace devices
