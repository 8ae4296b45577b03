/*
 * Shows line series over a time axis, with optional boxed marks and an imitated 3D look. Qt Charts
 * paints the lines; drawBackground puts the mark boxes beneath them and drawForeground lays the
 * ribbons on top. The setters only store their values, adjust margins where needed and repaint,
 * and both passes take their lines from ShownSeries. A change of the time range, including one
 * made by dragging, rebuilds the time labels.
 */
#include "graf_chart_view.h"

#include <QCategoryAxis>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>
#include <QtMath>

namespace dbreports {
namespace {

constexpr int kTimeTicks = 6;
constexpr double kDepth = 14;     // pixels of one series row in the 3D view
constexpr int kDepthMargin = 200; // room the 3D view leaves above and to the right of the plot
constexpr int kPlainMargin = 10;
constexpr int kMarkBoxPad = 2;

}  // namespace

GrafChartView::GrafChartView(QWidget* parent)
    : QChartView(new QChart, parent), time_(new QDateTimeAxis), timeLabels_(new QCategoryAxis), value_(new QValueAxis) {
  setRenderHint(QPainter::Antialiasing, false);
  setBackgroundBrush(Qt::white);
  QChart* c = chart();
  c->setBackgroundVisible(false);
  c->legend()->hide();
  c->setMargins(QMargins(kPlainMargin, kPlainMargin, kPlainMargin, kPlainMargin));
  // The time axis keeps the scale and the grid; its labels would show local times, so a
  // category axis over the same range carries the device times.
  time_->setLabelsVisible(false);
  time_->setTickCount(kTimeTicks);
  timeLabels_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  timeLabels_->setGridLineVisible(false);
  timeLabels_->setLineVisible(false);
  c->addAxis(time_, Qt::AlignBottom);
  c->addAxis(timeLabels_, Qt::AlignBottom);
  c->addAxis(value_, Qt::AlignLeft);
  connect(time_, &QDateTimeAxis::rangeChanged, this, &GrafChartView::UpdateTimeLabels);
}

// A series must be in the chart before an axis can be attached to it. It is not attached to
// timeLabels_, which gets its range copied from time_ in UpdateTimeLabels.
void GrafChartView::AddSeries(QLineSeries* s) {
  chart()->addSeries(s);
  s->attachAxis(time_);
  s->attachAxis(value_);
}

void GrafChartView::UpdateTimeLabels() {
  // categoriesLabels returns a copy, so removing entries inside the loop does not disturb it.
  for (const QString& label : timeLabels_->categoriesLabels()) timeLabels_->remove(label);
  const qint64 from = time_->min().toMSecsSinceEpoch(), to = time_->max().toMSecsSinceEpoch();
  timeLabels_->setRange(double(from), double(to));
  timeLabels_->setStartValue(double(from));
  // An empty or reversed range is left without labels.
  if (to <= from) return;
  const qint64 span = to - from;
  // Over more than three days the hour is dropped in favour of the year.
  const QString format = span > 3LL * 24 * 3600 * 1000 ? QStringLiteral("dd.MM.yy") : QStringLiteral("dd.MM HH:mm");
  for (int i = 0; i < kTimeTicks; ++i) {
    // Six ticks make five steps, so a range of 10 hours gets a label every 2 hours, both ends
    // included. Multiplying before dividing makes the last label fall exactly on the end.
    const qint64 at = from + span * i / (kTimeTicks - 1);
    // Category labels must differ: a repeated text gets an invisible suffix.
    QString label = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC).toString(format);
    while (timeLabels_->categoriesLabels().contains(label)) label += QChar(0x200B);
    timeLabels_->append(label, double(at));
  }
}

void GrafChartView::Set3D(bool on) {
  view3D_ = on;
  const int depth = on ? kDepthMargin : kPlainMargin;
  // The order is left, top, right, bottom, so only the top and right margins grow from 10 to 200,
  // which is where the orthogonal step leads.
  chart()->setMargins(QMargins(kPlainMargin, depth, depth, kPlainMargin));
  viewport()->update();
}

void GrafChartView::SetOrthogonal(bool orthogonal) {
  orthogonal_ = orthogonal;
  viewport()->update();
}

void GrafChartView::SetRotation(int rotation, int elevation) {
  rotation_ = rotation;
  elevation_ = elevation;
  viewport()->update();
}

void GrafChartView::SetBoxedMarks(bool boxed) {
  boxedMarks_ = boxed;
  viewport()->update();
}

// The offset of one series row backwards: 45 degrees while orthogonal, else from the angles.
QPointF GrafChartView::DepthStep() const {
  // 0.7071 is the cosine of 45 degrees, so 14 pixels of depth become about 9.9 to the right and
  // 9.9 up. Up is negative because screen y grows downwards.
  if (orthogonal_) return {kDepth * 0.7071, -kDepth * 0.7071};
  const double rot = qDegreesToRadians(double(rotation_)), elev = qDegreesToRadians(double(elevation_));
  // Rotation affects only the sideways part and elevation only the height. With rotation 0 the
  // step is (14, -7) at elevation 0 and (14, -14) at elevation 90.
  return {kDepth * std::cos(rot), -kDepth * std::sin(elev) - kDepth * 0.5 * std::cos(elev)};
}

QList<QLineSeries*> GrafChartView::ShownSeries() const {
  QList<QLineSeries*> shown;
  // Hidden and empty series take no row in the 3D view, so the remaining ones move up without a
  // gap.
  for (QAbstractSeries* s : chart()->series())
    if (auto* line = qobject_cast<QLineSeries*>(s); line && line->isVisible() && line->count() > 0) shown << line;
  return shown;
}

void GrafChartView::drawBackground(QPainter* painter, const QRectF& rect) {
  QChartView::drawBackground(painter, rect);
  painter->fillRect(rect, Qt::white);
  if (!boxedMarks_) return;
  const QRectF plot = chart()->plotArea();
  for (QLineSeries* s : ShownSeries()) {
    // Qt Charts draws the label texts itself, so a box is painted only for a series whose texts
    // are on.
    if (!s->pointLabelsVisible()) continue;
    const QFontMetrics fm(s->pointLabelsFont());
    painter->setPen(QPen(s->color(), 1));
    painter->setBrush(Qt::white);
    for (const QPointF& p : s->points()) {
      const QPointF at = chart()->mapToPosition(p, s);
      // Without this test, points scrolled out of the plot would leave boxes over the axes and
      // margins.
      if (!plot.contains(at)) continue;
      const QString text = QString::number(p.y());
      const int w = fm.horizontalAdvance(text) + 2 * kMarkBoxPad, h = fm.height();
      // The box is centred over the point and ends 2 pixels above it. A text 30 wide in a font 12
      // high gets a box of 34 by 14 that starts 17 to the left and 16 above the point.
      painter->drawRect(QRectF(at.x() - w / 2.0, at.y() - h - 2 * kMarkBoxPad, w, h + kMarkBoxPad));
    }
  }
}

// In 3D every line but the first is drawn back by its row, and a ribbon joins it to where
// it would be one row further back.
void GrafChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (!view3D_) return;
  const QPointF step = DepthStep();
  const QRectF plot = chart()->plotArea();
  int row = 0;
  for (QLineSeries* s : ShownSeries()) {
    // Row 0 starts on the line Qt Charts has drawn. With a step of (14, -7), row 2 spans the
    // offsets (28, -14) to (42, -21).
    const QPointF front = step * row, back = step * (row + 1);
    QPolygonF line;
    for (const QPointF& p : s->points()) line << chart()->mapToPosition(p, s);
    QColor fill = s->color();
    // About a third opaque, so the grid and the rows behind stay visible through the ribbon.
    fill.setAlpha(90);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    for (int i = 1; i < line.size(); ++i) {
      // The test uses the positions before the row offset; a segment with one end inside the plot
      // is drawn in full.
      if (!plot.contains(line[i]) && !plot.contains(line[i - 1])) continue;
      // The corners run along the front edge and return along the back one; in another order the
      // shape would cross itself.
      painter->drawPolygon(QPolygonF({line[i - 1] + front, line[i] + front, line[i] + back, line[i - 1] + back}));
    }
    painter->setPen(QPen(s->color(), s->pen().widthF()));
    painter->setBrush(Qt::NoBrush);
    // Drawn after the ribbon so that the solid line is not covered by it.
    painter->drawPolyline(line.translated(back));
    ++row;
  }
}

void GrafChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    panning_ = true;
    last_ = event->position().toPoint();
    event->accept();
    return;
  }
  QChartView::mousePressEvent(event);
}

void GrafChartView::mouseMoveEvent(QMouseEvent* event) {
  if (panning_) {
    // last_ follows the pointer, so d is the distance since the previous move and not since the
    // press.
    const QPoint d = event->pos() - last_;
    last_ = event->position().toPoint();
    // scroll moves the visible area, not the lines: a drag of 10 to the right passes -10 and the
    // plot follows the pointer. y keeps its sign because scroll counts upwards while the pointer
    // counts downwards.
    chart()->scroll(-d.x(), d.y());
    event->accept();
    return;
  }
  QChartView::mouseMoveEvent(event);
}

void GrafChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && panning_) {
    panning_ = false;
    event->accept();
    return;
  }
  QChartView::mouseReleaseEvent(event);
}

}  // namespace dbreports
