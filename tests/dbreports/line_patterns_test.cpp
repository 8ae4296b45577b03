/*
 * Pins how chart lines are drawn and how their legend is sized. With solid lines off, series
 * differ by pen pattern at width 1; with them on, each pen takes the chosen width and the legend
 * pattern is empty.
 */
#include <gtest/gtest.h>

#include "dbreports/charts/line_patterns.h"

namespace {

dbreports::ChartStyle Style(bool solid, int width) {
  return dbreports::StyleFromControls(solid, true, true, false, width);
}

TEST(LinePatterns, DashedSixRowsTakeTheFivePatternsThenTheFirstAgain) {
  // Width 3 is asked for, yet each dashed pen must come out 1, those with the solid pattern
  // included.
  const dbreports::ChartStyle dashed = Style(false, 3);
  const char* rows[] = {" _______________", " _ _ _ _ _ _ _ _", " ___ _ ___ _ ___", " ___ _ _ ___ _ _",
                        " ___ ___ ___ ___", " _______________"};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(dbreports::LegendPattern(dashed, r), QString::fromLatin1(rows[r - 1])) << r;
  const Qt::PenStyle pens[] = {Qt::SolidLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::DashLine,
                               Qt::SolidLine};
  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(dbreports::SeriesPenOf(dashed, s).style, pens[s - 1]) << s;
    EXPECT_EQ(dbreports::SeriesPenOf(dashed, s).width, 1) << s;
  }
}

TEST(LinePatterns, SolidLinesHaveNoPatternAndTheStyleWidth) {
  const dbreports::ChartStyle solid = Style(true, 4);
  for (int r = 1; r <= 6; ++r) EXPECT_TRUE(dbreports::LegendPattern(solid, r).isEmpty()) << r;
  for (int s = 1; s <= 13; ++s) {
    EXPECT_EQ(dbreports::SeriesPenOf(solid, s).style, Qt::SolidLine) << s;
    EXPECT_EQ(dbreports::SeriesPenOf(solid, s).width, 4) << s;
  }
}

TEST(LinePatterns, TheLegendGrowsFromTheThirdRow) {
  // Up to two rows keep 63; the points above fit 14 per row: 105 at 3, then 105 + 7 * 14 = 203 at
  // 10.
  const std::pair<int, int> cases[] = {{0, 63}, {1, 63}, {2, 63}, {3, 105}, {10, 203}};
  for (const auto& [rows, height] : cases) EXPECT_EQ(dbreports::LegendHeight(rows), height) << rows;
}

}  // namespace
