#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace reports {

// The printers of the report printing (platform::PrinterAccess). Without an installed printer
// the PDF printer stands in for measuring and printing.

// Whether a missing printer is told: only where something is printed; a preview with page
// settings or a CSV file is made the same without a printer.
enum class NoPrinterNote { Say, Quiet };
// True when a printer is installed; otherwise the printer values are dropped and, unless
// quiet, the person is told that the report goes to a PDF file.
bool CheckPrinters(shell::AppContext& ctx, NoPrinterNote note = NoPrinterNote::Say);
// Selects the installed printer whose name equals PrinterName when blanks are left out (the
// last such wins); true when one matched.
bool SelectSavedPrinter(shell::AppContext& ctx, NoPrinterNote note = NoPrinterNote::Say);
// Makes the geometry fit the selected printer: the stored values when that printer was
// measured, else a new measurement, stored in the page set-up file. False only when there is
// no printing layer or it measures nothing.
bool FitPagePrinter(shell::AppContext& ctx, NoPrinterNote note = NoPrinterNote::Say);
// The note of a report run in output mode `mode` (3 prints; 1 and 2 preview).
NoPrinterNote NoPrinterNoteOf(quint8 mode);
// Lines per page and characters per line of a measurement: page height / (blank height + 2)
// and page width / average character width, whole parts.
struct FittedGeom {
  int lines = 0;
  int chars = 0;
};
FittedGeom FitMetrics(double pageHeight, double pageWidth, double blankHeight, double avgCharWidth);

}  // namespace reports
