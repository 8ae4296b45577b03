#pragma once
#include <QString>
#include <functional>

namespace reports {

// A file dialog of the report window: filter, initial folder, proposed name. The answer is
// the chosen path, empty when cancelled.
struct SaveAsk {
  QString filter;
  QString folder;
  QString proposed;
};

// Work of later steps that the report run and the report window start. An empty slot does
// nothing (a check answers "yes"), and a menu item whose slot is empty stays disabled.
struct ReportHooks {
  using Action = std::function<void()>;
  // The run: the read archives hold a record of the chosen period; the report footer; the
  // report totals cleared.
  std::function<bool()> PeriodHasData;
  Action PrRepFooter, ClearRepTotals;
  // Database reports: the preparation of a run in an output mode (true when the report file is
  // open and the kind has data), the group of the window resolved and a statistics column
  // chosen (both answer "no" while empty), the group selection window of a group report
  // (mode 1), the view of the database panel and of the period, the device list query, the
  // registry labels from the registry row in hand, the database tables closed when the window
  // closes, the tables of the database window shown.
  std::function<bool(quint8 mode)> PrepareBdReport;
  std::function<bool()> SetCurGrOfPrintKu, AnyStatItemOn;
  std::function<void(quint8 mode)> ShowSelectBD;
  Action SetPrintKuBdView;
  std::function<void(int kind)> SetRepPeriodView;
  Action SelCorListBD, ShowPrintKuCorRow, CloseAllBD, ShowCorTabsBD;
  // Windows of the menu: CSV export, statistics, the corrector and group charts.
  Action ShowCSV, ShowPutStat, OpenCorChartOfSel, ShowMakeGrafGr;
  // The report window's save dialog.
  std::function<QString(const SaveAsk&)> AskSaveFile;
};

}  // namespace reports
