#pragma once
#include <QString>

class QWidget;

namespace shell {
class AppContext;
}

namespace dbreports {

class TfGraf;

// The chart window the output windows work on: the one `from` belongs to, else a shown one.
TfGraf* ChartWindowOf(QWidget* from);

// Timer_SaveJpg: Panel_Marks hidden now, and 250 ms later Panel_WinGraf itself as a JPEG at
// the chart quality into `target` (written whole or not at all; a failure is reported with its
// path); Panel_Marks then as it was.
void ScheduleChartJpg(shell::AppContext& ctx, TfGraf& graf, const QString& target);

// Panel_WinGraf as a JPEG of the quality into `target`; false when it could not be written.
bool WriteChartJpg(TfGraf& graf, const QString& target, int quality);

}  // namespace dbreports
