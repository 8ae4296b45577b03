/*
 * Decides how many lines and characters fit on a report page for the printer in use.
 * FitPagePrinter checks for printers, tries the saved one and its stored counts, and otherwise
 * measures and saves anew. The functions share the geometry in PageSetupState.
 */
#include "printer_setup.h"

#include <cmath>

#include "page_geom.h"
#include "page_setup.h"
#include "platform/printer_port.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace reports {

// Height 3000 with blank height 48 gives 3000 / 50 = 60 lines. A divisor of zero or less leaves
// the count 0, which FitPagePrinter takes as a failure.
FittedGeom FitMetrics(double pageHeight, double pageWidth, double blankHeight, double avgCharWidth) {
  FittedGeom f;
  if (blankHeight + 2 > 0) f.lines = int(std::floor(pageHeight / (blankHeight + 2)));
  if (avgCharWidth > 0) f.chars = int(std::floor(pageWidth / avgCharWidth));
  return f;
}

// Dropping the saved counts forces a new measurement later; LinesPerPage and CharsPerLine stay.
bool CheckPrinters(shell::AppContext& ctx, NoPrinterNote note) {
  platform::PrinterPort* printer = ctx.Part<platform::PrinterAccess>().printer.get();
  if (printer && !printer->PrinterNames().isEmpty()) return true;
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  g.PrinterName.clear();
  g.SavedLines = 0;
  g.SavedChars = 0;
  if (note == NoPrinterNote::Say) ctx.ui().Message(NoPrinterMessage(ctx), shell::UiPort::Icon::Error);
  return false;
}

NoPrinterNote NoPrinterNoteOf(quint8 mode) { return mode == 3 ? NoPrinterNote::Say : NoPrinterNote::Quiet; }

bool SelectSavedPrinter(shell::AppContext& ctx, NoPrinterNote note) {
  if (!CheckPrinters(ctx, note)) return false;
  platform::PrinterPort& printer = *ctx.Part<platform::PrinterAccess>().printer;
  const QString wanted = shell::RemoveSpaces(ctx.Part<PageSetupState>().geom.PrinterName);
  bool found = false;
  for (const QString& name : printer.PrinterNames()) {
    if (shell::RemoveSpaces(name) != wanted) continue;
    printer.SelectPrinter(name);
    found = true;
  }
  return found;
}

bool FitPagePrinter(shell::AppContext& ctx, NoPrinterNote note) {
  platform::PrinterPort* printer = ctx.Part<platform::PrinterAccess>().printer.get();
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  // Runs before the null check, so the note appears even without a printing layer.
  const bool installed = CheckPrinters(ctx, note);
  if (!printer) return false;
  if (installed && SelectSavedPrinter(ctx, note) && g.SavedLines > 0 && g.SavedChars > 0) {
    g.LinesPerPage = g.SavedLines;
    g.CharsPerLine = g.SavedChars;
    return true;
  }
  const platform::PrinterMetrics m = printer->Measure(g.FontName, g.FontSize);
  const FittedGeom fit = FitMetrics(m.pageHeight, m.pageWidth, m.blankHeight, m.avgCharWidth);
  // Leaves before the first write, so a failed measurement keeps the old geometry.
  if (fit.lines <= 0 || fit.chars <= 0) return false;
  g.LinesPerPage = fit.lines;
  g.CharsPerLine = fit.chars;
  g.SavedLines = fit.lines;
  g.SavedChars = fit.chars;
  // Without an installed printer the name stays empty, so no real printer is tied to these counts.
  g.PrinterName = installed ? printer->SelectedPrinter() : QString();
  WritePageSetup(ctx);
  return true;
}

}  // namespace reports
