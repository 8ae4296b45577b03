#pragma once
#include <QStringList>

#include "platform/printer_port.h"

namespace testsupport {

// A printer that keeps what it was asked: "page" for every new physical page, the text of
// every line; its names and measurement are set by the test.
class FakePrinter : public platform::PrinterPort {
 public:
  QStringList PrinterNames() override { return names; }
  QString SelectedPrinter() override { return selected.isEmpty() ? names.value(0) : selected; }
  void SelectPrinter(const QString& name) override { selected = name; }
  platform::PrinterMetrics Measure(const QString& fontName, int fontSize) override {
    measured << fontName + QStringLiteral(" ") + QString::number(fontSize);
    return metrics;
  }
  bool Begin(const QString&, int, const QString& pdfPath) override {
    begun << pdfPath;
    used = false;
    return true;
  }
  void Line(const QString& text) override {
    ops << text;
    used = true;
  }
  void NewPage() override {
    if (used) ops << QStringLiteral("<page>");
    used = false;
  }
  bool End() override { return true; }

  QStringList names = {QStringLiteral("Office Laser")};
  QString selected;
  platform::PrinterMetrics metrics{1000, 800, 48, 10};  // 20 lines of 80 characters
  QStringList measured, begun, ops;
  bool used = false;
};

}  // namespace testsupport
