/*
 * Prints the chart and its legend on one page, on a printer or, when none is installed, into a PDF
 * file. PrintGraph settles the target first, then measures the page in the report font, lays it
 * out and runs Begin, Picture, the legend and End on the printer port. The number of ticked items
 * decides both the layout and how many legend lines are printed.
 */
#include "chart_print.h"

#include <QDir>

#include "chart_output_texts.h"
#include "dbreports/charts/chart_plot.h"
#include "dbreports/charts/chart_setup.h"
#include "platform/printer_port.h"
#include "print_layout.h"
#include "reports/page_geom.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr quint32 kBlack = 0x000000;

int TickedCount(shell::AppContext& ctx) {
  int n = 0;
  for (bool t : ChartTicks(ctx)) n += t ? 1 : 0;
  return n;
}

// The printer set-up: a confirmed choice is selected and, when it is another printer, kept.
void SetUpPrinter(shell::AppContext& ctx, platform::PrinterAccess& access) {
  platform::PrinterPort& printer = *access.printer;
  const auto chosen = access.dialogs->AskPrinter(printer.PrinterNames(), printer.SelectedPrinter());
  reports::PrnPageGeom& g = ctx.Part<reports::PageSetupState>().geom;
  // A cancelled dialog gives an empty name here, which PrinterAfterSetup ignores because the
  // choice is not confirmed, so the remembered name stays.
  g.PrinterName = PrinterAfterSetup(g.PrinterName, chosen.value_or(QString()), chosen.has_value());
  if (chosen) printer.SelectPrinter(*chosen);
}

void PrintLegend(platform::PrinterPort& printer, const ChartPlot& plot, const ChartPrintLayout& page, int ticked) {
  const QList<polling::ColouredLine>& lines = plot.Legend.Lines();
  if (lines.isEmpty()) return;
  printer.TextAt(page.legendX, page.legendTop, lines.first().text, kBlack);
  for (int i = 1; i <= ticked && i < lines.size(); ++i)
    printer.TextAt(page.legendX, page.legendTop + i * page.step, lines[i].text, quint32(lines[i].colour));
}

}  // namespace

void PrintGraph(shell::AppContext& ctx, const ChartPainter& drawChart) {
  auto& access = ctx.Part<platform::PrinterAccess>();
  if (!access.printer || !access.dialogs) return;
  platform::PrinterPort& printer = *access.printer;
  QString pdfPath;
  if (printer.PrinterNames().isEmpty()) {
    ctx.ui().Message(ChartNoPrinterMessage(ctx), shell::UiPort::Icon::Warning);
    QDir().mkpath(ctx.Path(QStringLiteral("Graph")));
    pdfPath = access.dialogs->AskPdfPath(ctx.Path(QStringLiteral("Graph\\graph.pdf")));
    // Cancelling the PDF dialog ends the printing before a job is begun, so there is nothing to
    // abort.
    if (pdfPath.isEmpty()) return;
  } else {
    SetUpPrinter(ctx, access);
  }
  const reports::PrnPageGeom& g = ctx.Part<reports::PageSetupState>().geom;
  const int ticked = TickedCount(ctx);
  // Measured after the set-up, so that the page size belongs to the printer just selected, and
  // with the same font that Begin receives.
  const platform::PrinterMetrics m = printer.Measure(g.FontName, g.FontSize);
  const ChartPrintLayout page = LayoutChartPage(int(m.pageWidth), int(m.pageHeight), ticked);
  // An empty pdfPath means a real printer, here as in the call of Begin and in the closing
  // message.
  const QString target = pdfPath.isEmpty() ? printer.SelectedPrinter() : pdfPath;
  if (!printer.Begin(g.FontName, g.FontSize, pdfPath)) {
    printer.Abort();
    ctx.ui().Message(ChartPrintFailedMessage(ctx, target), shell::UiPort::Icon::Error);
    return;
  }
  // The corners are passed on as points because a QRect counts its last pixel: from 100 to 900 it
  // is 801 wide, while the QRectF built here is 800 wide.
  printer.Picture(QRectF(QPointF(page.chart.topLeft()), QPointF(page.chart.bottomRight())), drawChart);
  PrintLegend(printer, ctx.Part<ChartPlot>(), page, ticked);
  if (!printer.End()) {
    printer.Abort();
    ctx.ui().Message(ChartPrintFailedMessage(ctx, target), shell::UiPort::Icon::Error);
    return;
  }
  if (!pdfPath.isEmpty()) ctx.ui().Message(ChartPdfWrittenMessage(ctx, pdfPath), shell::UiPort::Icon::Info);
}

}  // namespace dbreports
