/*
 * Sends the sheet files of a split report to a printer or, when none is installed, to a PDF file.
 * The timer tick opens the dialog, the dialog stores the chosen range in the shared PrnPageGeom,
 * and PrintPageFiles takes it from there. PageNo must already hold the sheet count of the split,
 * since it is the dialog's upper limit.
 */
#include "page_print.h"

#include <QDir>
#include <QFile>

#include "page_geom.h"
#include "platform/printer_port.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_texts.h"
#include "shell/app_context.h"
#include "shell/file_stamps.h"
#include "shell/text_lines.h"

namespace reports {

void Timer1Tick(shell::AppContext& ctx) {
  // Switched off before the dialog opens, so that the timer cannot tick again while the dialog
  // waits.
  ctx.Part<PrintKuRecord>().SetEnabled(PrintKuRecord::Timer1, false);
  PrintPagesDialog(ctx);
}

void PrintPagesDialog(shell::AppContext& ctx) {
  platform::PrintDialogPort* dialogs = ctx.Part<platform::PrinterAccess>().dialogs.get();
  if (!dialogs) return;
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  const auto range = dialogs->AskPageRange(1, g.PageNo, 1, g.PageNo);
  if (!range) return;
  g.FirstPage = range->all ? 1 : range->from;
  g.LastPage = range->all ? g.PageNo : range->to;
  PrintPageFiles(ctx);
}

void PrintPageFiles(shell::AppContext& ctx) {
  auto& access = ctx.Part<platform::PrinterAccess>();
  if (!access.printer) return;
  platform::PrinterPort& printer = *access.printer;
  PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  g.LinesPerPage = g.SavedLines;
  g.CharsPerLine = g.SavedChars;
  QList<QStringList> sheets;
  // The 64-bit counter can step past any LastPage without overflow, and 0xFFFF is the highest
  // number the 16-bit PageNo can give a sheet.
  for (qint64 n = g.FirstPage; n <= g.LastPage && n <= 0xFFFF; ++n) {
    const auto lines = shell::ReadTextLines(SheetPath(ctx, int(n)));
    if (lines && !lines->isEmpty()) sheets << *lines;
  }
  // All sheets are read before Begin, so a range without text starts no print job.
  if (sheets.isEmpty()) return;
  QString pdfPath;
  // From here on a non-empty pdfPath marks PDF output; it also selects the name in the error text
  // and whether a closing message appears. A cancelled save dialog ends the print.
  if (printer.PrinterNames().isEmpty()) {
    if (!access.dialogs) return;
    QDir().mkpath(ctx.Path(QStringLiteral("Text")));
    pdfPath = access.dialogs->AskPdfPath(ctx.Path(QStringLiteral("Text\\") + shell::CorNumDateStem(ctx) + ".pdf"));
    if (pdfPath.isEmpty()) return;
  }
  const PrintKuRecord& rec = ctx.Part<PrintKuRecord>();
  if (!printer.Begin(rec.RichEdit1Lines.FontName(), rec.RichEdit1Lines.FontSize(), pdfPath)) {
    ctx.ui().Message(FileCreateError(ctx, pdfPath.isEmpty() ? printer.SelectedPrinter() : pdfPath),
                     shell::UiPort::Icon::Error);
    return;
  }
  for (const QStringList& sheet : sheets) {
    printer.NewPage();
    for (const QString& line : sheet) printer.Line(line);
  }
  const bool written = printer.End();
  if (pdfPath.isEmpty()) return;
  ctx.ui().Message(written ? PdfWrittenMessage(ctx, pdfPath) : FileWriteError(ctx, pdfPath),
                   written ? shell::UiPort::Icon::Info : shell::UiPort::Icon::Error);
}

}  // namespace reports
