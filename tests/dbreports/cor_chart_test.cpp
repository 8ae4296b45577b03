/*
 * Takes the corrector chart from table rows to the finished plot: rows are appended, the kind,
 * ticks and period are set, and the build turns the query's rows into points, statistics, titles
 * and a legend. A build of stored item values ends by switching to the scaled view, so a second
 * build without a reset maps the same rows onto 0 to 100 using the statistics of the first. Other
 * tests cover a stop, unreadable values, the checks before a preview and the start through the
 * wait window.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "chart_fixture.h"
#include "database/bdmesk_state.h"
#include "database/db_start_steps.h"
#include "database/field_access.h"
#include "dbreports/charts/chart_query.h"
#include "dbreports/charts/chart_settings.h"
#include "dbreports/charts/cor_chart_build.h"
#include "reports/report_hooks.h"
#include "shell/wr_bd_state.h"

namespace {

using charttest::ChartDb;
using charttest::HourAt;
using charttest::Ms;
namespace kind = database::kind;

// Charts over tables the program made itself: SQLite files through the table layer.
class CorChart : public ::testing::Test {
 protected:
  // Passes the period on as the texts made for this kind. True means that there are at least two
  // rows to draw.
  bool Query(int chartKind) {
    const auto [from, to] = dbreports::GrafPeriod(db.ctx(), chartKind);
    return dbreports::OpenGrafQuery(db.ctx(), from, to);
  }
  // Resets statistics, view and plot first, so it draws stored values however often it is called.
  void Build() {
    db.FreshChart();
    dbreports::BuildCorGraf(db.ctx());
  }
  ChartDb db;
};

TEST_F(CorChart, OneRowIsNoChartTwoRowsAre) {
  db.HourRow(HourAt(0), {{9, "1"}});
  db.Chart(1, {1});
  EXPECT_FALSE(Query(1));
  bool setupClosed = false;
  // With too little data the build reports it and calls this hook to close the set-up window.
  db.ctx().Part<dbreports::ChartHooks>().CloseMakeGrafMK = [&] { setupClosed = true; };
  Build();
  EXPECT_EQ(db.ui().messages, QStringList{QStringLiteral(u"В БД нет данных!")});
  EXPECT_TRUE(setupClosed);
  EXPECT_TRUE(db.plot().Points[0].isEmpty());

  db.HourRow(HourAt(1), {{9, "2"}});
  EXPECT_TRUE(Query(1));
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 2, 9), "1");  // back on the first row
}

TEST_F(CorChart, AKindOutsideTheSixOrNoIdentifierTouchesNothing) {
  db.HourRow(HourAt(0), {{9, "1"}});
  db.HourRow(HourAt(1), {{9, "2"}});
  db.Chart(7, {});
  EXPECT_FALSE(Query(7));
  // No SQL has been set, so the kind is checked before the hourly query is touched.
  EXPECT_FALSE(db.ts().Of(kind::nHour).Q.HasSql());
  db.Chart(1, {1});
  db.ts().PrepQueryBD(kind::Mesk);  // no registry row shown
  ASSERT_EQ(database::DBText_kIdentif(db.ctx()), "");
  EXPECT_FALSE(Query(1));
  EXPECT_FALSE(db.ts().Of(kind::nHour).Q.HasSql());
}

TEST_F(CorChart, TheQueryReadsOnlyTheRecordNumberTheTimeAndTheTickedItems) {
  // Field 13 belongs to item 5. Field 17 is filled although no item of kind 1 uses it, to show
  // that it is left out.
  db.HourRow(HourAt(0), {{9, "1.5"}, {10, "2.5"}, {13, "0.3"}, {17, "help"}});
  db.HourRow(HourAt(1), {{9, "1.6"}, {10, "2.6"}, {13, "0.4"}, {17, "help"}});
  db.Chart(1, {1, 5});
  ASSERT_TRUE(Query(1));
  EXPECT_FALSE(database::GetFieldBD(db.ctx(), 2, 1).isEmpty());
  EXPECT_FALSE(database::GetFieldBD(db.ctx(), 2, 18).isEmpty());
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 2, 9), "1.5");
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 2, 13), "0.3");
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 2, 10), "");  // not ticked, not read
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 2, 17), "");
  // Kind 6 has no items to tick; its query reads field 17 instead of item fields.
  db.Chart(6, {});
  ASSERT_TRUE(Query(6));
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 2, 17), "help");
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 2, 9), "");
}

TEST_F(CorChart, PeriodTextsCarryTimesExceptForDailyAndMonthlyCharts) {
  db.setup().period = {QDate(2024, 3, 1), QTime(7, 30), QDate(2024, 3, 9), QTime(22, 5)};
  for (int k = 1; k <= 6; ++k) {
    const auto [from, to] = dbreports::GrafPeriod(db.ctx(), k);
    // Kinds 2 and 3 are the daily and the monthly chart.
    const bool dates = k == 2 || k == 3;
    EXPECT_EQ(from, dates ? QStringLiteral("01.03.2024") : QStringLiteral("01.03.2024 07:30")) << k;
    EXPECT_EQ(to, dates ? QStringLiteral("09.03.2024") : QStringLiteral("09.03.2024 22:05")) << k;
  }
}

TEST_F(CorChart, StoredValuesThenTheScaledViewWithItsPercentColumn) {
  const char* values[] = {"10", "20", "15"};
  // Field 9 varies and field 13 stays the same, so the scaled view below meets both a normal range
  // and a range of zero.
  for (int i = 0; i < 3; ++i) db.HourRow(HourAt(i), {{9, values[i]}, {13, "0.5"}});
  db.Chart(1, {1, 5});
  Build();
  EXPECT_EQ(db.Ys(1), QList<double>({10, 20, 15}));
  // Item 5 is the second ticked one and so draws as series 2. The statistics go by item number
  // instead, which is why its times are asked for under 5 further down.
  EXPECT_EQ(db.Ys(2), QList<double>({0.5, 0.5, 0.5}));
  // Points carry the time as milliseconds since the epoch.
  EXPECT_EQ(db.plot().Points[0][1].x(), Ms(HourAt(1)));
  const dbreports::ChartMinMax& mm = db.state().MinMaxVal;
  EXPECT_EQ(mm.Min(1), 10);
  EXPECT_EQ(mm.Max(1), 20);
  EXPECT_EQ(mm.MinTime(1), HourAt(0));
  EXPECT_EQ(mm.MaxTime(1), HourAt(1));
  // Series 12 and 13 stay empty for stored values; the scaled view uses them for level lines at
  // 110 and -10.
  EXPECT_TRUE(db.plot().Points[11].isEmpty());
  // The build itself has switched to the scaled view for the next call.
  EXPECT_EQ(db.state().RealValues, 0);
  const QStringList legend = db.LegendTexts();
  ASSERT_EQ(legend.size(), 3);
  EXPECT_EQ(legend[0], QStringLiteral("|имя       |min                           |max                           |"));
  EXPECT_EQ(legend[1], QStringLiteral("|Vраб      |10.0 * 01.03.2024 00:00       |20.0 * 01.03.2024 01:00       |"));
  EXPECT_EQ(db.plot().LegendHeight, 63);
  // The fixture's default period is 400 days from 1 March 2024, which ends on 5 April 2025.
  EXPECT_EQ(db.plot().Title[0], QStringLiteral(u"часовой архив  с 01.03.2024 00:00 по 05.04.2025 00:00"));
  EXPECT_TRUE(db.plot().Title[1].startsWith(QStringLiteral(u"корректор ")));
  EXPECT_TRUE(db.plot().Title[1].contains(QStringLiteral(u" N 123456 / организация - \"ООО Газ\""))) << db.plot().Title[1].toStdString();

  // МАСШТАБ: the same rows again, mapped onto 0..100 with the statistics kept.
  db.plot().ClearPoints();
  // Called directly, because the fixture's own helper would reset the statistics and the view and
  // draw stored values again.
  dbreports::BuildCorGraf(db.ctx());
  EXPECT_EQ(db.Ys(1), QList<double>({0, 100, 50}));
  EXPECT_EQ(db.Ys(2), QList<double>({0, 0, 0}));  // equal values
  EXPECT_EQ(db.Ys(12), QList<double>({110, 110, 110}));
  EXPECT_EQ(db.Ys(13), QList<double>({-10, -10, -10}));
  const QStringList scaled = db.LegendTexts();
  ASSERT_EQ(scaled.size(), 3);
  EXPECT_TRUE(scaled[0].endsWith(QStringLiteral("|% ")));
  EXPECT_TRUE(scaled[1].endsWith(QStringLiteral("|0.10000"))) << scaled[1].toStdString();
  EXPECT_EQ(mm.PercentText(1), QStringLiteral("0.10000"));
  EXPECT_EQ(mm.PercentText(5), QStringLiteral("0.00000"));
  EXPECT_EQ(mm.MinTime(5), HourAt(0));  // equal values keep the earlier time
  EXPECT_EQ(mm.MaxTime(5), HourAt(0));
}

TEST_F(CorChart, TheLegendEndsRowsWithPatternsAndGoesBlackInBlackAndWhite) {
  // Two rows are the fewest that make a chart.
  for (int i = 0; i < 2; ++i)
    db.HourRow(HourAt(i), {{9, "1"}, {10, "2"}, {11, "3"}, {12, "4"}, {13, "5"}, {14, "6"}});
  db.Chart(1, {1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(dbreports::LoadChartColors(db.ctx()));
  auto& style = db.ctx().Part<dbreports::ChartSettings>().style;
  // The first byte 0 asks for dashed lines, and the legend then shows each pattern.
  style.bytes = {0, 1, 1, 0, 1};
  Build();
  const QStringList legend = db.LegendTexts();
  ASSERT_EQ(legend.size(), 7);
  // There are five patterns, so the sixth row starts again with the first.
  const char* patterns[] = {" _______________", " _ _ _ _ _ _ _ _", " ___ _ ___ _ ___", " ___ _ _ ___ _ _",
                            " ___ ___ ___ ___", " _______________"};
  for (int r = 1; r <= 6; ++r) EXPECT_TRUE(legend[r].endsWith(QLatin1String(patterns[r - 1]))) << r;
  EXPECT_EQ(db.plot().LegendHeight, 63 + 14 * 6);
  EXPECT_EQ(quint32(db.plot().Legend.Lines()[1].colour), 0xFF00FFu);
  EXPECT_EQ(db.plot().Rgb[0], 0xFF00FFu);

  // Solid lines, with the fourth byte switching to black and white; the header must turn black
  // too.
  style.bytes = {1, 1, 1, 1, 1};
  Build();
  for (const polling::ColouredLine& l : db.plot().Legend.Lines()) EXPECT_EQ(quint32(l.colour), 0u) << l.text.toStdString();
  for (int n = 0; n < 6; ++n) EXPECT_EQ(db.plot().Rgb[n], 0u) << n;
}

TEST_F(CorChart, InstantaneousValuesSwapTheColoursOfKkorrAndKsgim) {
  for (int i = 0; i < 2; ++i)
    db.Append(kind::nMeas, ChartDb::kIdent, {{5, HourAt(i)}, {8, "0.99"}, {9, "1.01"}});
  // Items 3 and 4 of kind 5 read fields 8 and 9 and become series 1 and 2.
  db.Chart(5, {3, 4});
  ASSERT_TRUE(dbreports::LoadChartColors(db.ctx()));
  Build();
  const auto& colors = db.ctx().Part<dbreports::ChartSettings>().colors;
  EXPECT_EQ(db.plot().Rgb[0], dbreports::ChartColorRgb(colors.SeriesColors[6]));  // "Ккорр" in entry 7
  EXPECT_EQ(db.plot().Rgb[1], dbreports::ChartColorRgb(colors.SeriesColors[7]));  // "Ксжим" in entry 8
  EXPECT_EQ(db.Ys(1), QList<double>({0.99, 0.99}));
  EXPECT_EQ(db.Ys(2), QList<double>({1.01, 1.01}));
  EXPECT_TRUE(db.LegendTexts()[1].startsWith(QStringLiteral(u"|Ккорр     |")));
}

TEST_F(CorChart, FlowClassesDrawFiveMinuteLevelsAndTheirLegend) {
  db.HourRow(HourAt(0), {{17, "abcdx.oO?xxxxxxx"}});
  // Adds no points but still counts towards the two rows a chart needs.
  db.HourRow(HourAt(1), {{17, "abcdx.oO?xxxxxx"}});  // 15 characters: nothing
  db.Chart(6, {});
  Build();
  EXPECT_EQ(db.Ys(1), QList<double>({0, 0.5, 1.5, 2.5, 0, 0, 0, 0, 0, 0, 0, 0}));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(db.plot().Points[0][i].x(), Ms(HourAt(0).addSecs(300 * i))) << i;
  // The further series are level lines with one point for each of the twelve drawn, here at 3, 1
  // and -0.5.
  EXPECT_EQ(db.Ys(2), QList<double>(12, 3));
  EXPECT_EQ(db.Ys(4), QList<double>(12, 1));
  EXPECT_EQ(db.Ys(7), QList<double>(12, -0.5));
  EXPECT_TRUE(db.plot().Points[4].isEmpty());
  EXPECT_EQ(db.plot().Rgb[0], 0x0000FFu);
  EXPECT_EQ(db.plot().LegendHeight, 119);
  EXPECT_FALSE(db.plot().MarksPanelShown);
  EXPECT_TRUE(db.plot().ChartLegendShown);
  const QStringList legend = db.LegendTexts();
  ASSERT_EQ(legend.size(), 5);
  EXPECT_EQ(legend[1], QStringLiteral("\"3\" - Qmax   "));
  EXPECT_EQ(db.state().RealValues, 1);  // no scaled view
}

TEST_F(CorChart, AStopAtTheFirstPumpKeepsTheRowsDrawnAndWritesTheLegend) {
  for (int i = 0; i < 160; ++i) db.HourRow(HourAt(i), {{9, QString::number(i)}});
  db.Chart(1, {1});
  int pumps = 0;
  // Declared after the counter and so destroyed before it: a queued call that was not delivered
  // goes away with this object and cannot touch a dead counter.
  QObject guard;
  // Queued, so it runs when the build first lets the event loop work; the count proves that this
  // happened.
  QMetaObject::invokeMethod(&guard, [&] {
    ++pumps;
    db.ctx().Part<shell::WrBDState>().StopWrBD = 1;
  }, Qt::QueuedConnection);
  Build();
  EXPECT_EQ(pumps, 1);
  // The values 0 to 150 are drawn by the time the stop is seen; the other nine rows are left out.
  EXPECT_EQ(db.plot().Points[0].size(), 151);
  EXPECT_EQ(db.Ys(1).last(), 150);
  EXPECT_EQ(db.LegendTexts().size(), 2);
  // The table is closed after a stop as well.
  EXPECT_FALSE(db.ts().Of(kind::nHour).T.Active());
}

TEST_F(CorChart, ValuesThatAreNoNumberDrawAsZeroWithOneMessageABuild) {
  db.HourRow(HourAt(0), {{9, "abc"}, {10, ""}});
  db.HourRow(HourAt(1), {{9, "7"}, {10, ""}});
  db.HourRow(HourAt(2), {{9, "8"}, {10, ""}});
  db.Chart(1, {1, 2});
  Build();
  // "abc" draws as 0 and also counts in the statistics, which is why the minimum is 0 and not 7.
  EXPECT_EQ(db.Ys(1), QList<double>({0, 7, 8}));
  EXPECT_EQ(db.Ys(2), QList<double>({0, 0, 0}));
  // One message for the whole build, not one for each field.
  EXPECT_EQ(db.ui().messages.size(), 1);
  EXPECT_EQ(db.state().MinMaxVal.Min(1), 0);
}

// The time field is changed behind the program's back through Qt SQL and its SQLite driver.
TEST_F(CorChart, AnUnreadableTimeEndsTheBuildNamingItsRecordAndKeepsWhatWasDrawn) {
  // For daily rows field 7 holds the date and field 20 the time that the chart uses.
  for (int d = 1; d <= 3; ++d)
    db.Append(kind::nDay, ChartDb::kIdent, {{7, QDate(2024, 3, d)}, {9, QString::number(d)}, {20, HourAt(24 * d)}});
  const QString path = db.ts().Of(kind::nDay).TabPathBD;
  ASSERT_EQ(dbtest::RawExec(path, {QStringLiteral("UPDATE nDay SET dDT_Corr='garbage' WHERE rowid=3")}), "");
  db.Chart(2, {1});
  Build();
  EXPECT_EQ(db.Ys(1), QList<double>({1}));
  ASSERT_EQ(db.ui().messages.size(), 1);
  // The message gives the record number and the stored text, so the row can be found in the table.
  EXPECT_TRUE(db.ui().messages[0].contains("3: 'garbage'")) << db.ui().messages[0].toStdString();
  // The legend is still written, a header and one row, and the table is closed.
  EXPECT_EQ(db.LegendTexts().size(), 2);
  EXPECT_FALSE(db.ts().Of(kind::nDay).T.Active());
}

TEST_F(CorChart, PreviewNeedsATickExceptForFlowClassesAndAColourListThatReads) {
  db.Chart(1, {});
  // Set beforehand to see whether the call clears it: a refused start must leave the stop flag
  // alone, and a start that succeeds sets it to 0.
  db.ctx().Part<shell::WrBDState>().StopWrBD = 1;
  EXPECT_FALSE(dbreports::StartChartMK(db.ctx()));
  EXPECT_EQ(db.ui().messages, QStringList{QStringLiteral(u"Не выбран график!")});
  EXPECT_EQ(db.ctx().Part<shell::WrBDState>().StopWrBD, 1);
  db.Chart(6, {});
  EXPECT_TRUE(dbreports::StartChartMK(db.ctx()));
  EXPECT_EQ(db.ctx().Part<shell::WrBDState>().StopWrBD, 0);
  // 60 lies outside the list of 50 colours, so the colour load fails and the preview is refused
  // even though kind 6 needs no tick.
  db.Write("Graph\\ColorG.000", "13\r\n60\r\n");
  db.ctx().Part<shell::WrBDState>().StopWrBD = 1;
  EXPECT_FALSE(dbreports::StartChartMK(db.ctx()));
  ASSERT_EQ(db.ui().messages.size(), 2);
  EXPECT_TRUE(db.ui().messages[1].contains("60"));
  EXPECT_EQ(db.ctx().Part<shell::WrBDState>().StopWrBD, 1);
}

TEST_F(CorChart, TheWaitWindowsOperationFiveBuildsTheChartThroughItsSlot) {
  db.HourRow(HourAt(0), {{9, "3"}});
  db.HourRow(HourAt(1), {{9, "4"}});
  db.Chart(1, {1});
  // Done by hand here, because the build is started by the wait window's operation and not by the
  // fixture's helper.
  db.FreshChart();
  const auto& h = db.ctx().Part<database::BDmeskHooks>();
  // These hooks are how the database code reaches the charts; the operation below depends on them
  // being set.
  ASSERT_TRUE(h.BuildCorGraf && h.GrafPeriod && h.OpenGrafQuery && h.CloseGrafTab);
  EXPECT_TRUE(bool(db.ctx().Part<reports::ReportHooks>().OpenCorChartOfSel));
  database::RunWrBDOperation(db.ctx(), 5);
  EXPECT_EQ(db.Ys(1), QList<double>({3, 4}));
  db.ctx().Part<database::BDmeskRecord>().GroupChartFlag = 1;  // a group chart builds elsewhere
  // Empties the points of the first run, so that any point found afterwards would come from the
  // second.
  db.FreshChart();
  database::RunWrBDOperation(db.ctx(), 5);
  EXPECT_TRUE(db.plot().Points[0].isEmpty());
}

TEST_F(CorChart, DailyChartsWithElevenTickedItemsUseElevenSeries) {
  QMap<int, QVariant> fields = {{7, QDate(2024, 3, 1)}, {20, HourAt(10)}};
  // Each field holds its own position as its value, so a series shows which field it was read
  // from.
  for (int pos : {9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22}) fields.insert(pos, QString::number(pos));
  db.Append(kind::nDay, ChartDb::kIdent, fields);
  fields[7] = QDate(2024, 3, 2);
  // 34 hours after the start is 10:00 on the next day, matching the new date.
  fields[20] = HourAt(34);
  db.Append(kind::nDay, ChartDb::kIdent, fields);
  db.Chart(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  Build();
  const int positions[] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22};
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(db.Ys(n), QList<double>(2, positions[n - 1])) << n;
  // Items 2 and 9 read fields 10 and 17 and move up to series 1 and 2; the eleven series of the
  // previous build must be gone.
  db.Chart(2, {2, 9});
  Build();
  EXPECT_EQ(db.Ys(1), QList<double>(2, 10));
  EXPECT_EQ(db.Ys(2), QList<double>(2, 17));
  EXPECT_TRUE(db.plot().Points[2].isEmpty());
}

}  // namespace
