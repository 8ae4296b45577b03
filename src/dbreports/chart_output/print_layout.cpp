/*
 * Calculates where the chart and legend go on a printed page and which printer name to remember,
 * without calling a printer.
 */
#include "print_layout.h"

#include <cmath>

namespace dbreports {
namespace {

QString WithoutBlanks(QString s) { return s.remove(u' '); }

}  // namespace

int PrintTopDivisor(int ticked) { return 17 - 2 * ticked; }

ChartPrintLayout LayoutChartPage(int width, int height, int ticked) {
  ChartPrintLayout page;
  page.step = int(std::lround(height / 65.0));
  page.legendX = 3 * page.step;
  page.legendTop = 3 * page.step;
  const int divisor = PrintTopDivisor(ticked);
  // For a height of 6500 the step is 100: 3 ticks give the divisor 11 and a top of 590, while 8
  // ticks give the divisor 1 and a top of 12 steps, 1200.
  const int top = divisor > 1 ? height / divisor : (ticked + 4) * page.step;
  page.chart = QRect(QPoint(width / 10, top), QPoint(width - width / 10, height - height / 10));
  return page;
}

QString PrinterAfterSetup(const QString& remembered, const QString& chosen, bool confirmed) {
  if (confirmed && WithoutBlanks(chosen) != WithoutBlanks(remembered)) return chosen;
  return remembered;
}

}  // namespace dbreports
