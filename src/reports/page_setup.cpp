/*
 * Keeps the page set-up in a small text file where a value is known only by its line number, so
 * ReadPageSetup and WritePageSetup must use the same order. Both work on the shared
 * PageSetupState, and reading also passes the font on to the preview. RepTotalsByHour is not in
 * the file.
 */
#include "page_setup.h"

#include <QFile>
#include <limits>

#include "page_geom.h"
#include "print_ku_record.h"
#include "printer_setup.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"
#include "shell/text_lines.h"

namespace reports {
namespace {

const QString kFilePrn = QStringLiteral("Work\\FilePrn.000");

void ShowPreviewFont(shell::AppContext& ctx) {
  const PrnPageGeom& g = ctx.Part<PageSetupState>().geom;
  ctx.Part<PrintKuRecord>().RichEdit1Lines.SetFont(g.FontName, g.FontSize);
}

// The decimal number of the line within lo..hi, else the default.
template <class T>
T Field(const QString& line, T fallback, qint64 lo = 0, qint64 hi = std::numeric_limits<T>::max()) {
  // Parsed as 64 bits and then checked, so a large number is refused instead of wrapping: "300" as
  // left margin gives 5, and "0" as font size gives 8 because its lower limit is 1.
  bool ok = false;
  const qint64 v = shell::TrimSpaces(line).toLongLong(&ok, 10);
  return ok && v >= lo && v <= hi ? T(v) : fallback;
}

}  // namespace

void DefaultPageSetup(shell::AppContext& ctx) {
  PageSetupState& s = ctx.Part<PageSetupState>();
  // A fresh PrnPageGeom supplies the defaults, so they are defined only in the struct. The page
  // counters and the print range are left as they are.
  const PrnPageGeom defaults;
  PrnPageGeom& g = s.geom;
  g.FontSize = defaults.FontSize;
  g.FontName = defaults.FontName;
  g.LeftMargin = defaults.LeftMargin;
  g.TopLines = defaults.TopLines;
  g.BottomLines = defaults.BottomLines;
  g.SavedLines = 0;
  g.SavedChars = 0;
  g.PrinterName.clear();
  s.LangRep = ctx.shell.LangUI;
  s.RepTotalsByHour = 0;
}

bool ReadPageSetup(shell::AppContext& ctx) {
  const QString path = ctx.Path(kFilePrn);
  if (!QFile::exists(path)) {
    // Without a file the state stays unchanged, and false lets ReadOrWritePageSetup create one
    // from it.
    ShowPreviewFont(ctx);
    return false;
  }
  PageSetupState& s = ctx.Part<PageSetupState>();
  PrnPageGeom& g = s.geom;
  const PrnPageGeom d;
  // A file that exists but cannot be read still returns true, so it is not overwritten. In a short
  // file the missing lines leave their fields as they were.
  if (const auto lines = shell::ReadTextLines(path)) {
    for (int i = 0; i < lines->size() && i < 9; ++i) {
      const QString line = shell::CollapseSpaces(lines->at(i));
      switch (i + 1) {
        case 1: g.FontSize = Field<quint8>(line, d.FontSize, 1); break;
        case 2: g.FontName = shell::TrimSpaces(line).isEmpty() ? d.FontName : line; break;
        case 3: g.LeftMargin = Field<quint8>(line, d.LeftMargin); break;
        case 4: g.TopLines = Field<quint8>(line, d.TopLines); break;
        case 5: g.BottomLines = Field<quint8>(line, d.BottomLines); break;
        // The stored language is ignored in favour of the interface language, but the line must
        // stay to keep the later ones in place.
        case 6: s.LangRep = ctx.shell.LangUI; break;
        case 7: g.SavedLines = Field<qint32>(line, d.SavedLines); break;
        case 8: g.SavedChars = Field<qint32>(line, d.SavedChars); break;
        case 9:
          g.PrinterName = line;
          // Reading the set-up prints nothing: a missing printer is told when a print runs.
          if (SelectSavedPrinter(ctx, NoPrinterNote::Quiet)) {
            g.LinesPerPage = g.SavedLines;
            g.CharsPerLine = g.SavedChars;
          } else {
            // A measurement belongs to its printer, so without that printer it is zeroed and
            // PagePrintYes will measure again.
            g.SavedLines = 0;
            g.SavedChars = 0;
            g.PrinterName = QStringLiteral("--");
          }
          break;
      }
    }
  }
  ShowPreviewFont(ctx);
  return true;
}

void WritePageSetup(shell::AppContext& ctx) {
  const PageSetupState& s = ctx.Part<PageSetupState>();
  const PrnPageGeom& g = s.geom;
  shell::WriteTextLines(ctx.Path(kFilePrn),
                        {QString::number(g.FontSize), g.FontName, QString::number(g.LeftMargin),
                         QString::number(g.TopLines), QString::number(g.BottomLines), QString::number(s.LangRep),
                         QString::number(g.SavedLines), QString::number(g.SavedChars), g.PrinterName});
}

void ReadOrWritePageSetup(shell::AppContext& ctx) {
  if (!ReadPageSetup(ctx)) WritePageSetup(ctx);
}

}  // namespace reports
