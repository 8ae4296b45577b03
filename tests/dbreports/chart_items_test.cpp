/*
 * Pins down the tables that give, for a chart kind and an item number counted from 1, the field to
 * read, the name, the colour entry and the decimals, and the rule that numbers ticked items as
 * series. The first three tests call plain lookups. The last two load the colours into a temporary
 * home first, because the colour lookups read the context's chart settings.
 */
#include <gtest/gtest.h>

#include "dbreports/charts/chart_colors.h"
#include "dbreports/charts/chart_items.h"
#include "dbreports/charts/chart_settings.h"
#include "support/temp_home.h"

namespace {

using dbreports::ItemCaption;

// Fourteen ticks are more than any kind here has items, so the kind's own count has to set the
// limit.
std::vector<bool> AllTicked() { return std::vector<bool>(14, true); }

TEST(ChartItems, EachKindListsItsFieldsNamesColoursAndDecimals) {
  const struct {
    int kind, count;
    std::vector<int> pos, names, colors, decimals;
  } cases[] = {
      {1, 10, {9, 10, 11, 12, 13, 14, 15, 16, 19, 20}, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12},
       {1, 1, 1, 1, 4, 2, 5, 5, 1, 1}},
      {2, 11, {9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}, {1, 1, 1, 1, 4, 2, 5, 5, 1, 1, 1}},
      {3, 11, {9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}, {1, 1, 1, 1, 4, 2, 5, 5, 1, 1, 1}},
      {4, 5, {9, 10, 11, 12, 13}, {5, 6, 8, 10, 9}, {5, 6, 8, 10, 9}, {4, 2, 4, 3, 1}},
      {5, 7, {6, 7, 8, 9, 10, 11, 12}, {5, 6, 8, 7, 10, 13, 14}, {5, 6, 7, 8, 10, 13, 14}, {4, 2, 4, 4, 3, 3, 1}},
      {6, 0, {}, {}, {}, {}},
      {7, 0, {}, {}, {}, {}},
  };
  // Kind 5 is the one whose names and colours differ in order: its third item has name 8 but
  // colour 7, and its fourth name 7 but colour 8.
  for (const auto& c : cases) {
    EXPECT_EQ(dbreports::ItemCount(c.kind), c.count) << c.kind;
    for (int k = 1; k <= 14; ++k) {
      // Items past the kind's count must give 0 in every table; the flag also keeps the expected
      // lists from being indexed past their end.
      const bool in = k <= c.count;
      EXPECT_EQ(dbreports::ItemFieldPos(c.kind, k), in ? c.pos[k - 1] : 0) << c.kind << " " << k;
      EXPECT_EQ(dbreports::ItemNameTab(c.kind, k), in ? c.names[k - 1] : 0) << c.kind << " " << k;
      EXPECT_EQ(dbreports::ItemColorTab(c.kind, k), in ? c.colors[k - 1] : 0) << c.kind << " " << k;
      EXPECT_EQ(dbreports::ItemDecimalsTab(c.kind, k), in ? c.decimals[k - 1] : 0) << c.kind << " " << k;
      EXPECT_EQ(dbreports::ItemFieldNo(c.kind, k, AllTicked()), in ? c.pos[k - 1] : 0) << c.kind << " " << k;
    }
  }
}

TEST(ChartItems, CaptionsAreTheQuantityNames) {
  EXPECT_EQ(ItemCaption(1, 1), QStringLiteral(u"Vраб"));
  EXPECT_EQ(ItemCaption(1, 9), QStringLiteral(u"Vсум.раб"));
  EXPECT_EQ(ItemCaption(2, 9), QStringLiteral(u"Vобщ"));
  EXPECT_EQ(ItemCaption(4, 4), QStringLiteral(u"Q раб."));
  EXPECT_EQ(ItemCaption(5, 3), QStringLiteral(u"Ккорр"));
  EXPECT_EQ(ItemCaption(5, 4), QStringLiteral(u"Ксжим"));
  EXPECT_EQ(ItemCaption(5, 6), QStringLiteral(u"Q стд."));
  EXPECT_EQ(ItemCaption(5, 7), QStringLiteral(u"Батарея"));
  EXPECT_EQ(ItemCaption(1, 11), QString());
  // Name numbers run from 1 to 14, so 0 and 15 are the nearest ones outside and give an empty
  // text.
  EXPECT_EQ(dbreports::SeriesNames(0), QString());
  EXPECT_EQ(dbreports::SeriesNames(15), QString());
}

TEST(ChartItems, TickedItemsTakeTheSeriesInOrderWithoutGaps) {
  // Eleven values are given and the other three are zero, which means no series; this matches the
  // eleven items of kind 2.
  std::array<int, 14> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_EQ(dbreports::ItemSeries(2, AllTicked()), all);

  std::vector<bool> some(14, false);
  // Indexes 1, 4 and 9 are the items 2, 5 and 10, which become series 1, 2 and 3.
  some[1] = some[4] = some[9] = true;
  const std::array<int, 14> three{0, 1, 0, 0, 2, 0, 0, 0, 0, 3};
  EXPECT_EQ(dbreports::ItemSeries(1, some), three);
  EXPECT_EQ(dbreports::ItemFieldNo(1, 1, some), 0);
  EXPECT_EQ(dbreports::ItemDecimals(1, 5, some), 4);
  // The decimals table holds 1 for this item, but without a tick the answer is 0.
  EXPECT_EQ(dbreports::ItemDecimals(1, 4, some), 0);

  // A tick beyond the kind's items and a short tick list draw nothing.
  EXPECT_EQ(dbreports::ItemSeries(4, AllTicked())[5], 0);
  // Item 3 lies past the end of a list of two ticks and counts as not ticked.
  EXPECT_EQ(dbreports::ItemFieldNo(1, 3, std::vector<bool>(2, true)), 0);
  EXPECT_EQ(dbreports::ItemSeries(6, AllTicked()), (std::array<int, 14>{}));
}

TEST(ChartItems, InstantaneousCorrectionFactorTakesColourSevenAndCompressionEight) {
  testsupport::TempHome home;
  ASSERT_TRUE(dbreports::LoadChartColors(home.ctx()));
  const auto& defaults = dbreports::DefSeriesColors();
  // Colour entries count from 1 and the array from 0, so entry 7 is defaults[6].
  EXPECT_EQ(dbreports::ChartSeriesColor(home.ctx(), dbreports::ItemColorTab(5, 3)), defaults[6]);
  EXPECT_EQ(dbreports::ChartSeriesColor(home.ctx(), dbreports::ItemColorTab(5, 4)), defaults[7]);
  EXPECT_EQ(dbreports::ChartSeriesColor(home.ctx(), dbreports::ItemColorTab(1, 7)), defaults[6]);
}

TEST(ChartItems, BlackAndWhiteMakesEverySeriesAndGroupColourBlack) {
  testsupport::TempHome home;
  ASSERT_TRUE(dbreports::LoadChartColors(home.ctx()));
  EXPECT_EQ(dbreports::ChartSeriesColor(home.ctx(), 1), 0xFF00FFu);
  // Group colour 5 is the eleventh series colour, hence index 10.
  EXPECT_EQ(dbreports::GroupSeriesColor(home.ctx(), 5), dbreports::DefSeriesColors()[10]);
  // Set after the load: the loaded colours stay as they are, and the lookups themselves answer
  // black.
  home.ctx().Part<dbreports::ChartSettings>().style.bytes[dbreports::ChartStyle::BlackWhite] = 1;
  for (int e = 1; e <= 14; ++e) EXPECT_EQ(dbreports::ChartSeriesColor(home.ctx(), e), 0u) << e;
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(dbreports::GroupSeriesColor(home.ctx(), j), 0u) << j;
}

}  // namespace
