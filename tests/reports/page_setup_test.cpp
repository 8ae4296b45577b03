#include <gtest/gtest.h>

#include "reports/page_print_record.h"
#include "reports/page_setup.h"
#include "reports/printer_setup.h"
#include "reports_fixture.h"
#include "shell/hooks.h"

namespace {

using namespace reportstest;
using P = reports::PagePrintRecord;

const QString kFilePrn = QStringLiteral("Work\\FilePrn.000");

class PageSetup : public ReportsTest {
 protected:
  void SetUp() override { shell::Call(ctx().Part<shell::Hooks>().DefaultPageSetup); }
  // Drops empty lines, so the blank line that closes the file never shows up here; a test that
  // cares about it has to compare the raw text.
  QStringList FileLines() {
    return shell::FromCp1251(home.Read(kFilePrn)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  void WriteFile(const QStringList& lines) { home.Write(kFilePrn, Cp1251Lines(lines)); }
};

TEST_F(PageSetup, AFirstStartWritesTheDefaultsAndTheFirstPaginatedRunMeasures) {
  EXPECT_FALSE(reports::ReadPageSetup(ctx()));
  reports::ReadOrWritePageSetup(ctx());
  // The order is font size, font name, left margin, three more settings, then lines per page and
  // characters per line. The two zeros mean not measured, and no printer name is written until a
  // fit has found one.
  EXPECT_EQ(FileLines(), (QStringList{"8", "Courier New", "5", "3", "3", "2", "0", "0"}));
  EXPECT_EQ(shell::FromCp1251(home.Read(kFilePrn)), QStringLiteral("8\r\nCourier New\r\n5\r\n3\r\n3\r\n2\r\n0\r\n0\r\n\r\n"));
  EXPECT_EQ(rec().RichEdit1Lines.FontName(), QStringLiteral("Courier New"));

  ASSERT_TRUE(reports::FitPagePrinter(ctx()));
  EXPECT_EQ(printer->measured, QStringList{"Courier New 8"});
  EXPECT_EQ(geom().LinesPerPage, 20);  // 1000 / (48 + 2)
  EXPECT_EQ(geom().CharsPerLine, 80);  // 800 / 10
  EXPECT_EQ(FileLines(), (QStringList{"8", "Courier New", "5", "3", "3", "2", "20", "80", "Office Laser"}));

  // The second read brings back 20, 80 and the printer name, so the fit that follows has nothing
  // to measure.
  ASSERT_TRUE(reports::ReadPageSetup(ctx()));
  ASSERT_TRUE(reports::FitPagePrinter(ctx()));
  EXPECT_EQ(printer->measured.size(), 1) << "a measured printer keeps its stored values";
}

TEST_F(PageSetup, LinesOfTheFileRoundTripAndBadOnesKeepTheirDefaults) {
  struct Case {
    const char* name;
    QStringList file;
    QStringList written;
  } cases[] = {
      {"values as stored", {"10", "Liberation  Mono", "7", "0", "20", "1", "66", "90", "Office   Laser"},
       {"10", "Liberation Mono", "7", "0", "20", "2", "66", "90", "Office Laser"}},
      {"no numbers", {"x", "", "-1", "300", "3.5", "1", "lots", "-5", "Office Laser"},
       {"8", "Courier New", "5", "3", "3", "2", "0", "0", "Office Laser"}},
      {"unknown printer", {"8", "Courier New", "5", "3", "3", "1", "66", "90", "Other"},
       {"8", "Courier New", "5", "3", "3", "2", "0", "0", "--"}},
      {"short file", {"12"}, {"12", "Courier New", "5", "3", "3", "2", "0", "0"}},
  };
  // Covers values the reader refuses one at a time: -1, 300 and 3.5 leave 5, 3 and 3 in place,
  // while 0 and 20 were accepted. A printer that is not installed costs the file its 66 and 90,
  // which become 0, and its name becomes "--".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused line leaves the present value alone, so without this reset a case could show the
    // values of the case before it.
    shell::Call(ctx().Part<shell::Hooks>().DefaultPageSetup);
    WriteFile(c.file);
    ASSERT_TRUE(reports::ReadPageSetup(ctx()));
    reports::WritePageSetup(ctx());
    EXPECT_EQ(FileLines(), c.written);
  }
}

TEST_F(PageSetup, AStoredPrinterIsFoundWithoutBlanksAndZeroValuesCountAsNotMeasured) {
  printer->names = {QStringLiteral("HP  Laser Jet"), QStringLiteral("Other")};
  // "HPLaser Jet" and "HP  Laser Jet" are the same name once all blanks are removed; the printer
  // is then selected under its installed spelling.
  WriteFile({"8", "Courier New", "5", "3", "3", "2", "66", "90", "HPLaser Jet"});
  ASSERT_TRUE(reports::ReadPageSetup(ctx()));
  EXPECT_EQ(printer->selected, QStringLiteral("HP  Laser Jet"));
  EXPECT_EQ(geom().LinesPerPage, 66);
  ASSERT_TRUE(reports::FitPagePrinter(ctx()));
  EXPECT_TRUE(printer->measured.isEmpty());

  // One zero is enough to distrust the pair: 90 characters are stored, yet the printer is measured
  // and the lines become 20.
  WriteFile({"8", "Courier New", "5", "3", "3", "2", "0", "90", "HP Laser Jet"});
  ASSERT_TRUE(reports::ReadPageSetup(ctx()));
  ASSERT_TRUE(reports::FitPagePrinter(ctx()));
  EXPECT_EQ(printer->measured.size(), 1) << "lines 0 beside a printer name: measured anew";
  EXPECT_EQ(geom().SavedLines, 20);
}

TEST_F(PageSetup, WithoutAPrinterThePdfPrinterIsMeasuredAndThePersonIsTold) {
  printer->names.clear();
  // The fit still succeeds with no printer, because the PDF printer supplies the same 20 lines.
  ASSERT_TRUE(reports::FitPagePrinter(ctx()));
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], QStringLiteral(u"Нет установленных принтеров !!!\nОтчет будет записан в файл PDF."));
  EXPECT_EQ(geom().LinesPerPage, 20);
  // Only the second sentence of the message follows the interface language; the first stays
  // Russian.
  ctx().shell.LangUI = 3;
  EXPECT_FALSE(reports::CheckPrinters(ctx()));
  EXPECT_EQ(messages().last(), QStringLiteral(u"Нет установленных принтеров !!!\nThe report will be written to a PDF file."));
}

// A file that names the printer of an earlier print is read before every preview and export:
// without printers that read says nothing, the values measured with no printer stay in use,
// and only a print tells the person.
TEST_F(PageSetup, ReadingAFileThatNamesAPrinterSaysNothingWithoutPrinters) {
  printer->names.clear();
  WriteFile({"8", "Courier New", "5", "3", "3", "2", "66", "90", "Office Laser"});
  // Both reads succeed although the named printer is missing; they just do not take over its 66
  // and 90.
  ASSERT_TRUE(reports::ReadPageSetup(ctx()));
  reports::ReadOrWritePageSetup(ctx());
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
  EXPECT_EQ(geom().SavedLines, 0) << "the printer is not there: its values are not taken";
  ASSERT_TRUE(reports::FitPagePrinter(ctx(), reports::NoPrinterNoteOf(3)));
  EXPECT_EQ(messages().size(), 1);
}

TEST_F(PageSetup, TheSetUpWindowMeasuresOnlyWhenNeededAndAnotherFontAlwaysMeasures) {
  reports::PagePrintInit(ctx());
  auto& win = ctx().Part<P>();
  EXPECT_EQ(win.Text(P::StaticText1), QStringLiteral("Courier New"));
  EXPECT_EQ(win.Text(P::SpinEdit3), QStringLiteral("5"));
  // Edits in the window reach the geometry only through PagePrintYes, which is why LeftMargin is
  // checked after that call.
  win.SetText(P::SpinEdit3, QStringLiteral("0"));
  win.SetChecked(P::RadioButton1, false);
  win.SetChecked(P::RadioButton2, true);
  reports::PagePrintYes(ctx());
  EXPECT_EQ(printer->measured.size(), 1) << "unmeasured geometry is measured";
  EXPECT_EQ(geom().LeftMargin, 0);
  EXPECT_EQ(ctx().Part<reports::PageSetupState>().RepTotalsByHour, 1);

  reports::PagePrintYes(ctx());
  EXPECT_EQ(printer->measured.size(), 1) << "measured geometry only rewrites the file";

  // The counts depend on the font, so choosing one measures even though the geometry is already
  // measured. The third line of the file is still 0, the margin accepted earlier.
  reports::PagePrintFontChosen(ctx(), QStringLiteral("Liberation Mono"), 10);
  EXPECT_EQ(printer->measured.last(), QStringLiteral("Liberation Mono 10"));
  EXPECT_EQ(FileLines().mid(0, 3), (QStringList{"10", "Liberation Mono", "0"}));
  EXPECT_EQ(rec().RichEdit1Lines.FontName(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(win.Text(P::StaticText2), QStringLiteral("10"));
}

}  // namespace
