/*
 * Checks how a report text is cut into printable sheets. Each test writes a title and lines to
 * RepDay, sets the radio button and page geometry, runs the split and compares the resulting sheet
 * files byte for byte in code page 1251. The split makes a counting pass first, because sheet 1
 * opens with the total number of sheets, and then a writing pass that also fills the preview
 * lines. A failure in the first pass keeps the second from running.
 */
#include <gtest/gtest.h>

#include "reports/page_split.h"
#include "reports_fixture.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

// The prefix is the left margin of five blanks that every sheet line carries.
QStringList Numbered(int from, int to, const QString& prefix = QStringLiteral("     ")) {
  QStringList lines;
  for (int i = from; i <= to; ++i) lines << prefix + QStringLiteral(u"стр.%1").arg(i, 2, 10, QLatin1Char('0'));
  return lines;
}

// Blank sheet lines are not empty: they hold the margin too, so a bare line end would fail the
// comparison.
QStringList Blanks(int n, const QString& line = QStringLiteral("     ")) {
  QStringList lines;
  for (int i = 0; i < n; ++i) lines << line;
  return lines;
}

const QString kTitle = QStringLiteral(u"Отчет за сутки 05.03.2024");

class PageSplit : public ReportsTest {
 protected:
  void SetUp() override {
    // 20 lines of 80 characters, a margin of 5, and 3 lines each at top and bottom. The page end
    // is 20 - 3 - 2 = 15, and 20 - 15 = 5 blank lines close a full sheet.
    SetGeom(20, 80, 5, 3, 3);
    SetCorrector(QStringLiteral(u"ТАВО-1.01"), QStringLiteral("012345"));
    QStringList text = {kTitle};
    for (int i = 1; i <= 19; ++i) text << QStringLiteral(u"стр.%1").arg(i, 2, 10, QLatin1Char('0'));
    WriteRepDay(text);
  }
};

// The worked case, sheet by sheet: sheet 1 holds the count line, the top lines, report lines
// 1-10 and the bottom lines; the page end falls at LineNo 15.
struct KindCase {
  const char* name;
  R::Id kind;
  int sheets;
  QStringList sheet1, sheet2, sheet3;
};

TEST_F(PageSplit, SheetsOfEachReportKindAreByteExact) {
  const QString header2 = QStringLiteral(u"     Лист 2/ Коректор ТАВО-1.01   N 012345 /");
  const KindCase cases[] = {
      {"data report", R::RadioButton_Report, 3,
       QStringList{QStringLiteral(u"     Всего листов: 3")} + Blanks(3) + Numbered(1, 10) + Blanks(5),
       QStringList{header2, "     " + kTitle} + Blanks(3) + Numbered(11, 19) + Blanks(5), {}},
      {"statistics", R::RadioButton_StatD, 3,
       QStringList{QStringLiteral(u"     Всего листов: 3"), QStringLiteral(u"     Лист 1 / стат.данные"), "     " + kTitle} +
           Blanks(3) + Numbered(1, 8) + Blanks(5),
       QStringList{QStringLiteral(u"     Лист 2 / стат.данные"), "     " + kTitle} + Blanks(3) + Numbered(9, 17) + Blanks(5),
       QStringList{QStringLiteral(u"     Лист 3 / стат.данные"), "     " + kTitle} + Blanks(3) + Numbered(18, 19)},
      {"list", R::RadioButton_Index, 3,
       QStringList{QStringLiteral(u"     Всего листов: 3"), QStringLiteral(u"     Лист 1 / перечень"), "     " + kTitle} +
           Blanks(3) + Numbered(1, 8) + Blanks(5),
       QStringList{QStringLiteral(u"     Лист 2 / перечень"), "     " + kTitle} + Blanks(3) + Numbered(9, 17) + Blanks(5),
       QStringList{QStringLiteral(u"     Лист 3 / перечень"), "     " + kTitle} + Blanks(3) + Numbered(18, 19)},
      {"poll records", R::RadioButton_Quest, 2,
       QStringList{QStringLiteral(u"     Всего листов: 2")} + Blanks(3) + Numbered(1, 10) + Blanks(5),
       Blanks(3) + Numbered(11, 19), {}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    rec().SetRadio(c.kind);
    ASSERT_TRUE(reports::SplitReportPages(ctx()));
    // The total from the counting pass and the page number left by the writing pass must agree,
    // otherwise sheet 1 announces a wrong number.
    EXPECT_EQ(state().RepPageTotal, c.sheets);
    EXPECT_EQ(geom().PageNo, c.sheets);
    EXPECT_EQ(Sheet(1), Cp1251Lines(c.sheet1));
    EXPECT_EQ(Sheet(2), Cp1251Lines(c.sheet2));
    if (c.sheets == 3) {
      EXPECT_EQ(Sheet(3), Cp1251Lines(c.sheet3));
    }
  }
}

TEST_F(PageSplit, AComplexGetsItsOwnHeaderAndBottomLinesZeroEndsTwoLinesEarlier) {
  auto& model = ctx().Part<params::ModelProfile>();
  // Flag 9 turns the header into a complex, whose number comes from StaticText_JLR instead of the
  // corrector's serial number.
  model.Set(9, true);
  cor().SetText(params::StaticText_JLR, QStringLiteral("77"));
  // With no bottom lines the end moves to 20 - 0 - 2 = 18, so two lines of the page remain unused.
  geom().BottomLines = 0;
  ASSERT_TRUE(reports::SplitReportPages(ctx()));
  // The page end falls at LineNo 18: 13 report lines on sheet 1, then 2 empty lines.
  EXPECT_EQ(Sheet(1), Cp1251Lines(QStringList{QStringLiteral(u"     Всего листов: 2")} + Blanks(3) + Numbered(1, 13) + Blanks(2)));
  EXPECT_EQ(Sheet(2), Cp1251Lines(QStringList{QStringLiteral(u"     Лист 2/ Комплекс ТАВО-1.01   N 77 /"), "     " + kTitle} +
                                  Blanks(3) + Numbered(14, 19)));
  // Flag 9 is still set here, so this shows that flag 0 outranks it.
  model.Set(0, true);
  ASSERT_TRUE(reports::SplitReportPages(ctx()));
  EXPECT_TRUE(Sheet(2).startsWith(shell::ToCp1251(QStringLiteral(u"     Лист 2/ Коректор ТАВО-1.01   N 012345 /"))))
      << "model flag 0 makes it a corrector again";
}

TEST_F(PageSplit, ALineOfCharsPerLineLessMarginLessThreeIsRefusedAfterItWasWritten) {
  // The first refused length is 80 - 5 - 3 = 72, so 71 is the longest line that passes.
  WriteRepDay({kTitle, QStringLiteral("a"), QString(71, QLatin1Char('x'))});
  ASSERT_TRUE(reports::SplitReportPages(ctx()));
  EXPECT_TRUE(messages().isEmpty());

  const QString tooLong = QString(72, QLatin1Char('y'));
  WriteRepDay({kTitle, QStringLiteral("a"), tooLong, QStringLiteral("never")});
  EXPECT_FALSE(reports::CountReportPages(ctx()));
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"ДЛИНА СТРОКИ БОЛЬШЕ - УМЕНЬШИТЕ РАЗМЕР ШРИФТА")});
  messages().clear();
  // Clears what the successful split left behind, so the last preview line can only come from this
  // writing pass.
  rec().RichEdit1Lines.Clear();
  EXPECT_FALSE(reports::WriteReportPages(ctx()));
  EXPECT_EQ(messages().size(), 1);
  EXPECT_EQ(rec().RichEdit1Lines.Lines().last(), "     " + tooLong);
  EXPECT_TRUE(Sheet(1).endsWith(("     " + tooLong).toLatin1() + "\r\n"));
  EXPECT_FALSE(Sheet(1).contains("never"));
  messages().clear();
  EXPECT_FALSE(reports::SplitReportPages(ctx()));
  EXPECT_EQ(messages().size(), 1) << "the split stops at the counting pass";
}

TEST_F(PageSplit, SheetsBlankControlCharactersAndKeepTheNumeroSignThePreviewShowsN) {
  // The literals are split because a hex escape swallows following hex digits: "\x01b" would be
  // one character, not two.
  WriteRepDay({QStringLiteral(u"Титул №1"), QStringLiteral(u"a\x01" "b\x0f" "c\x10" "d №5")});
  ASSERT_TRUE(reports::SplitReportPages(ctx()));
  QByteArray expected = shell::ToCp1251(QStringLiteral(u"     Всего листов: 1")) + "\r\n";
  expected += QByteArray("     \r\n").repeated(3);
  // Codes 1 and 15 become blanks while code 16 is kept. The byte B9 is the numero sign in code
  // page 1251; it stays in the file, and only the preview replaces it with N.
  expected += QByteArray("     a b c\x10" "d \xB9" "5\r\n");
  EXPECT_EQ(Sheet(1), expected);
  // Index 4 skips the count line and the three top lines.
  EXPECT_EQ(rec().RichEdit1Lines.Lines().at(4), QStringLiteral("     a b c\x10" "d N5"));

  rec().RichEdit1Lines.Clear();
  // This preview reads the report text directly, with no count line, top lines or margin. It
  // removes code 16 as well, unlike the sheets.
  reports::PreviewReport(ctx());
  EXPECT_EQ(rec().RichEdit1Lines.Lines(), (QStringList{QStringLiteral(u"Титул N1"), QStringLiteral("abcd N5")}))
      << "the preview keeps the title and drops characters below 32";
}

TEST_F(PageSplit, AMissingReportTextGivesNoSheets) {
  QFile::remove(home.Path(QStringLiteral("RepDay")));
  EXPECT_FALSE(reports::SplitReportPages(ctx()));
  EXPECT_FALSE(home.Exists(QStringLiteral("RpList1")));
  reports::PreviewReport(ctx());
  EXPECT_TRUE(rec().RichEdit1Lines.Lines().isEmpty());
}

}  // namespace
