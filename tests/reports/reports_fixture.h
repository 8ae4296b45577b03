#pragma once
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

#include "params/correct_record.h"
#include "params/model_profile.h"
#include "platform/printer_port.h"
#include "reports/page_geom.h"
#include "reports/print_ku_record.h"
#include "reports/report_state.h"
#include "reports/reports_register.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/report_file.h"
#include "support/fake_printer.h"
#include "support/temp_home.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace reportstest {

using testsupport::FakePrinter;

// Dialogs answered by the test; every question is kept.
class FakeDialogs : public platform::PrintDialogPort {
 public:
  std::optional<platform::PageRange> AskPageRange(int from, int to, int min, int max) override {
    asked << QStringLiteral("%1-%2 of %3-%4").arg(from).arg(to).arg(min).arg(max);
    return range;
  }
  QString AskPdfPath(const QString& proposed) override {
    pdfProposed << proposed;
    return pdfAnswer;
  }
  std::optional<QString> AskPrinter(const QStringList&, const QString&) override { return printer; }

  std::optional<platform::PageRange> range = platform::PageRange{};
  QString pdfAnswer;
  std::optional<QString> printer;
  QStringList asked, pdfProposed;
};

// The rule line under a table row: "|", dashes, "|" of the row's length.
inline QString RuleUnder(const QString& line) {
  return QStringLiteral("|") + QString(line.size() - 2, QLatin1Char('-')) + QStringLiteral("|");
}
// Table rows, each followed by its rule line.
inline QStringList WithRules(const QStringList& rows) {
  QStringList out;
  for (const QString& r : rows) out << r << RuleUnder(r);
  return out;
}

// Lines as a code page 1251 file with CR LF.
inline QByteArray Cp1251Lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& l : lines) bytes += shell::ToCp1251(l) + "\r\n";
  return bytes;
}

// A fresh program folder with the reports registered and a fake printer and dialogs.
class ReportsTest : public ::testing::Test {
 protected:
  ReportsTest() {
    reports::RegisterReports(ctx());
    auto p = std::make_unique<FakePrinter>();
    auto d = std::make_unique<FakeDialogs>();
    printer = p.get();
    dialogs = d.get();
    ctx().Part<platform::PrinterAccess>().printer = std::move(p);
    ctx().Part<platform::PrinterAccess>().dialogs = std::move(d);
  }
  shell::AppContext& ctx() { return home.ctx(); }
  QStringList& messages() { return home.ui().messages; }
  reports::PrnPageGeom& geom() { return ctx().Part<reports::PageSetupState>().geom; }
  reports::PrintKuRecord& rec() { return ctx().Part<reports::PrintKuRecord>(); }
  reports::ReportState& state() { return ctx().Part<reports::ReportState>(); }
  params::CorrectRecord& cor() { return ctx().Part<params::CorrectRecord>(); }
  // Geometry as measured on a printer: lines per page, characters per line, margins.
  void SetGeom(int lines, int chars, int left, int top, int bottom) {
    geom().LinesPerPage = geom().SavedLines = lines;
    geom().CharsPerLine = geom().SavedChars = chars;
    geom().LeftMargin = quint8(left);
    geom().TopLines = quint8(top);
    geom().BottomLines = quint8(bottom);
  }
  void WriteRepDay(const QStringList& lines) { home.Write(QStringLiteral("RepDay"), Cp1251Lines(lines)); }
  // The lines of RepDay once the run's file is closed, each of which ended with CR LF.
  QStringList RepDayLines() {
    shell::CloseRepFile(ctx());
    const QByteArray bytes = home.Read(QStringLiteral("RepDay"));
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    QStringList lines = shell::FromCp1251(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
  QByteArray Sheet(int n) const { return home.Read(QStringLiteral("RpList") + QString::number(n)); }
  // The corrector in hand: model and number as the parameters window shows them.
  void SetCorrector(const QString& model, const QString& number) {
    ctx().Part<params::ModelProfile>().ModelName = model.leftJustified(11);
    cor().SetText(params::StaticText1, number);
  }

  testsupport::TempHome home;
  FakePrinter* printer = nullptr;
  FakeDialogs* dialogs = nullptr;
};

}  // namespace reportstest
