#pragma once
#include <QChartView>
#include <QPoint>

class QCategoryAxis;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace dbreports {

// The chart control of the chart window: a chart view whose time axis shows the device times
// (held as UTC) whatever the local zone, whose plot the mouse pans, and which draws a
// pseudo-3D view (each line a ribbon drawn back by a depth that follows the rotation and the
// elevation) and the boxes of boxed point marks itself.
class GrafChartView : public QChartView {
  Q_OBJECT
 public:
  explicit GrafChartView(QWidget* parent = nullptr);

  QDateTimeAxis* AxisTime() const { return time_; }
  QValueAxis* AxisValue() const { return value_; }
  // The series as the chart has them, and attached to both axes.
  void AddSeries(QLineSeries* s);

  // The 3D view: on, orthogonal (a fixed depth offset) or rotated by the two angles in degrees.
  void Set3D(bool on);
  bool Is3D() const { return view3D_; }
  void SetOrthogonal(bool orthogonal);
  void SetRotation(int rotation, int elevation);
  // Boxes behind the point marks of the series that show them.
  void SetBoxedMarks(bool boxed);
  // The time labels again for the range shown.
  void UpdateTimeLabels();

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointF DepthStep() const;
  QList<QLineSeries*> ShownSeries() const;

  QDateTimeAxis* time_;
  QCategoryAxis* timeLabels_;
  QValueAxis* value_;
  bool view3D_ = false;
  bool orthogonal_ = true;
  int rotation_ = 345, elevation_ = 345;
  bool boxedMarks_ = true;
  bool panning_ = false;
  QPoint last_;
};

}  // namespace dbreports
