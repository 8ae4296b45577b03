/*
 * Checks how the percent cells of the two JLR grids become a chart range and a curve. The tests
 * write texts into the cells, call the drawing code and read back the chart, the curve counter and
 * the messages. Drawing reads the cells twice, once for the range and once for the curve, while
 * adding a curve alone reads them once. The number of conversion reports tells these two paths
 * apart.
 */
#include <array>

#include "cal_fixture.h"
#include "devices/calibration/cal_grids.h"

using namespace devices;

namespace {

using Cells = std::array<const char*, 14>;

class CalChart : public caltest::CalFixture {
 protected:
  // The percent column (3) of both grids, points 1..7 and 8..14.
  void SetPercents(const Cells& cells) {
    // Row 0 is left alone: index 6 goes to row 7 of the first grid, index 7 to row 1 of the second
    // and index 13 to its row 7.
    for (int i = 0; i < 14; ++i)
      jlr.Grid(i < 7 ? QStringLiteral("StringGrid1") : QStringLiteral("StringGrid2")).SetCell(3, i % 7 + 1, cells[size_t(i)]);
  }
};

// The expected curve is listed apart from the cell texts because a cell that cannot be read still
// gives a point, with the value 0.
struct ChartCase {
  const char* what;
  Cells cells;
  std::array<double, 14> points;
  double minY, maxY;
  int convErrors;  // reports of a text that is no number
};

const QString kConvError = QStringLiteral("ОШИБКА ПРЕОБРАЗОВАНИЯ \"Str->Real\"");

// The chart's range comes of the cells with 0 in it and half a unit beyond; the new curve is the
// cells read again, so a cell that is no number is reported once for each.
TEST_F(CalChart, DrawReadsTheRangeAndTheCurveFromThePercentCells) {
  // In the first case the lowest cell -13.5 gives -14 and the highest 12 gives 12.5. With all
  // cells above zero the lower end is 0 - 0.5 = -0.5, not half a unit below the smallest cell. One
  // bad cell gives 2 reports, and 14 empty cells give 28.
  const ChartCase cases[] = {
      {"all numbers",
       {"1.5", "-2", "0.25", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "-13.5"},
       {1.5, -2, 0.25, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -13.5},
       -14.0, 12.5, 0},
      {"all above zero",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "2.5"},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2.5},
       -0.5, 13.5, 0},
      {"a zero",
       {"1", "0", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"},
       {1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       -0.5, 14.5, 0},
      {"an empty cell",
       {"1", "2", "", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "-1"},
       {1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1},
       -1.5, 13.5, 2},
      {"a text of number signs that is no number",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "1.2.3", "13", "3"},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 13, 3},
       -0.5, 13.5, 2},
      {"a word, read as 0 without a report",
       {"1", "2", "3", "4", "5", "6", "7", "8", "abc", "10", "11", "12", "13", "3"},
       {1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 11, 12, 13, 3},
       -0.5, 13.5, 0},
      {"every cell empty",
       {"", "", "", "", "", "", "", "", "", "", "", "", "", ""},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       -0.5, 0.5, 28},
  };
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetPercents(c.cells);
    // Messages and curves last through the whole loop, so the messages are emptied for each case
    // and the curves are counted from their size before the draw.
    ui.messages.clear();
    const qsizetype before = jlr.chart.curves.size();
    // Drawing advances the counter, so the number that chose the colour must be taken beforehand.
    const quint8 curveNo = st.CurveNoJLR;
    DrawChartJLR(ctx);
    EXPECT_EQ(jlr.chart.MinXValue, 1);
    EXPECT_EQ(jlr.chart.MaxXValue, 14);
    EXPECT_DOUBLE_EQ(jlr.chart.MinYValue, c.minY);
    EXPECT_DOUBLE_EQ(jlr.chart.MaxYValue, c.maxY);
    // This stops the test on failure because the call to last() below needs a curve to exist.
    ASSERT_EQ(jlr.chart.curves.size(), before + 1);
    const ChartCurve& curve = jlr.chart.curves.last();
    EXPECT_EQ(curve.colour, CurveColourJLR(curveNo));
    ASSERT_EQ(curve.points.size(), 14);
    for (int i = 0; i < 14; ++i) {
      EXPECT_EQ(curve.points[i].x(), i + 1);
      EXPECT_DOUBLE_EQ(curve.points[i].y(), c.points[size_t(i)]) << "point " << i + 1;
    }
    EXPECT_EQ(st.CurveNoJLR, curveNo + 1);
    EXPECT_EQ(ui.messages.count(kConvError), c.convErrors);
    // Together with the count above, this rules out messages of another kind.
    EXPECT_EQ(ui.messages.size(), c.convErrors);
  }
}

// A curve added on its own reads the cells once.
TEST_F(CalChart, AddedCurveReadsEachCellOnce) {
  SetPercents({"1", "", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "-7.25"});
  ui.messages.clear();
  AddCurveJLR(ctx);
  ASSERT_FALSE(jlr.chart.curves.isEmpty());
  const ChartCurve& curve = jlr.chart.curves.last();
  ASSERT_EQ(curve.points.size(), 14);
  EXPECT_DOUBLE_EQ(curve.points[1].y(), 0);
  EXPECT_DOUBLE_EQ(curve.points[13].y(), -7.25);
  // The one empty cell is reported once here; a full draw would report it twice.
  EXPECT_EQ(ui.messages, QStringList{kConvError});
}

}  // namespace
