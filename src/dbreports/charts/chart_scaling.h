#pragma once
#include <QDateTime>
#include <QString>
#include <array>

#include "chart_items.h"

namespace dbreports {

// The smallest and largest value of each item seen while the lines carry stored values, with
// the record times of both, for the scaled view and the legend. Items count from 1.
class ChartMinMax {
 public:
  // ResetMinMax: every item waits for its first value again.
  void ResetMinMax();
  // The first value sets both ends; then a smaller or larger value replaces its end and its
  // time, an equal one keeps the earlier time.
  void Update(int k, double v, const QDateTime& t);

  double Min(int k) const { return minVal_[k - 1]; }
  double Max(int k) const { return maxVal_[k - 1]; }
  const QDateTime& MinTime(int k) const { return minTime_[k - 1]; }
  const QDateTime& MaxTime(int k) const { return maxTime_[k - 1]; }
  bool FirstValFlag(int k) const { return first_[k - 1]; }

  // The value mapped onto 0..100 of the item's range; 0 when the range is empty.
  double Scaled(int k, double v) const;
  // One percent of the item's range, FloatToTextTrim (9, 5).
  QString PercentText(int k) const;

 private:
  std::array<double, kChartItems> minVal_{}, maxVal_{};
  std::array<QDateTime, kChartItems> minTime_{}, maxTime_{};
  std::array<bool, kChartItems> first_ = MakeFirst();
  static std::array<bool, kChartItems> MakeFirst();
};

}  // namespace dbreports
