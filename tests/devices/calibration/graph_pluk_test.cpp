/*
 * Paints the chart widget into images without a window and checks its ticks, ranges, zoom and
 * pixels. Ticks and widened ranges are read after a paint, so the tests paint first and ask
 * afterwards. Mouse and wheel input is sent as hand-built events.
 */
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "devices/calibration/ui/graph_pluk.h"

using devices::TCurve;
using devices::TGraphPluk;

namespace {

// grab() renders into a pixmap at once, so a widget that was never shown still runs its paint
// code.
void Paint(TGraphPluk& g) { (void)g.grab(); }

// The top byte is alpha and is masked off on both sides, so 0xFF0000 matches opaque red
// 0xFFFF0000.
int Pixels(const QImage& img, QRgb colour) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

// The point lies inside the default 320 x 210 area. A release reports no button as still held, as
// Qt does for a real click.
void Click(TGraphPluk& g, Qt::MouseButton b) {
  const QPointF at(160, 100);
  QMouseEvent press(QEvent::MouseButtonPress, at, g.mapToGlobal(at), b, b, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, g.mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&g, &press);
  QApplication::sendEvent(&g, &release);
}

// The vertical scale of a range: ticks and labels, at the default size 320 x 210.
TEST(GraphPluk, VerticalScaleByRange) {
  // Labels are multiples of the step that fall inside the range: 1 to 14 with step 2 gives 2, 4,
  // ... 14, seven labels, and -3.2 to 7.9 with step 1 gives -3 to 7, eleven.
  const struct {
    double lo, hi;
    int count;
    const char* first;
    const char* last;
  } kCases[] = {{0, 100, 11, "0", "100"}, {-0.5, 0.5, 11, "-0.5", "0.5"}, {1, 14, 7, "2", "14"},
                {-3.2, 7.9, 11, "-3", "7"}};
  for (const auto& c : kCases) {
    TGraphPluk g;
    EXPECT_EQ(g.size(), QSize(320, 210));
    g.SetMinYValue(c.lo);
    g.SetMaxYValue(c.hi);
    Paint(g);
    const auto& t = g.VerticalTicks();
    ASSERT_EQ(t.labels.size(), c.count) << c.lo;
    EXPECT_EQ(t.labels.first(), c.first) << c.lo;
    EXPECT_EQ(t.labels.last(), c.last) << c.lo;
    // The small margin allows for rounding, since tenths such as 0.1 have no exact binary form.
    for (double v : t.values) {
      EXPECT_GE(v, c.lo - 1e-9);
      EXPECT_LE(v, c.hi + 1e-9);
    }
  }
  TGraphPluk g;
  Paint(g);
  EXPECT_EQ(g.VerticalTicks().labels, QStringList({"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
  EXPECT_FALSE(g.HorizontalTicks().labels.isEmpty());
}

TEST(GraphPluk, OnePointCurveNeitherDrawsNorWidensNorHints) {
  TGraphPluk g;
  g.AddCurve().AddPoint(500, 500);
  Paint(g);
  EXPECT_EQ(g.MaxYValue(), 100);
  EXPECT_EQ(g.MaxXValue(), 100);
  EXPECT_FALSE(g.FindPointAt(QPoint(300, 10)));
  // A drawable curve widens the ranges for good.
  TCurve& c = g.AddCurve();
  c.AddPoint(0, -20);
  c.AddPoint(150, 130);
  Paint(g);
  // The second curve reaches just 150 and 130. The 500 comes from the lone point of the first
  // curve, which counts as soon as another curve can be drawn.
  EXPECT_EQ(g.MaxYValue(), 500);
  EXPECT_EQ(g.MinYValue(), -20);
  EXPECT_EQ(g.MaxXValue(), 500);
  g.ClearCurves();
  g.AddCurve().AddPoint(1, 1);
  g.Curve(0).AddPoint(2, 2);
  Paint(g);
  // The new curve ends at 2, but painting does not shrink a range that was widened before.
  EXPECT_EQ(g.MaxYValue(), 500);
}

TEST(GraphPluk, PropertySetters) {
  TGraphPluk g;
  // Negative maximums become 0, while a negative minimum is kept. A step of 0 reads back as 100.
  g.SetMaxYValue(-1);
  EXPECT_EQ(g.MaxYValue(), 0);
  g.SetMaxXValue(-5);
  EXPECT_EQ(g.MaxXValue(), 0);
  g.SetMinYValue(-1);
  EXPECT_EQ(g.MinYValue(), -1);
  g.SetStepScale(0);
  EXPECT_EQ(g.StepScale(), 100);
}

TEST(GraphPluk, StepScaleOneZoomsByOnePercentAndTheWheelDoesNothing) {
  TGraphPluk g;
  g.SetStepScale(1);
  TCurve& c = g.AddCurve();
  c.AddPoint(10, 10);
  c.AddPoint(90, 90);
  Paint(g);
  Click(g, Qt::LeftButton);
  EXPECT_EQ(g.Zoom(), 101);
  Click(g, Qt::RightButton);
  EXPECT_EQ(g.Zoom(), 100);
  Click(g, Qt::RightButton);
  EXPECT_EQ(g.Zoom(), 100);  // never below 100
  const QPointF at(160, 100);
  QWheelEvent wheel(at, g.mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&g, &wheel);
  EXPECT_EQ(g.Zoom(), 100);
  g.SetStepScale(40);
  QApplication::sendEvent(&g, &wheel);
  // The wheel adds 20 for a step of 40 and nothing for a step of 1, which fits half the step in
  // whole numbers: 40 / 2 = 20, 1 / 2 = 0.
  EXPECT_EQ(g.Zoom(), 120);
}

TEST(GraphPluk, EmptyRangeDrawsTheAxisLineAndCurvesShowInThePicture) {
  TGraphPluk g;
  // Equal bounds leave no height to scale by, so labels and the curve are absent and the black
  // axis line remains.
  g.SetMinYValue(5);
  g.SetMaxYValue(5);
  TCurve& flat = g.AddCurve();
  flat.AddPoint(1, 5);
  flat.AddPoint(2, 5);
  const QImage empty = g.grab().toImage();
  EXPECT_TRUE(g.VerticalTicks().labels.isEmpty());
  EXPECT_EQ(empty.pixelColor(20, 100), QColor(Qt::black));
  EXPECT_EQ(Pixels(empty, 0xFF0000), 0);

  TGraphPluk chart;
  TCurve& red = chart.AddCurve();
  red.ColorGraph = Qt::red;
  red.ThickLine = 2;
  // The points alternate between 20 and 80, a zigzag of ten long segments that gives far more red
  // than stray pixels could.
  for (int x = 0; x <= 100; x += 10) red.AddPoint(x, x % 20 ? 80 : 20);
  const QImage shot = chart.grab().toImage();
  EXPECT_GT(Pixels(shot, 0xFF0000), 200);
  EXPECT_FALSE(chart.FindPointAt(QPoint(0, 0)));
}

}  // namespace
