#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace dbreports {

// The selection state of the group selection window, shared with the group chart and the
// group alarm report. The mode (0 group chart, 1 group report) is FormModes::ModeSelectBD.
struct SelectState {
  QDateTime SelBeg, SelEnd;  // the period
  QDateTime GrRowTime;       // cursor over the time slots; SelBeg after GetSelPeriod
  quint8 SelArcKind = 0;     // 0 hourly archive, 1 daily archive
  quint16 SelCorRow = 1;     // corrector row of the collection, from 1
  quint8 SelStep = 0;        // 1 parameter file, 2 archive, 3 next corrector, 4 done, 0 aborted
  quint8 SelClose = 0;       // "ОТМЕНА" asked the window to close
  quint8 SelAbort = 0;       // a parameter file was missing
  quint8 SelCollecting = 0;  // the collection tick runs (its re-entry guard)
  int GrCorCount = 0;        // correctors of the group
  int TrGrHeightGr = 150;    // height of the corrector panel pSelGr
  int TrGrHeightSlim = 150;  // height of the corrector totals panel pSlimArc
};

// What the group chart set-up window holds for the selection: the group name
// (ComboBox_NameGr), the texts of its four pickers and the chart kind (1 hourly, 2 daily).
struct GrChartSetup {
  QString NameGr;
  QString BegDate, EndDate;  // DateTimePicker_BegDate, DateTimePicker_EndDate
  QString BegTime, EndTime;  // DateTimePicker_BegTime, DateTimePicker_EndTime
  int ChartKind = 0;
};

// Filled by the group chart set-up window. Empty: a chart-mode selection has no group and no
// period.
struct GrChartSetupHooks {
  std::function<std::optional<GrChartSetup>()> ReadGrChartSetup;
};

}  // namespace dbreports
