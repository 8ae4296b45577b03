/*
 * Runs the chart printing against a recording printer and scripted dialogs, so that drawing order,
 * positions and colours can be compared as text. The fixture puts both fakes into the context,
 * sets up a chart of three ticked items and fills the legend by hand. A test then sets the dialog
 * answers, calls the print function and reads what the fakes recorded. With printers listed the
 * page goes to a printer, with none to a PDF file.
 */
#include <gtest/gtest.h>

#include "dbreports/chart_fixture.h"
#include "dbreports/chart_output/chart_print.h"
#include "platform/printer_port.h"
#include "reports/page_geom.h"
#include "support/fake_printer.h"

namespace {

using charttest::ChartDb;

// A printer that also keeps the free drawing: "<chart l,t,r,b>" and "text@x,y#rrggbb".
class DrawingPrinter : public testsupport::FakePrinter {
 public:
  void TextAt(double x, double y, const QString& text, quint32 rgb) override {
    // The colour is padded to six hex digits, so 0x008000 reads "#008000".
    ops << QStringLiteral("%1@%2,%3#%4").arg(text).arg(x).arg(y).arg(rgb, 6, 16, QLatin1Char('0'));
  }
  // The paint callback is not called; the rectangle is what the tests compare, and no painter is
  // needed.
  void Picture(const QRectF& r, const std::function<void(QPainter&, const QRectF&)>&) override {
    ops << QStringLiteral("<chart %1,%2,%3,%4>").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
  }
  // Lets a test make the job fail at its very end.
  bool End() override { return endOk; }
  void Abort() override { ops << QStringLiteral("<abort>"); }
  bool endOk = true;
};

// Answers with what the test has set and keeps what it was asked. An empty optional stands for a
// cancelled printer dialog, an empty path for a cancelled file dialog.
class SetupDialogs : public platform::PrintDialogPort {
 public:
  std::optional<platform::PageRange> AskPageRange(int, int, int, int) override { return std::nullopt; }
  QString AskPdfPath(const QString& proposed) override {
    pdfProposed << proposed;
    return pdfAnswer;
  }
  std::optional<QString> AskPrinter(const QStringList& names, const QString&) override {
    offered = names;
    return printer;
  }
  std::optional<QString> printer;
  QString pdfAnswer;
  QStringList offered, pdfProposed;
};

// Printing a corrector chart of three ticked items on a page of 4800 x 6500 printer pixels,
// with the report tables made by the program (SQLite through Qt SQL) behind the chart state.
class ChartPrint : public ::testing::Test {
 protected:
  ChartPrint() {
    auto p = std::make_unique<DrawingPrinter>();
    // The plain pointers are taken before ownership moves into the context below; they stay usable
    // as long as the context keeps the fakes.
    printer = p.get();
    printer->names = {QStringLiteral("Office Laser"), QStringLiteral("Hall Jet")};
    // The height comes first: 6500 gives the top of the chart and 4800 its left edge.
    printer->metrics = {6500, 4800, 50, 20};
    auto d = std::make_unique<SetupDialogs>();
    dialogs = d.get();
    auto& access = db.ctx().Part<platform::PrinterAccess>();
    access.printer = std::move(p);
    access.dialogs = std::move(d);
    db.Chart(1, {1, 2, 3});
    geom().PrinterName = QStringLiteral("Office Laser");
    auto& legend = db.plot().Legend;
    // The header gets a colour other than black to show that it is printed black all the same.
    // Four rows follow for three ticks, so the last one must not be printed; each text carries its
    // own colour for comparison.
    legend.Append({polling::LogColour(0x000080), 8, QStringLiteral("head")});
    for (quint32 c : {0xFF00FFu, 0x00FFFFu, 0x008000u, 0x123456u})
      legend.Append({polling::LogColour(c), 8, QStringLiteral("row%1").arg(c, 6, 16, QLatin1Char('0'))});
  }
  reports::PrnPageGeom& geom() { return db.ctx().Part<reports::PageSetupState>().geom; }
  shell::RecordingUiPort& ui() { return db.ui(); }

  ChartDb db;
  DrawingPrinter* printer = nullptr;
  SetupDialogs* dialogs = nullptr;
};

TEST_F(ChartPrint, ThePagePutsTheChartInItsRectangleAndTheTickedLegendLinesInTheirColours) {
  dialogs->printer = QStringLiteral("Hall Jet");
  dbreports::PrintGraph(db.ctx(), {});
  EXPECT_EQ(dialogs->offered, printer->names);
  EXPECT_EQ(geom().PrinterName, QStringLiteral("Hall Jet"));
  EXPECT_EQ(printer->selected, QStringLiteral("Hall Jet"));
  EXPECT_EQ(printer->measured, QStringList{QStringLiteral("Courier New 8")});
  // An empty path means a job for the printer itself; a PDF job begins with its file path.
  EXPECT_EQ(printer->begun, QStringList{QString()});
  // 6500 / 11 = 590 for three ticks; the legend at 3 steps of 100, black header, one line a tick.
  EXPECT_EQ(printer->ops, (QStringList{"<chart 480,590,4320,5850>", "head@300,300#000000", "rowff00ff@300,400#ff00ff",
                                       "row00ffff@300,500#00ffff", "row008000@300,600#008000"}));
  EXPECT_TRUE(ui().messages.isEmpty());
}

TEST_F(ChartPrint, ACancelledSetUpStillPrintsAndOnlyAnotherPrinterReplacesTheRememberedOne) {
  // No answer and a name that differs just in blanks both leave the remembered printer as it was.
  const struct {
    std::optional<QString> chosen;
    const char* kept;
  } cases[] = {{std::nullopt, "Office Laser"}, {QStringLiteral(" Office  Laser"), "Office Laser"}, {QStringLiteral("Hall Jet"), "Hall Jet"}};
  for (const auto& c : cases) {
    geom().PrinterName = QStringLiteral("Office Laser");
    // The record grows with each print, so it is emptied to count one page at a time.
    printer->ops.clear();
    dialogs->printer = c.chosen;
    dbreports::PrintGraph(db.ctx(), {});
    EXPECT_EQ(geom().PrinterName, QString::fromUtf8(c.kept));
    // The chart, the header and three legend rows, after a cancelled dialog as well.
    EXPECT_EQ(printer->ops.size(), 5);
  }
}

TEST_F(ChartPrint, AJobThatFailsToEndIsAbortedAndReportedWithItsPrinter) {
  printer->endOk = false;
  dialogs->printer = QStringLiteral("Hall Jet");
  dbreports::PrintGraph(db.ctx(), {});
  EXPECT_EQ(printer->ops.last(), QStringLiteral("<abort>"));
  ASSERT_EQ(ui().messages.size(), 1);
  EXPECT_TRUE(ui().messages[0].contains(QStringLiteral("Hall Jet"))) << ui().messages[0].toStdString();
}

TEST_F(ChartPrint, WithoutAPrinterThePersonIsToldAndThePageGoesToTheChosenPdfFile) {
  // An empty printer list is what leads to the PDF path; the printer dialog is then not shown.
  printer->names.clear();
  dialogs->pdfAnswer = db.ctx().Path(QStringLiteral("Graph\\chart.pdf"));
  dbreports::PrintGraph(db.ctx(), {});
  EXPECT_TRUE(dialogs->offered.isEmpty());
  // The proposed name differs from the answer, so the checks below show that the answer is the one
  // used.
  EXPECT_EQ(dialogs->pdfProposed, QStringList{db.ctx().Path(QStringLiteral("Graph\\graph.pdf"))});
  EXPECT_EQ(printer->begun, QStringList{dialogs->pdfAnswer});
  // The first message tells of the missing printer and the PDF, the second names the file.
  ASSERT_EQ(ui().messages.size(), 2);
  EXPECT_TRUE(ui().messages[0].contains(QStringLiteral("PDF")));
  EXPECT_TRUE(ui().messages[1].contains(QDir::toNativeSeparators(dialogs->pdfAnswer)));
  // Cancelling the file prints nothing.
  printer->begun.clear();
  dialogs->pdfAnswer.clear();
  dbreports::PrintGraph(db.ctx(), {});
  EXPECT_TRUE(printer->begun.isEmpty());
}

}  // namespace
