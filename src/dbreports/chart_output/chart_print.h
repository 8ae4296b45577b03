#pragma once
#include <QRectF>
#include <functional>

class QPainter;

namespace shell {
class AppContext;
}

namespace dbreports {

// Paints the chart into a rectangle of the page.
using ChartPainter = std::function<void(QPainter&, const QRectF&)>;

// ПЕЧАТЬ of the chart window: the printer set-up (a confirmed choice of another printer
// replaces the remembered one; a cancelled one prints all the same on the printer selected),
// then one page in the report font: the chart in its rectangle, the legend header in black and
// one legend line per ticked item in its colour. Without an installed printer the person is
// told, the page goes to a PDF file and its path is shown. A job that cannot begin or end is
// reported with its printer or file and aborted.
void PrintGraph(shell::AppContext& ctx, const ChartPainter& drawChart);

}  // namespace dbreports
