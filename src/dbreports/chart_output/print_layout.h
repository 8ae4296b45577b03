#pragma once
#include <QRect>
#include <QString>

namespace dbreports {

// 17 - 2n for n ticked parameters: the page height divided by it is the chart's top.
int PrintTopDivisor(int ticked);

// Where a printed chart page puts its parts, in printer pixels.
struct ChartPrintLayout {
  int step = 0;        // a legend line's height: the page height / 65, rounded
  int legendX = 0;     // left of every legend line
  int legendTop = 0;   // the legend header's line; parameter n (from 1) at legendTop + n * step
  QRect chart;         // left W/10, top H/d, right W - W/10, bottom H - H/10
};

// The page of a chart with `ticked` parameters. With a divisor of 1 or less (8 and more
// parameters) the chart starts below the legend, at (n + 4) steps.
ChartPrintLayout LayoutChartPage(int width, int height, int ticked);

// The printer name to remember after the set-up dialog: the chosen one when the dialog was
// confirmed and it differs from the remembered one with blanks removed.
QString PrinterAfterSetup(const QString& remembered, const QString& chosen, bool confirmed);

}  // namespace dbreports
