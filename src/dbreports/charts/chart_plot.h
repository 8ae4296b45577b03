#pragma once
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <array>

#include "polling/coloured_log.h"

namespace dbreports {

inline constexpr int kChartSeries = 13;
inline constexpr int kFrameSeries1 = 12;  // Series12 and Series13: the scaled view's frame lines
inline constexpr int kFrameSeries2 = 13;

// What the chart window draws, as the builders leave it: the title lines, per series 1..13
// (index n - 1) its points (x: milliseconds since 1970 of the device time read as UTC),
// colour and activity, the legend lines and the legend panel. Fed is emitted once a build has
// put its points in place, so that each series takes them at once.
class ChartPlot : public QObject {
  Q_OBJECT
 public:
  QStringList Title;
  std::array<QList<QPointF>, kChartSeries> Points;
  std::array<quint32, kChartSeries> Rgb{};  // 0xRRGGBB
  std::array<bool, kChartSeries> Active = MakeActive();
  polling::ColouredLog Legend;      // RichEdit_Legend
  int LegendHeight = 63;            // Panel_Legend
  bool ChartLegendShown = false;    // the chart's own legend (flow classes)
  bool MarksPanelShown = true;      // Panel_Marks

  // As before the first build: no title, points, colours or legend; Series12 and Series13
  // inactive.
  void Reset() {
    Title.clear();
    ClearPoints();
    Rgb.fill(0);
    Active = MakeActive();
    Legend.Clear();
    LegendHeight = 63;
    ChartLegendShown = false;
    MarksPanelShown = true;
  }
  // Every series without points.
  void ClearPoints() {
    for (auto& p : Points) p.clear();
  }
  void Feed() { emit Fed(); }

 signals:
  void Fed();

 private:
  static std::array<bool, kChartSeries> MakeActive() {
    std::array<bool, kChartSeries> a{};
    a.fill(true);
    a[kFrameSeries1 - 1] = a[kFrameSeries2 - 1] = false;
    return a;
  }
};

}  // namespace dbreports
