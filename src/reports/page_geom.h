#pragma once
#include <QString>

namespace reports {

// The page geometry of the report printing, its font and the printer it was measured on.
struct PrnPageGeom {
  quint8 FontSize = 8;
  QString FontName = QStringLiteral("Courier New");
  quint8 LeftMargin = 5;   // blanks in front of every sheet line
  quint8 TopLines = 3;     // empty lines under the sheet header
  quint8 BottomLines = 3;  // a sheet ends with BottomLines + 2 empty lines
  qint32 LinesPerPage = 0;
  qint32 CharsPerLine = 0;
  qint32 SavedLines = 0;   // as measured and stored; 0 not measured
  qint32 SavedChars = 0;
  QString PrinterName;     // "--" after the stored printer was not found
  quint16 PageNo = 0;      // counters of the page split
  quint16 LineNo = 0;
  qint32 FirstPage = 0;    // sheet range to print
  qint32 LastPage = 0;
};

// The page set-up's own switch: 0 report totals from the daily and monthly archives, 1 computed
// from the hourly archive. Never stored; every start begins with 0.
struct PageSetupState {
  PrnPageGeom geom;
  quint8 RepTotalsByHour = 0;
  quint8 LangRep = 2;  // report language, the interface language
};

}  // namespace reports
