#pragma once
#include <QObject>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "graph_period_file.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// What the corrector chart set-up window TfMakeGrafMK shows and the chart reads while it
// builds: the period pickers, the archive choice and the parameter list with its ticks.
// Changed asks the window to show it again.
class MakeGrafMKRecord : public QObject {
  Q_OBJECT
 public:
  GraphPeriod period{QDate::currentDate(), QTime(0, 0), QDate::currentDate(), QTime(23, 0)};
  QStringList items;          // CheckListBox_Par
  std::vector<bool> ticked;   // one per item
  void Show() { emit Changed(); }

 signals:
  void Changed();
};

// Slots of the chart windows for what the group charts, printing and snapshots add later, and
// for the set-up window the chart closes. An empty slot does nothing.
struct ChartHooks {
  // The ticks of the group set-up window's parameter list.
  std::function<std::vector<bool>()> GroupParTicks;
  // The group chart from the group selection window's rows, and that window closed.
  std::function<void()> BuildGroupGraf;
  std::function<void()> CloseSelectBD;
  // The JPEG quality of the snapshots; ChartJpegQuality stays as it is without it.
  std::function<void()> LoadJpegQuality;
  // ПЕЧАТЬ and ФАЙЛ of the chart window; ФАЙЛ stays disabled while its slot is empty.
  std::function<void()> printGraph;
  std::function<void()> FileGraf;
  // МАСШТАБ of a group chart.
  std::function<void()> CaliberGroupGraf;
  // The corrector set-up window closed (no data for its chart).
  std::function<void()> CloseMakeGrafMK;
};

// FillParListMK: the items of the chart kind, unticked; none for kind 6.
void FillParListMK(shell::AppContext& ctx);
// AnyParCheckedMK: an item of the list is ticked.
bool AnyParCheckedMK(shell::AppContext& ctx);
// The ticks of the list the chart draws: the group set-up's when ChartSource is 1.
std::vector<bool> ChartTicks(shell::AppContext& ctx);

// Просмотр: "Не выбран график!" when the kind is not 6 and nothing is ticked (false); else
// the colours loaded (false after a list-index error) and ChartStop cleared, true: the caller
// then opens the chart (ShowGraf) from its start timer.
bool StartChartMK(shell::AppContext& ctx);

// The period of the set-up window as the texts of the chart query: "dd.MM.yyyy", for kinds
// other than 2 and 3 followed by a blank and "HH:mm".
std::pair<QString, QString> GrafPeriod(shell::AppContext& ctx, int chartKind);

}  // namespace dbreports
