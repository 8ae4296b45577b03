/*
 * Draws curves over a scaled and optionally gridded plot, and lets the mouse zoom, pan and query
 * points. Two sets of limits work together: minX_ to maxY_ span the whole range, visMinX_ to
 * visMaxY_ the part on show. At 100 percent each paint widens the whole range to fit the curves
 * and shows all of it; above that, SetZoom and Pan move the visible part and painting leaves it
 * alone. PixelToValue is the inverse of the mapping used in paintEvent, so the two must use the
 * same margins.
 */
#include "graph_pluk.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace devices {
namespace {

constexpr int kTop = 8;
constexpr int kMinTickPx = 14;

QString Fixed1(double v) { return QString::number(v, 'f', 1); }
// One decimal is enough for steps below 1, because MakeScale gives none smaller than 0.1.
QString TickLabel(double v, double step) { return QString::number(v, 'f', step > -1 && step < 1 ? 1 : 0); }

// Keeps [lo, hi] of width w inside [min, max] by shifting it.
void Clamp(double& lo, double& hi, double min, double max) {
  // The width is kept while the ends move: 6.5..11.5 inside 0..10 becomes 5..10. Both ends fit
  // only if the width is no larger than max - min.
  const double w = hi - lo;
  if (lo < min) {
    lo = min;
    hi = lo + w;
  }
  if (hi > max) {
    hi = max;
    lo = hi - w;
  }
}

}  // namespace

void TCurve::AddPoint(double x, double y) {
  // Both lists grow together; the drawing and the search index y by the positions of x and rely on
  // equal lengths.
  x_ << x;
  y_ << y;
  if (owner_) owner_->update();
}

TGraphPluk::TGraphPluk(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(320, 210);
}

void TGraphPluk::SetColorAxis(const QColor& c) {
  if (c == colorAxis_) return;
  colorAxis_ = c;
  update();
}

void TGraphPluk::SetMinXValue(double v) {
  if (v == minX_) return;
  minX_ = v;
  update();
}

void TGraphPluk::SetMaxXValue(double v) {
  if (v == maxX_) return;
  // An upper limit below zero is stored as 0; the lower limits are taken as they are.
  maxX_ = std::max(v, 0.0);
  update();
}

void TGraphPluk::SetMinYValue(double v) {
  if (v == minY_) return;
  minY_ = v;
  update();
}

void TGraphPluk::SetMaxYValue(double v) {
  if (v == maxY_) return;
  maxY_ = std::max(v, 0.0);
  update();
}

void TGraphPluk::SetGridX(bool on) {
  if (on == gridX_) return;
  gridX_ = on;
  update();
}

void TGraphPluk::SetGridY(bool on) {
  if (on == gridY_) return;
  gridY_ = on;
  update();
}

void TGraphPluk::SetColor(const QColor& c) {
  color_ = c;
  update();
}

void TGraphPluk::SetColorGrid(const QColor& c) {
  if (c == colorGrid_) return;
  colorGrid_ = c;
  update();
}

void TGraphPluk::SetStepScale(int v) {
  if (v == stepScale_) return;
  // A step below 1 would make a click do nothing or zoom the wrong way, so it is replaced by 100.
  stepScale_ = v < 1 ? 100 : v;
  if (zoom_ > 100) update();
}

TCurve& TGraphPluk::AddCurve() {
  // The list holds shared pointers, so the returned reference stays valid when further curves are
  // added.
  curves_ << std::make_shared<TCurve>(this);
  return *curves_.back();
}

bool TGraphPluk::AnyDrawable() const {
  return std::any_of(curves_.cbegin(), curves_.cend(), [](const auto& c) { return c->CanDraw(); });
}

void TGraphPluk::TakeRanges() {
  // While zoomed in, the visible part belongs to SetZoom and Pan; resetting it here would undo
  // them at every repaint.
  if (!curves_.isEmpty() && zoom_ > 100) return;
  if (!curves_.isEmpty() && AnyDrawable()) {
    // The search starts from the present limits, so they can only widen: with maxY_ at 5 and a
    // curve reaching 7.2 the limit becomes 7.2 and stays there. A curve without points counts as
    // 0.
    double hiY = maxY_, loY = minY_, hiX = maxX_, loX = minX_;
    for (const auto& c : curves_) {
      const auto& xs = c->XValues();
      const auto& ys = c->YValues();
      const bool any = !xs.isEmpty();
      hiY = std::max(hiY, any ? *std::max_element(ys.cbegin(), ys.cend()) : 0.0);
      loY = std::min(loY, any ? *std::min_element(ys.cbegin(), ys.cend()) : 0.0);
      hiX = std::max(hiX, any ? *std::max_element(xs.cbegin(), xs.cend()) : 0.0);
      loX = std::min(loX, any ? *std::min_element(xs.cbegin(), xs.cend()) : 0.0);
    }
    maxY_ = hiY;
    minY_ = loY;
    maxX_ = hiX;
    minX_ = loX;
  }
  visMinX_ = minX_;
  visMaxX_ = maxX_;
  visMinY_ = minY_;
  visMaxY_ = maxY_;
}

// The first of 0.1, 0.2, 0.5, 1, 2, 5, 10 times the magnitude of t that is not below t, and
// the lowest multiple of it at or above lo.
TGraphPluk::Scale TGraphPluk::MakeScale(double lo, double t) {
  Scale s;
  // The power of ten comes from the digits of t rounded to a whole number: 37 has two, so p is 10
  // and the step becomes 50. Any t below 1 has one digit, which gives p = 1.
  const double p = std::pow(10.0, QString::number(t, 'f', 0).size() - 1);
  s.step = 10 * p;
  for (double m : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
    if (m * p >= t) {
      s.step = m * p;
      break;
    }
  }
  // Truncation goes toward zero, so the start may lie on either side of lo. With step 50 and p =
  // 10, lo = 130 starts at 100 and moves up to 150, while lo = -180 starts at -100 and moves down
  // to -150.
  s.first = std::trunc(lo / (10 * p)) * 10 * p;
  if (lo >= 0) {
    while (s.first < lo) s.first += s.step;
  } else {
    while (lo + s.step <= s.first) s.first -= s.step;
  }
  return s;
}

QSize TGraphPluk::LabelSize(const QFontMetrics& fm, double lo, double hi) const {
  return {std::max(fm.horizontalAdvance(Fixed1(lo)), fm.horizontalAdvance(Fixed1(hi))), fm.height()};
}

void TGraphPluk::paintEvent(QPaintEvent*) {
  // The picture is built off screen and copied in one go. The widget is marked as opaque, so Qt
  // does not erase it beforehand and the fill has to cover the whole area.
  QPixmap bitmap(size());
  bitmap.fill(color_);
  QPainter p(&bitmap);
  p.setFont(font());
  left_ = 20;
  const QPen black(Qt::black, 1);
  p.setPen(black);
  TakeRanges();
  yTicks_ = {};
  xTicks_ = {};
  const int h = height(), w = width();
  const int y0 = h - kBottom;
  QSize xLabel;
  bool yScale = visMaxY_ > visMinY_;
  if (yScale) {
    plotH_ = h - kBottom - kTop;
    const double upy = (visMaxY_ - visMinY_) / plotH_;
    // Ticks are at least 14 pixels apart. With 0..7 on 140 pixels a pixel is 0.05, so t is 0.7,
    // the step 1 and the ticks 20 pixels apart.
    const Scale s = MakeScale(visMinY_, upy * kMinTickPx);
    const QSize yLabel = LabelSize(p.fontMetrics(), visMinY_, visMaxY_);
    xLabel = LabelSize(p.fontMetrics(), visMinX_, visMaxX_);
    left_ = yLabel.width() + 8;
    // Half an x label is left free on the right, so that a label centred on the last tick still
    // fits.
    plotW_ = w - left_ - xLabel.width() / 2 - 7;
    // The first tick is seldom at the lower limit; this is its distance from there in pixels.
    const int offset = int(std::lround((s.first - visMinY_) / upy));
    for (int i = 0;; ++i) {
      const double value = s.first + i * s.step;
      if (value > visMaxY_) break;
      const int y = y0 - int(std::lround(i * s.step / upy)) - offset;
      if (gridY_) {
        p.setPen(QPen(colorGrid_, 1, Qt::DashLine));
        p.drawLine(left_ + plotW_, y, left_, y);
        p.setPen(black);
      }
      p.drawLine(left_, y, left_ - 4, y);
      const QString label = TickLabel(value, s.step);
      p.drawText(QRect(QPoint(left_ - 6 - yLabel.width(), y - yLabel.height() / 2), QPoint(left_ - 6, y + yLabel.height() / 2)),
                 Qt::AlignRight | Qt::AlignVCenter, label);
      yTicks_.values << value;
      yTicks_.labels << label;
    }
    p.setPen(QPen(colorAxis_, 1));
    p.drawLine(left_, y0, left_ + plotW_, y0);
    p.drawLine(left_, y0 - plotH_, left_ + plotW_, y0 - plotH_);
    p.setPen(black);
  } else {
    p.drawLine(20, h - 20, 20, 2);
  }
  // The x scale needs the plot width and label size worked out with the y scale, so it is not
  // drawn without that one.
  const bool xScale = yScale && visMaxX_ > visMinX_ && plotW_ > 0;
  if (xScale) {
    const double upx = (visMaxX_ - visMinX_) / plotW_;
    // The step covers at least one label and 2 pixels, which keeps neighbouring labels from
    // running into each other.
    const Scale s = MakeScale(visMinX_, (xLabel.width() + 2) * upx);
    const int offset = int(std::lround((s.first - visMinX_) / upx));
    for (int i = 0;; ++i) {
      const double value = s.first + i * s.step;
      if (value > visMaxX_) break;
      const int x = left_ + int(std::lround(i * s.step / upx)) + offset;
      if (gridX_) {
        p.setPen(QPen(colorGrid_, 1, Qt::DashLine));
        p.drawLine(x, y0 - plotH_, x, y0);
        p.setPen(black);
      }
      p.drawLine(x, y0, x, y0 + 4);
      const QString label = TickLabel(value, s.step);
      p.drawText(QRect(QPoint(x - xLabel.width() / 2, y0 + 8), QPoint(x + xLabel.width() / 2, y0 + 8 + xLabel.height())),
                 Qt::AlignHCenter | Qt::AlignTop, label);
      xTicks_.values << value;
      xTicks_.labels << label;
    }
    p.setPen(QPen(colorAxis_, 1));
    p.drawLine(left_, y0, left_, y0 - plotH_);
    p.drawLine(left_ + plotW_, y0, left_ + plotW_, y0 - plotH_);
    p.setPen(black);
  } else {
    p.drawLine(20, h - 20, w - 2, h - 20);
  }
  if (xScale && !curves_.isEmpty()) {
    // When zoomed in, the lines go on beyond the visible part; clipping keeps them off the labels.
    p.setClipRect(QRect(QPoint(left_, kTop), QPoint(left_ + plotW_, y0 + 2)));
    const double factor = zoom_ / 100.0;
    // Pixels per unit come from the whole range times the zoom: 0..10 on 300 pixels at 200 percent
    // gives 60, so the 5 visible units fill the plot exactly.
    const double ppy = plotH_ * factor / (maxY_ - minY_);
    const double ppx = plotW_ * factor / (maxX_ - minX_);
    for (const auto& c : curves_) {
      if (!c->CanDraw()) continue;
      p.setPen(QPen(c->ColorGraph, c->ThickLine));
      const auto& xs = c->XValues();
      const auto& ys = c->YValues();
      QPolygon line;
      for (int i = 0; i < xs.size(); ++i)
        line << QPoint(left_ + int(std::lround((xs[i] - visMinX_) * ppx)), y0 - int(std::lround((ys[i] - visMinY_) * ppy)));
      p.drawPolyline(line);
    }
  }
  p.end();
  QPainter(this).drawPixmap(0, 0, bitmap);
}

QPointF TGraphPluk::PixelToValue(const QPoint& at) {
  const double factor = zoom_ / 100.0;
  const int ph = height() - kBottom - kTop;
  const double ppy = ph * factor / (maxY_ - minY_);
  const QFontMetrics fm(font());
  // The margins are worked out again because the visible limits, and with them the label widths,
  // may have changed since the last paint.
  left_ = LabelSize(fm, visMinY_, visMaxY_).width() + 8;
  plotW_ = width() - left_ - LabelSize(fm, visMinX_, visMaxX_).width() / 2 - 7;
  const double ppx = plotW_ * factor / (maxX_ - minX_);
  return {visMinX_ + (at.x() - left_) / ppx, visMinY_ + (height() - kBottom - at.y()) / ppy};
}

void TGraphPluk::SetZoom(int v) {
  if (v == zoom_) return;
  // The value under the pointer must be taken before zoom_ changes, since PixelToValue uses the
  // current factor; it becomes the centre of the new visible part.
  const QPointF c = PixelToValue(ref_);
  zoom_ = std::max(v, 100);
  const double factor = zoom_ / 100.0;
  const double wx = (maxX_ - minX_) / factor, wy = (maxY_ - minY_) / factor;
  visMinX_ = c.x() - wx / 2;
  visMaxX_ = c.x() + wx / 2;
  visMinY_ = c.y() - wy / 2;
  visMaxY_ = c.y() + wy / 2;
  // Near an edge the part is shifted back inside, so the chosen value is then off centre. At 100
  // percent this restores the whole range.
  ClampRanges();
  update();
}

void TGraphPluk::ClampRanges() {
  Clamp(visMinX_, visMaxX_, minX_, maxX_);
  Clamp(visMinY_, visMaxY_, minY_, maxY_);
}

void TGraphPluk::Pan(const QPoint& to) {
  // Both points are converted before the limits move. Shifting by their difference keeps the
  // grasped value under the pointer until an edge is reached.
  const QPointF p0 = PixelToValue(ref_), p1 = PixelToValue(to);
  visMinX_ += p0.x() - p1.x();
  visMaxX_ += p0.x() - p1.x();
  visMinY_ += p0.y() - p1.y();
  visMaxY_ += p0.y() - p1.y();
  ClampRanges();
  ref_ = to;
  update();
}

void TGraphPluk::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  if (!AnyDrawable()) return;
  ref_ = e->position().toPoint();
  if (e->button() == Qt::LeftButton) dragArmed_ = true;
}

void TGraphPluk::mouseMoveEvent(QMouseEvent* e) {
  QWidget::mouseMoveEvent(e);
  const QPoint at = e->position().toPoint();
  const bool held = e->buttons() != Qt::NoButton || (e->modifiers() & Qt::ShiftModifier);
  if (held && dragArmed_ && zoom_ > 100 && at != ref_) {
    moved_ = true;
    Pan(at);
  }
}

void TGraphPluk::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  if (!AnyDrawable()) return;
  // A release that ends a drag must not count as a click, or each pan would also change the zoom.
  if (moved_) {
    moved_ = false;
    dragArmed_ = false;
    return;
  }
  dragArmed_ = false;
  ref_ = e->position().toPoint();
  if (e->button() == Qt::LeftButton) SetZoom(zoom_ + stepScale_);
  if (e->button() == Qt::RightButton) SetZoom(zoom_ - stepScale_);
}

void TGraphPluk::wheelEvent(QWheelEvent* e) {
  if (!AnyDrawable()) return;
  ref_ = e->position().toPoint();
  dragArmed_ = false;
  // Turning the wheel forward zooms out and backward zooms in, by half a click step: with a step
  // of 100, from 200 to 150 or 250.
  SetZoom(e->angleDelta().y() >= 0 ? zoom_ - stepScale_ / 2 : zoom_ + stepScale_ / 2);
}

std::optional<QPointF> TGraphPluk::FindPointAt(const QPoint& at) {
  // Equal limits would make PixelToValue divide by zero, so they are excluded first.
  if (!AnyDrawable() || maxX_ <= minX_ || maxY_ <= minY_) return std::nullopt;
  const QPointF v = PixelToValue(at);
  // The tolerance is a share of the visible range: a widget 320 by 210 allows 1/160 of it in x and
  // 1/35 in y. The lower bound of 1 avoids dividing by zero in a very small widget.
  const double tx = (visMaxX_ - visMinX_) / std::max(1, width() / 2);
  const double ty = (visMaxY_ - visMinY_) / std::max(1, height() / 6);
  std::optional<QPointF> found;
  for (const auto& c : curves_) {
    if (!c->CanDraw()) continue;
    const auto& xs = c->XValues();
    const auto& ys = c->YValues();
    for (int i = 0; i < xs.size(); ++i) {
      if (std::fabs(xs[i] - v.x()) <= tx && std::fabs(ys[i] - v.y()) <= ty) {
        found = QPointF(xs[i], ys[i]);
        // This ends the search in one curve only, so with several hits the last curve, drawn on
        // top, wins.
        break;
      }
    }
  }
  return found;
}

bool TGraphPluk::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  auto* help = static_cast<QHelpEvent*>(e);
  const std::optional<QPointF> point = FindPointAt(help->pos());
  if (!point) {
    // With no point near, a tip still on show is removed and the event is marked as not handled.
    QToolTip::hideText();
    e->ignore();
  } else {
    QToolTip::showText(help->globalPos(), Fixed1(point->x()) + ", " + Fixed1(point->y()), this);
  }
  return true;
}

}  // namespace devices
