/*
 * Checks how the chart palette is read from a text file of list indexes, one a line, and written
 * back to it, and how the indexes become series and group colours. The fixture gives each test its
 * own temporary home: a test writes the file, loads it and looks at the colours held in the
 * context's chart settings. A load changes those settings, while a save changes just the file. The
 * closing test covers the fixed list of 50 colours, which needs no home.
 */
#include <gtest/gtest.h>

#include "dbreports/charts/chart_colors.h"
#include "dbreports/charts/chart_settings.h"
#include "support/temp_home.h"

namespace {

using dbreports::ChartColor;
using dbreports::ColorList;

const char* const kColorFile = "Graph\\ColorG.000";
constexpr ChartColor kFuchsia = 0xFF00FF, kAqua = 0x00FFFF, kRed = 0xFF0000, kLime = 0x00FF00;

class ChartColorsFile : public ::testing::Test {
 protected:
  // Returns a reference into the context, so a later load shows through it; a test that needs the
  // earlier state has to copy it.
  dbreports::ChartColors& colors() { return home.ctx().Part<dbreports::ChartSettings>().colors; }
  bool Load() { return dbreports::LoadChartColors(home.ctx()); }
  testsupport::TempHome home;
};

TEST_F(ChartColorsFile, WithoutAFileTheDefaultsGiveFuchsiaThenAqua) {
  ASSERT_TRUE(Load());
  EXPECT_EQ(colors().SeriesColors[0], kFuchsia);
  EXPECT_EQ(colors().SeriesColors[1], kAqua);
  // Indexes 1 and 3 occur twice, at entries 10 and 12 and at 11 and 13, so the default series
  // colours are not all distinct.
  const std::array<quint8, 14> defaults = {13, 14, 4, 11, 12, 9, 5, 10, 2, 6, 1, 3, 1, 3};
  EXPECT_EQ(colors().ColorIdx, defaults);
  for (int e = 0; e < 14; ++e) EXPECT_EQ(colors().SeriesColors[e], dbreports::DefSeriesColors()[e]) << e;
  // Loading without a file must not create one.
  EXPECT_FALSE(home.Exists(kColorFile));
}

TEST_F(ChartColorsFile, AShortFileChangesOnlyItsFirstEntries) {
  ASSERT_TRUE(Load());
  home.Write(kColorFile, "9\r\n10\r\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(colors().SeriesColors[0], kRed);
  EXPECT_EQ(colors().SeriesColors[1], kLime);
  for (int e = 2; e < 14; ++e) EXPECT_EQ(colors().SeriesColors[e], dbreports::DefSeriesColors()[e]) << e;
}

TEST_F(ChartColorsFile, EachLineIsReadAsAByteWithoutBlanks) {
  // Blanks inside the line go too, so " 1 2 " gives 12. Text that is no number gives 0, and 300
  // wraps to 300 - 256 = 44. The last case holds a line break of its own, so entry 0 sees just the
  // 7.
  const struct {
    QByteArray line;
    quint8 idx;
  } cases[] = {{" 1 2 ", 12}, {"abc", 0}, {"", 0}, {"300", 44}, {"49", 49}, {"7\r\n8", 7}};
  for (const auto& c : cases) {
    home.Write(kColorFile, c.line + "\r\n");
    ASSERT_TRUE(Load()) << c.line.toStdString();
    EXPECT_EQ(colors().ColorIdx[0], c.idx) << c.line.toStdString();
    EXPECT_EQ(colors().SeriesColors[0], ColorList()[c.idx]) << c.line.toStdString();
  }
  QByteArray sixteen;
  for (int n = 0; n < 16; ++n) sixteen += QByteArray::number(n) + "\r\n";
  home.Write(kColorFile, sixteen);
  ASSERT_TRUE(Load());
  EXPECT_EQ(colors().ColorIdx[13], 13);
}

TEST_F(ChartColorsFile, GroupColoursAreThoseOfEntriesOneToFourElevenAndTwelve) {
  QByteArray file;
  // Entry n gets index 20 + n, so each expected colour tells which entry it came from: 30 and 31
  // are entries 10 and 11 counted from zero.
  for (int n = 0; n < 14; ++n) file += QByteArray::number(20 + n) + "\r\n";
  home.Write(kColorFile, file);
  ASSERT_TRUE(Load());
  const std::array<ChartColor, 6> expected = {ColorList()[20], ColorList()[21], ColorList()[22],
                                              ColorList()[23], ColorList()[30], ColorList()[31]};
  EXPECT_EQ(colors().GrColors, expected);
}

TEST_F(ChartColorsFile, AnIndexOutsideTheListIsTheListIndexErrorAndReadsNothingPastIt) {
  ASSERT_TRUE(Load());
  // A copy, since the failing load below changes the settings in place.
  const auto before = colors();
  // Valid indexes run from 0 to 49, so 50 is the first one outside. Reading stops there: the two
  // entries before it are already changed, the 0 after it is not reached, and the group colours
  // keep their old values.
  home.Write(kColorFile, "9\r\n10\r\n50\r\n0\r\n");
  EXPECT_FALSE(Load());
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral(u"Ошибка!: "))) << home.ui().messages[0].toStdString();
  EXPECT_TRUE(home.ui().messages[0].endsWith("(50)")) << home.ui().messages[0].toStdString();
  EXPECT_EQ(colors().SeriesColors[0], kRed);
  EXPECT_EQ(colors().SeriesColors[1], kLime);
  for (int e = 2; e < 14; ++e) EXPECT_EQ(colors().SeriesColors[e], before.SeriesColors[e]) << e;
  EXPECT_EQ(colors().GrColors, before.GrColors);

  // As a byte -1 becomes 255, and the message shows that value.
  home.Write(kColorFile, "-1\r\n");
  EXPECT_FALSE(Load());
  EXPECT_TRUE(home.ui().messages.last().endsWith("(255)"));
}

TEST_F(ChartColorsFile, SavingTakesTheChosenColoursAndTheyApplyAtTheNextLoad) {
  ASSERT_TRUE(Load());
  std::array<ChartColor, 14> chosen = dbreports::DefSeriesColors();
  chosen[0] = ColorList()[8];     // silver
  chosen[1] = ColorList()[24];    // button face: a system colour, not silver
  chosen[2] = 0x123456;           // not in the list: the entry keeps its index
  ASSERT_TRUE(dbreports::SaveChartColors(home.ctx(), chosen));
  EXPECT_EQ(home.Read(kColorFile), QByteArray("8\r\n24\r\n4\r\n11\r\n12\r\n9\r\n5\r\n10\r\n2\r\n6\r\n1\r\n3\r\n1\r\n3\r\n"));
  EXPECT_EQ(colors().SeriesColors[0], kFuchsia);
  ASSERT_TRUE(Load());
  EXPECT_EQ(colors().SeriesColors[0], ColorList()[8]);
  EXPECT_EQ(colors().SeriesColors[1], ColorList()[24]);
  // The group colours are worked out again by the load, so the first one follows entry 0.
  EXPECT_EQ(colors().GrColors[0], ColorList()[8]);
}

TEST_F(ChartColorsFile, AFileThatCannotBeWrittenIsReportedWithItsPath) {
  // A plain file named Graph takes the place of the folder, so the colour file cannot be created
  // in it.
  home.Write("Graph", "a file where the folder belongs");
  EXPECT_FALSE(dbreports::SaveChartColors(home.ctx(), dbreports::DefSeriesColors()));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains(home.Path(kColorFile)));
}

TEST(ChartColorList, FiftyDistinctColoursPaintedWithTheirValues) {
  EXPECT_EQ(ColorList().size(), 50u);
  // Finding each colour at its own index proves that no two entries are equal, although entries 0
  // and 49 both paint as 0x000000. The stored value is therefore not the same thing as the painted
  // one.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(dbreports::ColorListIndex(ColorList()[i]), i) << i;
  const struct {
    int idx;
    quint32 rgb;
    const char* name;
  } cases[] = {{0, 0x000000, "Black"},         {13, 0xFF00FF, "Fuchsia"},  {16, 0xC0DCC0, "Money Green"},
               {19, 0xA0A0A4, "Medium Gray"},  {20, 0xD4D0C8, "Active Border"},
               {38, 0xFFFFE1, "Info Background"}, {49, 0x000000, "Window Text"}};
  for (const auto& c : cases) {
    EXPECT_EQ(dbreports::ChartColorRgb(ColorList()[c.idx]), c.rgb) << c.idx;
    EXPECT_EQ(dbreports::ColorListName(c.idx), QString::fromLatin1(c.name));
  }
}

}  // namespace
