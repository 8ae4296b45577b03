#pragma once
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace platform {

// What a line of report text needs of a printer in a font: the printable page in device units,
// the height of one blank and the font's average character width, in the same units.
struct PrinterMetrics {
  double pageHeight = 0;
  double pageWidth = 0;
  double blankHeight = 0;
  double avgCharWidth = 0;
};

// The installed printers and one print document of text lines on the selected one. Without an
// installed printer a PDF printer (A4) stands in: it is measured and printed to a file.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Names of the installed printers; empty when there is none.
  virtual QStringList PrinterNames() = 0;
  virtual QString SelectedPrinter() = 0;
  virtual void SelectPrinter(const QString& name) = 0;
  // Measures the selected printer (or the PDF stand-in) in the font; no print job is opened.
  virtual PrinterMetrics Measure(const QString& fontName, int fontSize) = 0;
  // Opens the document on the selected printer, or on the PDF file when pdfPath is not empty.
  virtual bool Begin(const QString& fontName, int fontSize, const QString& pdfPath) = 0;
  // One line of text: it advances by the text height + 2 device units, an empty line by the
  // text height; a new physical page starts when less than two line heights remain.
  virtual void Line(const QString& text) = 0;
  // Starts a new physical page unless the current one is still empty.
  virtual void NewPage() = 0;
  // Ends the document; false when it could not be written.
  virtual bool End() = 0;

  // Free drawing on the open page, in device units: a text whose top-left is (x, y) in a
  // colour (0xRRGGBB), and a picture that `draw` paints into the rectangle. A printer that
  // only takes lines ignores both.
  virtual void TextAt(double, double, const QString&, quint32) {}
  virtual void Picture(const QRectF&, const std::function<void(QPainter&, const QRectF&)>&) {}
  // Drops the open document unfinished.
  virtual void Abort() {}
};

// The page range of a print: all pages, or from..to.
struct PageRange {
  bool all = true;
  int from = 1;
  int to = 1;
};

// The dialogs of printing: the page-range print dialog, the PDF file to print to, the printer
// set-up. Cancel gives nothing.
class PrintDialogPort {
 public:
  virtual ~PrintDialogPort() = default;
  virtual std::optional<PageRange> AskPageRange(int from, int to, int min, int max) = 0;
  virtual QString AskPdfPath(const QString& proposed) = 0;
  virtual std::optional<QString> AskPrinter(const QStringList& names, const QString& current) = 0;
};

// The printing layer of the context; empty until the window layer binds it.
struct PrinterAccess {
  std::unique_ptr<PrinterPort> printer;
  std::unique_ptr<PrintDialogPort> dialogs;
};

}  // namespace platform
