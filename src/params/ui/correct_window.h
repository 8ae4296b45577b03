#pragma once
#include <QHash>
#include <QList>
#include <QMainWindow>

class QGridLayout;
class QTabWidget;
class QTableView;
class QToolBar;

namespace shell {
class AppContext;
class GridModel;
}

namespace params {

class CorrectRecord;

// The parameters window TCorrect: a view of the corrector record. Every control is created
// with its record name as objectName and its caption as accessible name, and bound both
// ways; menu commands, buttons and the closing go to the core.
class TCorrect : public QMainWindow {
  Q_OBJECT
 public:
  explicit TCorrect(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTabWidget* TabbedNotebook1 = nullptr;
  QTabWidget* TabbedNotebook2 = nullptr;
  QToolBar* ToolBar1 = nullptr;

  // The widgets bound to a control (the control first, then its label when it has one).
  QList<QWidget*> WidgetsOf(const QString& control) const;

 signals:
  // The window has closed (the program ends with it).
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Key-down and key-up of the parameter controls go to the editing core.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Field;
  QWidget* BuildTop();
  QWidget* BuildPage(std::initializer_list<Field> fields, int rows = 5);  // rows per column
  QWidget* BuildArchives();
  QWidget* BuildTelemetry();  // the notebook TabN_TM of the telemetry modules
  QWidget* MakeControl(const QString& name, QWidget* parent);
  QWidget* MakeGrid(const QString& name, QWidget* parent);
  QTableView* MakeGridView(shell::GridModel& model, const QString& name, QWidget* parent);
  void AddField(QGridLayout* grid, int row, int col, const Field& f, QWidget* parent);
  void BuildMenu();
  void BuildToolBar();
  void Bind(const QString& name, QWidget* widget, QWidget* label = nullptr);
  void Show(int id);

  shell::AppContext& ctx_;
  CorrectRecord& rec_;
  QHash<int, QList<QWidget*>> widgets_;
  QHash<int, QList<QObject*>> actions_;
  QHash<int, int> labelOf_;  // control -> the label control beside it
  QHash<int, int> fieldOf_;  // and back
  bool closing_ = false;
};

// Fills the main-window and shell slots through which the window is opened and labelled.
void RegisterCorrectWindow(shell::AppContext& ctx);

}  // namespace params
