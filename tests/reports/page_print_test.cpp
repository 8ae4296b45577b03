/*
 * Prints the numbered sheet files of a report and checks what reaches the printer. The first tests
 * use a recording printer and scripted dialogs, so the printed lines and page breaks can be
 * compared as a list; one test drives the real Qt range dialog. The rest swap in a printer port
 * that reports no printers, which sends the output to a PDF file, and read that file back with
 * external tools. The page range and sheet count travel through the shared geometry, which has to
 * be set before printing starts.
 */
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ui/qt_printer.h"
#include "reports/page_print.h"
#include "reports/page_split.h"
#include "reports/printer_setup.h"
#include "reports_fixture.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

class PagePrint : public ReportsTest {
 protected:
  void SetUp() override {
    SetGeom(20, 80, 5, 3, 3);
    SetCorrector(QStringLiteral(u"ТАВО-1.01"), QStringLiteral("012345"));
  }
  // Sheet files are numbered from 1, so the list entry at index 0 becomes RpList1.
  void WriteSheets(const QList<QStringList>& sheets) {
    for (int i = 0; i < sheets.size(); ++i) home.Write(QStringLiteral("RpList%1").arg(i + 1), Cp1251Lines(sheets[i]));
  }
  void PrintRange(int first, int last) {
    geom().FirstPage = first;
    geom().LastPage = last;
    reports::PrintPageFiles(ctx());
  }
};

// Sheet 2 is empty, 4 is deleted and 5 was never written. The break comes before the next sheet
// that has lines, so there is one between 1 and 3 and none at the end. An empty line inside a
// sheet is still printed.
TEST_F(PagePrint, EverySheetStartsANewPageAndMissingOrEmptySheetsPrintNothing) {
  WriteSheets({{"a1", "a2"}, {}, {"c1", "", "c3"}, {"d1"}});
  QFile::remove(home.Path(QStringLiteral("RpList4")));
  PrintRange(1, 5);
  EXPECT_EQ(printer->ops, (QStringList{"a1", "a2", "<page>", "c1", "", "c3"}));

  printer->ops.clear();
  PrintRange(3, 2);
  EXPECT_TRUE(printer->ops.isEmpty()) << "a range whose start is above its end prints nothing";
  // The one document counted here is that of the first range.
  EXPECT_EQ(printer->begun.size(), 1) << "and opens no document";
}

TEST_F(PagePrint, TheDialogOffersTheSheetsAndPrintsTheChosenRange) {
  WriteSheets({{"a"}, {"b"}, {"c"}});
  // The sheet count is the upper limit the dialog offers, hence "1-3 of 1-3".
  geom().PageNo = 3;
  dialogs->range = platform::PageRange{false, 2, 3};
  reports::PrintPagesDialog(ctx());
  EXPECT_EQ(dialogs->asked, QStringList{"1-3 of 1-3"});
  EXPECT_EQ(printer->ops, (QStringList{"b", "<page>", "c"}));

  printer->ops.clear();
  // A default range means all pages, whereas the empty optional further down means the dialog was
  // cancelled.
  dialogs->range = platform::PageRange{};
  reports::PrintPagesDialog(ctx());
  EXPECT_EQ(printer->ops, (QStringList{"a", "<page>", "b", "<page>", "c"}));

  printer->ops.clear();
  dialogs->range.reset();
  reports::PrintPagesDialog(ctx());
  EXPECT_TRUE(printer->ops.isEmpty()) << "a cancelled dialog prints nothing";
}

TEST_F(PagePrint, ThePageRangeDialogSpeaksTheInterfaceLanguageAndGivesTheChosenRange) {
  platform::QtPrintDialogs qtDialogs([] { return 3; });
  QString title;
  QStringList radios;
  // AskPageRange blocks in its own event loop, so the answer has to be scheduled before the call
  // and is given from inside that loop.
  QTimer::singleShot(200, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The assertion leaves only this lambda, not the test.
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    for (auto* r : dialog->findChildren<QRadioButton*>()) radios << r->text();
    dialog->findChildren<QRadioButton*>().at(1)->setChecked(true);
    const auto spins = dialog->findChildren<QSpinBox*>();
    spins.at(0)->setValue(2);
    spins.at(1)->setValue(9);  // held at the maximum
    dialog->accept();
  });
  const auto range = qtDialogs.AskPageRange(1, 4, 1, 4);
  EXPECT_EQ(title, QStringLiteral("PRINT"));
  EXPECT_EQ(radios, (QStringList{"All pages", "Pages"}));
  ASSERT_TRUE(range.has_value());
  EXPECT_FALSE(range->all);
  EXPECT_EQ(range->from, 2);
  EXPECT_EQ(range->to, 4);
}

// Printing through Qt Print Support to a PDF file as when no printer is installed, checked with
// poppler's pdfinfo and pdftotext.
class PdfOnlyPrinter : public platform::QtPrinterPort {
 public:
  QStringList PrinterNames() override { return {}; }
};

QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // Covers a program that cannot be started as well as one that takes over 30 seconds. The empty
  // text makes PdfPages return -1, so a missing tool fails the test.
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& path) {
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run("pdfinfo", {path}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page with every run of blanks made one blank and empty lines left out.
QList<QStringList> PdfPageLines(const QString& path) {
  QList<QStringList> pages;
  // pdftotext ends each page with a form feed, so the split gives one empty piece after the last
  // page; it is removed below.
  const QStringList texts = Run("pdftotext", {"-layout", path, "-"}).split('\f');
  for (const QString& page : texts) {
    QStringList lines;
    for (QString line : page.split('\n')) {
      line = line.simplified();
      if (!line.isEmpty()) lines << line;
    }
    pages << lines;
  }
  if (!pages.isEmpty() && pages.last().isEmpty()) pages.removeLast();
  return pages;
}

class PdfPrint : public PagePrint {
 protected:
  void SetUp() override {
    // The base setup comes first, because the lines after it replace the printer and file answer
    // in a fixture that is already prepared.
    PagePrint::SetUp();
    ctx().Part<platform::PrinterAccess>().printer = std::make_unique<PdfOnlyPrinter>();
    pdf = home.Path(QStringLiteral("Text/report.pdf"));
    dialogs->pdfAnswer = pdf;
  }
  QString pdf;
};

TEST_F(PdfPrint, OnePagePerNonEmptySheetWithEachSheetsLinesCyrillicIncluded) {
  // The title and 19 lines fill two sheets, 10 numbered lines on the first and 9 on the second.
  // The third stays empty, so 3 sheets give 2 pages.
  QStringList text = {QStringLiteral(u"Отчет за сутки")};
  for (int i = 1; i <= 19; ++i) text << QStringLiteral(u"Объем   стр.%1").arg(i);
  WriteRepDay(text);
  ASSERT_TRUE(reports::SplitReportPages(ctx()));
  ASSERT_EQ(geom().PageNo, 3) << "the last sheet is empty";
  PrintRange(1, 3);
  ASSERT_EQ(dialogs->pdfProposed.size(), 1);
  EXPECT_TRUE(dialogs->pdfProposed[0].startsWith(home.Path(QStringLiteral("Text/"))));
  EXPECT_EQ(messages().last(), QStringLiteral(u"Отчет записан в файл ") + pdf);
  EXPECT_EQ(PdfPages(pdf), 2);
  const QList<QStringList> pages = PdfPageLines(pdf);
  ASSERT_EQ(pages.size(), 2);
  // The count includes the empty sheet. It stands where the title was expected; the title follows
  // the heading of sheet 2 instead.
  QStringList first = {QStringLiteral(u"Всего листов: 3")};
  for (int i = 1; i <= 10; ++i) first << QStringLiteral(u"Объем стр.%1").arg(i);
  EXPECT_EQ(pages[0], first);
  QStringList second = {QStringLiteral(u"Лист 2/ Коректор ТАВО-1.01 N 012345 /"), QStringLiteral(u"Отчет за сутки")};
  for (int i = 11; i <= 19; ++i) second << QStringLiteral(u"Объем стр.%1").arg(i);
  EXPECT_EQ(pages[1], second);

  QFile::remove(home.Path(QStringLiteral("RpList1")));
  PrintRange(1, 3);
  EXPECT_EQ(PdfPages(pdf), 1) << "a missing sheet is skipped";
}

TEST_F(PdfPrint, SheetsOfMostlyEmptyLinesAtLeftMarginZeroStillGetAPageEach) {
  geom().PrinterName.clear();
  geom().SavedLines = geom().SavedChars = 0;
  ASSERT_TRUE(reports::FitPagePrinter(ctx()));
  EXPECT_GT(geom().LinesPerPage, 40);
  // At margin 0 nothing is put before the text, so an empty line stays truly empty.
  geom().LeftMargin = 0;
  QStringList text = {QStringLiteral(u"Титул")};
  // Only one line in 20 has text, and there are twice as many lines as fit on a page, so at least
  // two sheets result.
  for (int i = 0; i < 2 * geom().LinesPerPage; ++i) text << (i % 20 == 0 ? QStringLiteral(u"строка %1").arg(i) : QString());
  WriteRepDay(text);
  ASSERT_TRUE(reports::SplitReportPages(ctx()));
  const int sheets = geom().PageNo;
  ASSERT_GE(sheets, 2);
  PrintRange(1, sheets);
  // The expected page count comes from the sheet files themselves, since the lines per page depend
  // on the fitted printer.
  int nonEmpty = 0;
  for (int n = 1; n <= sheets; ++n)
    if (!Sheet(n).isEmpty()) ++nonEmpty;
  EXPECT_EQ(PdfPages(pdf), nonEmpty);
  const QList<QStringList> pages = PdfPageLines(pdf);
  ASSERT_EQ(pages.size(), nonEmpty);
  EXPECT_EQ(pages[1].value(0), QStringLiteral(u"Лист 2/ Коректор ТАВО-1.01 N 012345 /"));
}

TEST_F(PdfPrint, ACancelledFileChoicePrintsNothingAndAnUnwritablePathIsNamed) {
  WriteSheets({{"a"}});
  // An empty answer stands for a cancelled file choice, which must leave neither a message nor a
  // file.
  dialogs->pdfAnswer.clear();
  PrintRange(1, 1);
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(QFile::exists(pdf));

  // The folders do not exist, so the file cannot be created. The message must name the path and
  // must not contain the words of the success message.
  dialogs->pdfAnswer = home.Path(QStringLiteral("no/such/folder/r.pdf"));
  PrintRange(1, 1);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].contains(dialogs->pdfAnswer)) << messages()[0].toStdString();
  EXPECT_FALSE(messages()[0].contains(QStringLiteral(u"записан в файл")));
}

}  // namespace
