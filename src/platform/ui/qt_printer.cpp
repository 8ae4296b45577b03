/*
 * Prints text reports and drawings through one QPrinter and one QPainter, and asks the user for
 * page range, PDF path and printer. A job runs from Begin to End or Abort; printer_ is non-null
 * just while it lasts, and the drawing calls do nothing outside it. Line keeps its own downward
 * position in y_, while TextAt and Picture draw at given coordinates; all three mark the page as
 * used, which is what lets NewPage act.
 */
#include "qt_printer.h"

#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFont>
#include <QFormLayout>
#include <QInputDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "shell/ui/form_opener.h"

namespace platform {
namespace {

QFont ReportFont(const QString& fontName, int fontSize) {
  QFont font(fontName);
  // A size of 0 or less becomes 8 points, since Qt rejects such sizes. The hint and fixed pitch
  // below steer Qt to a monospaced substitute when the named font is absent, so columns still line
  // up.
  font.setPointSize(fontSize > 0 ? fontSize : 8);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

QStringList QtPrinterPort::PrinterNames() { return QPrinterInfo::availablePrinterNames(); }

// Falls back from the chosen printer to the system default, then to the first in the list; with no
// printers value(0) yields an empty string. selected_ is kept, so a printer that comes back is
// used again.
QString QtPrinterPort::SelectedPrinter() {
  const QStringList names = PrinterNames();
  if (names.contains(selected_)) return selected_;
  const QString def = QPrinterInfo::defaultPrinterName();
  return names.contains(def) ? def : names.value(0);
}

void QtPrinterPort::SelectPrinter(const QString& name) { selected_ = name; }

std::unique_ptr<QPrinter> QtPrinterPort::MakePrinter(const QString& pdfPath) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const QString name = SelectedPrinter();
  // A PDF path wins over the selected printer.
  if (name.isEmpty() || !pdfPath.isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(pdfPath);
  } else {
    printer->setPrinterName(name);
  }
  return printer;
}

// Measures on a temporary printer, so no job is started; sizes are in device pixels, the same
// units Begin and Line use.
PrinterMetrics QtPrinterPort::Measure(const QString& fontName, int fontSize) {
  const std::unique_ptr<QPrinter> printer = MakePrinter({});
  const QFontMetricsF fm(ReportFont(fontName, fontSize), printer.get());
  const QRectF page = printer->pageRect(QPrinter::DevicePixel);
  return {page.height(), page.width(), fm.height(), fm.averageCharWidth()};
}

bool QtPrinterPort::Begin(const QString& fontName, int fontSize, const QString& pdfPath) {
  printer_ = MakePrinter(pdfPath);
  if (!painter_.begin(printer_.get())) {
    printer_.reset();
    return false;
  }
  painter_.setFont(ReportFont(fontName, fontSize));
  const QFontMetricsF fm(painter_.font(), printer_.get());
  lineHeight_ = fm.height();
  ascent_ = fm.ascent();
  pageHeight_ = printer_->pageRect(QPrinter::DevicePixel).height();
  y_ = 0;
  pageUsed_ = false;
  return true;
}

void QtPrinterPort::Line(const QString& text) {
  if (!printer_) return;
  // Breaks while room for fewer than two lines is left. With page height 100 and line height 10, a
  // line takes 12 and the limit is 24: at y 72 the 28 left is enough, at y 84 the 16 left starts a
  // new page. An unused page is never broken, so a very short page cannot yield blank ones.
  if (pageUsed_ && pageHeight_ - y_ < 2 * (lineHeight_ + 2)) NewPage();
  if (text.isEmpty()) {
    y_ += lineHeight_;
  } else {
    // drawText takes the baseline, so the ascent is added to make y_ the top of the line.
    painter_.drawText(QPointF(0, y_ + ascent_), text);
    y_ += lineHeight_ + 2;
  }
  pageUsed_ = true;
}

void QtPrinterPort::NewPage() {
  // Repeated calls give no blank pages, because a page with nothing on it is kept.
  if (!printer_ || !pageUsed_) return;
  printer_->newPage();
  y_ = 0;
  pageUsed_ = false;
}

bool QtPrinterPort::End() {
  if (!printer_) return false;
  // The painter must finish before its printer is destroyed.
  const bool ok = painter_.end();
  printer_.reset();
  return ok;
}

void QtPrinterPort::TextAt(double x, double y, const QString& text, quint32 rgb) {
  if (!printer_) return;
  painter_.setPen(QColor(QRgb(rgb)));
  painter_.drawText(QPointF(x, y + ascent_), text);
  pageUsed_ = true;
}

void QtPrinterPort::Picture(const QRectF& rect, const std::function<void(QPainter&, const QRectF&)>& draw) {
  if (!printer_ || !draw) return;
  // Restoring the painter keeps the callback's pen, font and transform changes out of later text.
  painter_.save();
  draw(painter_, rect);
  painter_.restore();
  pageUsed_ = true;
}

void QtPrinterPort::Abort() {
  if (!printer_) return;
  // Aborted before the painter ends, as ending it first would complete the job.
  printer_->abort();
  if (painter_.isActive()) painter_.end();
  printer_.reset();
}

QString QtPrintDialogs::Text(const char* ua, const char* ru, const char* en) const {
  // Without a language callback, or for a value other than 1 and 3, the Russian text is used.
  const int lang = lang_ ? lang_() : 2;
  return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
}

std::optional<PageRange> QtPrintDialogs::AskPageRange(int from, int to, int min, int max) {
  QDialog dialog(shell::OwnerWindow());
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  dialog.setWindowTitle(Text("ДРУК", "ПЕЧАТЬ", "PRINT"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* all = new QRadioButton(Text("Усі сторінки", "Все страницы", "All pages"), &dialog);
  auto* range = new QRadioButton(Text("Сторінки", "Страницы", "Pages"), &dialog);
  all->setChecked(true);
  auto* form = new QFormLayout;
  auto* fromSpin = new QSpinBox(&dialog);
  auto* toSpin = new QSpinBox(&dialog);
  // The range comes before the values: a spin box starts at 0 to 99 and would cut a page number of
  // 150 to 99.
  for (QSpinBox* spin : {fromSpin, toSpin}) spin->setRange(min, max);
  fromSpin->setValue(from);
  toSpin->setValue(to);
  form->addRow(Text("з", "с", "from"), fromSpin);
  form->addRow(Text("по", "по", "to"), toSpin);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(all);
  layout->addWidget(range);
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The first member is true for all pages; the two numbers are filled in either way.
  return PageRange{all->isChecked(), fromSpin->value(), toSpin->value()};
}

// Returns an empty string when the user cancels.
QString QtPrintDialogs::AskPdfPath(const QString& proposed) {
  return QFileDialog::getSaveFileName(shell::OwnerWindow(), QStringLiteral("PDF"), proposed,
                                      QStringLiteral("PDF (*.pdf)"));
}

std::optional<QString> QtPrintDialogs::AskPrinter(const QStringList& names, const QString& current) {
  bool ok = false;
  const QString caption = Text("Принтер", "Принтер", "Printer");
  // indexOf gives -1 for an unlisted current printer, which max turns into 0, the first entry. The
  // list is not editable, so typed names cannot come back.
  const QString chosen = QInputDialog::getItem(shell::OwnerWindow(), caption, caption, names,
                                               std::max(0, int(names.indexOf(current))), false, &ok);
  if (!ok) return std::nullopt;
  return chosen;
}

}  // namespace platform
