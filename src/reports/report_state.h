#pragma once
#include <QFile>
#include <QString>
#include <memory>

namespace reports {

// The state of one report run and of its sheets.
struct ReportState {
  quint8 RepOutMode = 0;     // 1 preview, 2 preview with page settings, 3 print
  QString RepDateBeg;        // "dd.MM.yyyy" as ParseDateText gives it
  QString RepDateEnd;
  QString RepMonthBeg;       // "MM.yyyy"
  quint8 RepStopFlag = 0;
  quint8 PrintHourRows = 0;  // 1: the hourly statistics print their hour rows (ShowWaitPr)
  quint8 RepCallerKind = 0;  // 0 parameters window, 1 corrector register selection, 2 database
                             // window, 3 group register selection, 4 polling console
  quint8 RepWriteFailed = 0; // a line of the run could not be written: the run gives no output
  quint8 BdReportFlag = 0;   // the run takes its data from the database
  quint8 ReportWindowOpen = 0;
  quint8 RepCsvOpen = 0;     // the CSV file of the run is open: no preview at the end
  QString RepTitleLine;      // the first line of RepDay
  quint16 RepPageTotal = 0;  // sheets found by the counting pass
  std::unique_ptr<QFile> PageTextFile;
};

}  // namespace reports
