#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "dbreports/group/select_state.h"
#include "graph_period_file.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// The group parameters j = 1..6: working, standard, alarm working, alarm standard, working +
// alarm working, standard + alarm standard volume; columns j + 1 of the selection grid.
inline constexpr int kGroupPars = 6;

// What the group chart set-up window TfMakeGrafGr shows and the group chart reads: the group
// (ComboBox_NameGr), the period pickers and the ticks of its parameter list CheckListBox_Par.
class MakeGrafGrRecord : public QObject {
  Q_OBJECT
 public:
  QString NameGr;
  QStringList groups;  // the items of ComboBox_NameGr
  GraphPeriod period{QDate::currentDate(), QTime(0, 0), QDate::currentDate(), QTime(23, 0)};
  std::vector<bool> ticked = std::vector<bool>(kGroupPars, false);
  void Show() { emit Changed(); }

 signals:
  void Changed();
};

// The entries of the set-up window's parameter list, in order.
const QStringList& GroupParItems();
// The legend name of parameter 1..6; empty for any other number.
QString GroupParNames(int j);
// GroupParChecked: parameter 1..6 is ticked in the set-up window.
bool GroupParChecked(shell::AppContext& ctx, int j);
// AnyParCheckedGr: a parameter is ticked.
bool AnyParCheckedGr(shell::AppContext& ctx);

// The set-up window's start: nothing ticked and no group, colours loaded, a group chart of the daily archive, the period of
// Current\graph.000, and while the polling console lists groups their names as the items and
// as the name the console's selected group (origin 1) or the report window's group (origin
// 2); without groups the name stays empty. Changed is emitted.
void InitMakeGrafGr(shell::AppContext& ctx, int origin);
// Просмотр: "Не выбрана группа!" for an empty name, "Не выбран график!" without a tick (false);
// else the colours loaded and ChartStop cleared, true: the caller then opens the selection.
bool StartChartGr(shell::AppContext& ctx);
// What the group selection reads of the window: the group, the picker texts ("dd.MM.yyyy",
// "HH:mm") and the chart kind.
GrChartSetup ReadGrChartSetup(shell::AppContext& ctx);
// SaveGraphPeriodGr: the window's period as Current\graph.000.
bool SaveGraphPeriodGr(shell::AppContext& ctx);

}  // namespace dbreports
