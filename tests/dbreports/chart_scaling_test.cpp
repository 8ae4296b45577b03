/*
 * Checks two pieces of chart arithmetic that need no context: the running minimum and maximum of
 * an item with their times, which map its values onto 0 to 100, and the splitting of a flow class
 * text into timed levels. Values go in through updates before they are scaled, because the scale
 * rests on what has been seen so far.
 */
#include <gtest/gtest.h>

#include "dbreports/charts/chart_scaling.h"
#include "dbreports/charts/flow_classes.h"

namespace {

const QDateTime kT0(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

TEST(ChartScaling, TenTwentyFifteenScaleToZeroHundredFifty) {
  dbreports::ChartMinMax mm;
  const double values[] = {10, 20, 15};
  for (int i = 0; i < 3; ++i) mm.Update(2, values[i], kT0.addSecs(3600 * i));
  EXPECT_DOUBLE_EQ(mm.Min(2), 10);
  EXPECT_DOUBLE_EQ(mm.Max(2), 20);
  EXPECT_EQ(mm.MinTime(2), kT0);
  EXPECT_EQ(mm.MaxTime(2), kT0.addSecs(3600));
  EXPECT_DOUBLE_EQ(mm.Scaled(2, 10), 0);
  EXPECT_DOUBLE_EQ(mm.Scaled(2, 20), 100);
  // (15 - 10) / (20 - 10) x 100 = 50.
  EXPECT_DOUBLE_EQ(mm.Scaled(2, 15), 50);
  // The text gives the size of one percent: (20 - 10) / 100 = 0.1.
  EXPECT_EQ(mm.PercentText(2).trimmed(), QString("0.10000"));
  EXPECT_TRUE(mm.FirstValFlag(1));
  EXPECT_FALSE(mm.FirstValFlag(2));
}

TEST(ChartScaling, EqualValuesScaleToZeroAndKeepTheEarlierTime) {
  dbreports::ChartMinMax mm;
  mm.Update(1, 7, kT0);
  // An equal value does not replace the stored time, and a range of zero must scale to 0 instead
  // of dividing by it.
  mm.Update(1, 7, kT0.addSecs(3600));
  EXPECT_EQ(mm.MinTime(1), kT0);
  EXPECT_EQ(mm.MaxTime(1), kT0);
  EXPECT_DOUBLE_EQ(mm.Scaled(1, 7), 0);
  EXPECT_EQ(mm.PercentText(1).trimmed(), QString("0.00000"));
}

TEST(ChartScaling, AResetMakesTheNextValueTheFirstAgain) {
  dbreports::ChartMinMax mm;
  mm.Update(3, -5, kT0);
  mm.Update(3, 50, kT0);
  mm.ResetMinMax();
  EXPECT_TRUE(mm.FirstValFlag(3));
  // 4 lies between the old limits -5 and 50, so either limit surviving the reset would show.
  mm.Update(3, 4, kT0.addDays(1));
  EXPECT_DOUBLE_EQ(mm.Min(3), 4);
  EXPECT_DOUBLE_EQ(mm.Max(3), 4);
  EXPECT_EQ(mm.MinTime(3), kT0.addDays(1));
}

TEST(FlowClasses, CharactersFiveToSixteenGiveLevelsFiveMinutesApart) {
  // The first four characters are skipped. Of the next twelve ".", "o" and "O" give 0.5, 1.5 and
  // 2.5 and the others 0; at 300 seconds each they fill one hour.
  const QString field = QStringLiteral("abcdx.oO?xxxxxxx");
  const std::vector<dbreports::FlowClassPoint> points = dbreports::FlowClassPoints(field, kT0);
  ASSERT_EQ(points.size(), 12u);
  const double levels[12] = {0, 0.5, 1.5, 2.5, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) {
    EXPECT_DOUBLE_EQ(points[i].level, levels[i]) << i;
    EXPECT_EQ(points[i].x, kT0.addSecs(300 * i)) << i;
  }
  EXPECT_EQ(dbreports::FlowClassPoints(field + "OOO", kT0).size(), 12u);
}

TEST(FlowClasses, AShorterFieldAddsNothing) {
  EXPECT_TRUE(dbreports::FlowClassPoints(QStringLiteral("abcdx.oO?xxxxxx"), kT0).empty());
  EXPECT_TRUE(dbreports::FlowClassPoints(QString(), kT0).empty());
}

}  // namespace
