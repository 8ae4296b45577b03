#pragma once
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>

#include "platform/printer_port.h"

namespace platform {

// The printers of Qt Print Support; without an installed printer a PDF printer on A4 stands in.
class QtPrinterPort : public PrinterPort {
 public:
  QStringList PrinterNames() override;
  QString SelectedPrinter() override;
  void SelectPrinter(const QString& name) override;
  PrinterMetrics Measure(const QString& fontName, int fontSize) override;
  bool Begin(const QString& fontName, int fontSize, const QString& pdfPath) override;
  void Line(const QString& text) override;
  void NewPage() override;
  bool End() override;
  void TextAt(double x, double y, const QString& text, quint32 rgb) override;
  void Picture(const QRectF& rect, const std::function<void(QPainter&, const QRectF&)>& draw) override;
  void Abort() override;

 private:
  std::unique_ptr<QPrinter> MakePrinter(const QString& pdfPath);

  QString selected_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  double lineHeight_ = 0;
  double ascent_ = 0;
  double pageHeight_ = 0;
  double y_ = 0;
  bool pageUsed_ = false;
};

// The print dialogs as small modal windows, captioned in the interface language that lang
// answers (1 Ukrainian, 2 Russian, 3 English).
class QtPrintDialogs : public PrintDialogPort {
 public:
  explicit QtPrintDialogs(std::function<int()> lang) : lang_(std::move(lang)) {}
  std::optional<PageRange> AskPageRange(int from, int to, int min, int max) override;
  QString AskPdfPath(const QString& proposed) override;
  std::optional<QString> AskPrinter(const QStringList& names, const QString& current) override;

 private:
  QString Text(const char* ua, const char* ru, const char* en) const;
  std::function<int()> lang_;
};

}  // namespace platform
