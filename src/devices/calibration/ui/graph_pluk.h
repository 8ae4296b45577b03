#pragma once
#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

namespace devices {

class TGraphPluk;

// One polyline of the chart. Setting its pen does not repaint; adding a point does.
class TCurve {
 public:
  explicit TCurve(TGraphPluk* owner) : owner_(owner) {}
  int ThickLine = 1;
  QColor ColorGraph = Qt::black;
  // Copies the pen, not the points.
  void Assign(const TCurve& other) {
    ThickLine = other.ThickLine;
    ColorGraph = other.ColorGraph;
  }
  void AddPoint(double x, double y);
  const QList<double>& XValues() const { return x_; }
  const QList<double>& YValues() const { return y_; }
  bool CanDraw() const { return x_.size() >= 2; }

 private:
  TGraphPluk* owner_;
  QList<double> x_, y_;
};

// The program's line chart: polylines over a framed plot area with round tick steps,
// dashed grid lines and numeric labels, painted off screen and copied in one step. A left
// click zooms in by StepScale percent around the point, a right click out, the wheel by half
// of it; dragging pans while zoomed; the hint names the curve point under the cursor.
class TGraphPluk : public QWidget {
  Q_OBJECT
 public:
  explicit TGraphPluk(QWidget* parent = nullptr);

  QColor ColorAxis() const { return colorAxis_; }
  void SetColorAxis(const QColor& c);
  double MinXValue() const { return minX_; }
  double MaxXValue() const { return maxX_; }
  double MinYValue() const { return minY_; }
  double MaxYValue() const { return maxY_; }
  void SetMinXValue(double v);
  void SetMaxXValue(double v);  // below 0 stored as 0
  void SetMinYValue(double v);
  void SetMaxYValue(double v);  // below 0 stored as 0
  bool GridX() const { return gridX_; }
  bool GridY() const { return gridY_; }
  void SetGridX(bool on);
  void SetGridY(bool on);
  QColor Color() const { return color_; }
  void SetColor(const QColor& c);
  QColor ColorGrid() const { return colorGrid_; }
  void SetColorGrid(const QColor& c);
  int StepScale() const { return stepScale_; }
  void SetStepScale(int v);  // below 1 stored as 100

  // The curve collection: Add gives an empty black curve of thickness 1. Clearing does not
  // repaint by itself.
  TCurve& AddCurve();
  int CurveCount() const { return int(curves_.size()); }
  TCurve& Curve(int i) { return *curves_[i]; }
  void ClearCurves() { curves_.clear(); }

  int Zoom() const { return zoom_; }
  // The ticks of the last paint (values and label texts); empty for an axis not drawn.
  struct Ticks {
    QList<double> values;
    QStringList labels;
  };
  const Ticks& VerticalTicks() const { return yTicks_; }
  const Ticks& HorizontalTicks() const { return xTicks_; }
  // The curve point under a client point, within half a tick of the visible ranges; a later
  // curve's point wins. The hint shows it as "X, Y".
  std::optional<QPointF> FindPointAt(const QPoint& at);

  QSize sizeHint() const override { return {320, 210}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool event(QEvent* e) override;

 private:
  struct Scale {
    double step = 0, first = 0;
  };
  bool AnyDrawable() const;
  void TakeRanges();
  static Scale MakeScale(double lo, double t);
  QSize LabelSize(const QFontMetrics& fm, double lo, double hi) const;
  QPointF PixelToValue(const QPoint& p);
  void SetZoom(int v);
  void Pan(const QPoint& to);
  void ClampRanges();

  QColor colorAxis_ = Qt::black, color_ = Qt::white, colorGrid_ = QColor(0xC0, 0xC0, 0xC0);
  double minX_ = 0, maxX_ = 100, minY_ = 0, maxY_ = 100;
  bool gridX_ = true, gridY_ = true;
  int stepScale_ = 100;
  QList<std::shared_ptr<TCurve>> curves_;

  int zoom_ = 100;
  double visMinX_ = 0, visMaxX_ = 100, visMinY_ = 0, visMaxY_ = 100;
  static constexpr int kBottom = 24;
  int left_ = 20, plotW_ = 0, plotH_ = 0;
  QPoint ref_;
  bool dragArmed_ = false, moved_ = false;
  Ticks yTicks_, xTicks_;
};

}  // namespace devices
