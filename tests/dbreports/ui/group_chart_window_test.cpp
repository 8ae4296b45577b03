/*
 * Builds a group chart straight from a selection grid filled by hand, without running the
 * selection itself. Ticks, source, kind and grid are put into the context first, because the
 * window reads them for its first build once shown. That build must ask the selection to close
 * exactly once; the scaling action then redraws the series in percent and must not ask again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineSeries>
#include <QTextEdit>
#include <QValueAxis>

#include "dbreports/chart_fixture.h"
#include "dbreports/charts/chart_colors.h"
#include "dbreports/charts/chart_items.h"
#include "dbreports/charts/group_chart_setup.h"
#include "dbreports/group/select_record.h"
#include "dbreports/ui/graf_chart_view.h"
#include "dbreports/ui/graf_window.h"
#include "support/pty_pair.h"
#include "support/screenshot.h"

namespace {

// The chart window of a group chart over a filled selection grid, in a home whose tables the
// program made (SQLite through Qt SQL).
TEST(GroupChartWindow, TheFirstBuildDrawsTheGridClosesTheSelectionAndMasshtabScalesTheKeptRows) {
  charttest::ChartDb db;
  auto& ctx = db.ctx();
  ASSERT_TRUE(dbreports::LoadChartColors(ctx));
  auto& setup = ctx.Part<dbreports::MakeGrafGrRecord>();
  setup.NameGr = QStringLiteral(u"Г1");
  setup.ticked = {false, true, false, false, true, false};
  dbreports::ChartSource(ctx) = 1;
  dbreports::ChartKind(ctx) = 1;
  shell::GridModel& grid = ctx.Part<dbreports::SelectBDRecord>().sgSelArc();
  grid.SetColCount(9);
  // Row 0 is left for the heading, so 13 rows hold 12 slots, 00:00 to 11:00.
  grid.SetRowCount(13);
  for (int r = 1; r <= 12; ++r) {
    grid.SetCell(0, r, QStringLiteral("01.03.2024"));
    grid.SetCell(1, r, QStringLiteral("%1:00").arg(r - 1, 2, 10, QLatin1Char('0')));
    // The remainder of r by 4 makes each column swing over four values: column 3 gives 31, 32, 33,
    // 30 and repeats. A constant column would have no range to scale.
    for (int c = 2; c <= 7; ++c) grid.SetCell(c, r, QString::number(c * 10 + r % 4));
  }
  int closed = 0;
  // Connected before the window exists, so a request made during the first build is counted.
  QObject::connect(&ctx.Part<dbreports::SelectBDRecord>(), &dbreports::SelectBDRecord::CloseRequested, [&] { ++closed; });
  dbreports::TfGraf w(ctx);
  w.resize(1000, 700);
  w.show();
  ASSERT_TRUE(WaitFor([&] { return w.Series[1]->count() == 12 && !w.RichEdit_Legend->toPlainText().isEmpty(); }, 8000));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(w.Series[0]->count(), 12);
  EXPECT_FALSE(w.Series[2]->isVisible());
  EXPECT_EQ(w.Series[0]->color(), QColor(QRgb(dbreports::ChartColorRgb(dbreports::GroupSeriesColor(ctx, 2)))));
  EXPECT_EQ(w.Series[1]->color(), QColor(QRgb(dbreports::ChartColorRgb(dbreports::GroupSeriesColor(ctx, 5)))));
  EXPECT_TRUE(w.RichEdit_Legend->toPlainText().contains(QStringLiteral(u"Vсум.раб")));
  EXPECT_TRUE(SaveScreenshot(w, QStringLiteral("TfGraf_group")));
  w.CaliberGr->trigger();
  ASSERT_TRUE(WaitFor([&] { return w.Series[11]->count() == 12 && w.RichEdit_Legend->toPlainText().contains("% "); }, 8000));
  // The start values are the opposite ends of the scale, so 100 and 0 come out only if the points
  // reach both; a point outside the range would also show.
  double top = 0, bottom = 100;
  for (const QPointF& p : w.Series[0]->points()) {
    top = std::max(top, p.y());
    bottom = std::min(bottom, p.y());
  }
  EXPECT_EQ(top, 100);
  EXPECT_EQ(bottom, 0);
  EXPECT_EQ(w.Chart_Graf->AxisValue()->max(), 110);
  // Still 1 after scaling: the second drawing uses the rows already kept and sends no new request.
  EXPECT_EQ(closed, 1);
}

}  // namespace
