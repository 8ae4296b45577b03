/*
 * Checks the chart of a whole group, built from the rows of the selection grid. ReadGroupRow turns
 * one grid row into a time and six values, BuildGroupGraf feeds the rows to the plot as series
 * with a legend, and CaliberGroupGraf redraws the rows the build kept, scaled to percent. The
 * chart kind, the ticked parameters and the period are shared state in the context, so a test sets
 * them before it builds.
 */
#include <gtest/gtest.h>

#include "dbreports/chart_fixture.h"
#include "dbreports/charts/chart_colors.h"
#include "dbreports/charts/chart_items.h"
#include "dbreports/charts/chart_settings.h"
#include "dbreports/charts/group_chart_build.h"
#include "dbreports/group/select_record.h"
#include "dbreports/group/select_state.h"

namespace {

using charttest::ChartDb;

// A group chart over a selection grid the test fills, in the program's own tables' home
// (SQLite files through Qt SQL behind the registered reports).
class GroupChart : public ::testing::Test {
 protected:
  // Row 0 of the grid is its header, so a row count of 1 means no data. The nine columns hold the
  // date, the time, the six values and one more that these tests leave empty.
  GroupChart() {
    EXPECT_TRUE(dbreports::LoadChartColors(db.ctx()));
    setup().NameGr = QStringLiteral(u"Г1");
    setup().period = {QDate(2024, 3, 1), QTime(0, 0), QDate(2024, 3, 31), QTime(0, 0)};
    dbreports::ChartSource(db.ctx()) = 1;
    grid().SetColCount(9);
    grid().SetRowCount(1);
    db.FreshChart();
  }
  dbreports::MakeGrafGrRecord& setup() { return db.ctx().Part<dbreports::MakeGrafGrRecord>(); }
  shell::GridModel& grid() { return db.ctx().Part<dbreports::SelectBDRecord>().sgSelArc(); }
  // Takes parameter numbers counted from 1 and clears earlier ticks: Tick({2, 5}) sets only
  // elements 1 and 4.
  void Tick(std::initializer_list<int> pars) {
    setup().ticked.assign(6, false);
    for (int j : pars) setup().ticked[size_t(j - 1)] = true;
  }
  // A grid row: date, time and the six values.
  void Row(const QString& date, const QString& time, const QStringList& values) {
    // The old row count is the index of the new row, so the first call fills row 1, under the
    // header. Parameter n lands in column n + 1.
    const int r = grid().RowCount();
    grid().SetRowCount(r + 1);
    grid().SetCell(0, r, date);
    grid().SetCell(1, r, time);
    for (int c = 0; c < values.size(); ++c) grid().SetCell(c + 2, r, values[c]);
  }
  QList<QPointF> Points(int series) { return db.plot().Points[size_t(series - 1)]; }
  static double Ms(const QDateTime& t) { return double(t.toMSecsSinceEpoch()); }

  ChartDb db;
};

// Kind 1 keeps the time of the row, 05:00 here, while kind 2 ignores it and puts the same row at
// midnight.
TEST_F(GroupChart, RowsWithoutADateAreSkippedDashesReadZeroAndTheTimeFollowsTheArchive) {
  Tick({1, 2});
  Row("01.03.2024", "05:00", {"1.5", "--", "9", "9", "9", "9"});
  Row("--", "06:00", {"7", "7", "7", "7", "7", "7"});
  Row("", "07:00", {"7", "7", "7", "7", "7", "7"});
  const struct {
    int kind, row;
    dbreports::GroupRowRead read;
    QDateTime time;
  } cases[] = {
      {1, 1, dbreports::GroupRowRead::Read, QDateTime(QDate(2024, 3, 1), QTime(5, 0), Qt::UTC)},
      {2, 1, dbreports::GroupRowRead::Read, QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC)},
      {1, 2, dbreports::GroupRowRead::NoDate, {}},
      {2, 3, dbreports::GroupRowRead::NoDate, {}},
  };
  for (const auto& c : cases) {
    dbreports::ChartKind(db.ctx()) = c.kind;
    // Cleared so that a time left by the case before cannot pass the check below.
    db.ctx().Part<dbreports::SelectState>().GrRowTime = {};
    EXPECT_EQ(dbreports::ReadGroupRow(db.ctx(), c.row), c.read) << c.row;
    const auto& v = db.ctx().Part<dbreports::GroupChartState>().GrRowValues;
    if (c.read != dbreports::GroupRowRead::Read) {
      // The cases before left 1.5 in the values, so this also shows that a row without a date
      // resets them rather than keeping the last ones read.
      EXPECT_EQ(v, dbreports::GroupValues{}) << c.row;
      continue;
    }
    EXPECT_EQ(db.ctx().Part<dbreports::SelectState>().GrRowTime.toMSecsSinceEpoch(), c.time.toMSecsSinceEpoch());
    EXPECT_EQ(v, (dbreports::GroupValues{1.5f, 0, 0, 0, 0, 0}));  // unticked columns are not read
  }
  EXPECT_TRUE(db.ui().messages.isEmpty());
}

// The time cells are empty, as a daily row needs none; the times in the title come from the period
// of the set-up.
TEST_F(GroupChart, ADailyChartSitsAtMidnightAndItsTitleShowsTheTimes) {
  Tick({1});
  dbreports::ChartKind(db.ctx()) = 2;
  Row("01.03.2024", "", {"10", "0", "0", "0", "0", "0"});
  Row("02.03.2024", "", {"12", "0", "0", "0", "0", "0"});
  dbreports::BuildGroupGraf(db.ctx());
  EXPECT_EQ(db.plot().Title, QStringList{QStringLiteral(
                                 u"график группы \"Г1\" суточный архив с 01.03.2024 00:00 по 31.03.2024 00:00")});
  const QDateTime d1(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC), d2(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC);
  EXPECT_EQ(Points(1), (QList<QPointF>{{Ms(d1), 10}, {Ms(d2), 12}}));
  EXPECT_EQ(db.ctx().shell.PeriodStart.date(), QDate(2024, 3, 1));
  EXPECT_EQ(db.ctx().shell.PeriodEnd.date(), QDate(2024, 3, 31));
}

// Series are filled without gaps in the order of the ticked parameters: parameter 2 goes to series
// 1 and parameter 5 to series 2. Colour and name still follow the parameter number, not the series
// number.
TEST_F(GroupChart, TickedParametersTakeTheFirstSeriesAndTheGroupNamesInTheLegend) {
  Tick({2, 5});
  dbreports::ChartKind(db.ctx()) = 1;
  Row("01.03.2024", "00:00", {"1", "2.25", "3", "4", "5.5", "6"});
  Row("01.03.2024", "01:00", {"1", "4", "3", "4", "7", "6"});
  int fed = 0;
  QObject::connect(&db.plot(), &dbreports::ChartPlot::Fed, [&] { ++fed; });
  dbreports::BuildGroupGraf(db.ctx());
  EXPECT_EQ(fed, 1);  // every series takes its points at once
  const QDateTime h0(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC), h1 = h0.addSecs(3600);
  EXPECT_EQ(Points(1), (QList<QPointF>{{Ms(h0), 2.25}, {Ms(h1), 4}}));
  EXPECT_EQ(Points(2), (QList<QPointF>{{Ms(h0), 5.5}, {Ms(h1), 7}}));
  for (int n = 3; n <= 13; ++n) EXPECT_TRUE(Points(n).isEmpty()) << n;
  EXPECT_EQ(db.plot().Rgb[0], dbreports::ChartColorRgb(dbreports::GroupSeriesColor(db.ctx(), 2)));
  EXPECT_EQ(db.plot().Rgb[1], dbreports::ChartColorRgb(dbreports::GroupSeriesColor(db.ctx(), 5)));
  const QStringList legend = db.LegendTexts();
  ASSERT_EQ(legend.size(), 3);
  EXPECT_TRUE(legend[1].startsWith(QStringLiteral(u"|Vстд      |2.3 * 01.03.2024 00:00"))) << legend[1].toStdString();
  EXPECT_TRUE(legend[2].startsWith(QStringLiteral(u"|Vсум.раб  |5.5 * 01.03.2024 00:00"))) << legend[2].toStdString();
  EXPECT_TRUE(legend[2].contains(QStringLiteral(u"|7.0 * 01.03.2024 01:00"))) << legend[2].toStdString();
  EXPECT_EQ(db.plot().Legend.Lines()[2].colour, polling::LogColour(db.plot().Rgb[1]));
  // Parameter 3: listed as "Vвнш", named "Vавр" in the legend.
  EXPECT_EQ(dbreports::GroupParItems()[2], QStringLiteral(u"Vвнш"));
  EXPECT_EQ(dbreports::GroupParNames(3), QStringLiteral(u"Vавр"));
  EXPECT_EQ(dbreports::GroupParNames(6), QStringLiteral(u"Vсум.ст."));
}

TEST_F(GroupChart, AHeaderOnlyGridGivesAnEmptyChartWithTheHeaderOnlyLegend) {
  Tick({1, 2});
  dbreports::BuildGroupGraf(db.ctx());
  for (int n = 1; n <= 13; ++n) EXPECT_TRUE(Points(n).isEmpty()) << n;
  EXPECT_EQ(db.LegendTexts().size(), 1);
}

// Each series is scaled by its own range, as (value - min) * 100 / (max - min). Parameter 1 runs
// from 10 to 20, so 15 gives 50; parameter 3 runs from 2 to 4, so 3 gives 50 as well.
TEST_F(GroupChart, MasshtabDrawsTheKeptRowsScaledBetweenTheFrameLinesWithThePercentColumn) {
  Tick({1, 3});
  dbreports::ChartKind(db.ctx()) = 1;
  Row("01.03.2024", "00:00", {"10", "0", "2", "0", "0", "0"});
  Row("01.03.2024", "01:00", {"20", "0", "4", "0", "0", "0"});
  Row("01.03.2024", "02:00", {"15", "0", "3", "0", "0", "0"});
  dbreports::BuildGroupGraf(db.ctx());
  grid().SetRowCount(1);  // the selection window is gone: the kept rows are drawn
  dbreports::CaliberGroupGraf(db.ctx());
  QList<double> ys1, ys2;
  for (const QPointF& p : Points(1)) ys1 << p.y();
  for (const QPointF& p : Points(2)) ys2 << p.y();
  EXPECT_EQ(ys1, (QList<double>{0, 100, 50}));
  EXPECT_EQ(ys2, (QList<double>{0, 100, 50}));
  // Series 12 and 13 are the frame lines, 10 above and 10 below the range of 0 to 100. A plain
  // build leaves both empty.
  EXPECT_EQ(Points(12).size(), 3);
  EXPECT_EQ(Points(12)[0].y(), 110);
  EXPECT_EQ(Points(13)[0].y(), -10);
  const QStringList legend = db.LegendTexts();
  ASSERT_EQ(legend.size(), 3);
  EXPECT_TRUE(legend[0].endsWith(QStringLiteral("% ")));
  EXPECT_TRUE(legend[1].contains(QStringLiteral("|0.1"))) << legend[1].toStdString();  // one percent of 10..20
}

// The unreadable date in the third row ends the build, so the good fourth row is not drawn and
// each series keeps two points. Empty values draw as 0, and the three of them give a single
// message; the second message is the one for the date.
TEST_F(GroupChart, ABadDateStopsTheBuildKeepingThePointsAndAnEmptyValueIsReportedOnce) {
  Tick({1, 2});
  dbreports::ChartKind(db.ctx()) = 1;
  Row("01.03.2024", "00:00", {"", "", "0", "0", "0", "0"});
  Row("01.03.2024", "01:00", {"", "3", "0", "0", "0", "0"});
  Row("3x.03.2024", "02:00", {"5", "5", "0", "0", "0", "0"});
  Row("01.03.2024", "03:00", {"6", "6", "0", "0", "0", "0"});
  dbreports::BuildGroupGraf(db.ctx());
  EXPECT_EQ(Points(1).size(), 2);
  EXPECT_EQ(Points(2).size(), 2);
  EXPECT_EQ(Points(1)[0].y(), 0);
  EXPECT_EQ(Points(2)[1].y(), 3);
  ASSERT_EQ(db.ui().messages.size(), 2) << db.ui().messages.join(" / ").toStdString();
  EXPECT_TRUE(db.ui().messages[1].contains(QStringLiteral("3x.03.2024 02:00"))) << db.ui().messages[1].toStdString();
  // The legend is still written after the stop: its header and a line for each of the two series.
  EXPECT_EQ(db.LegendTexts().size(), 3);
}

}  // namespace
