/*
 * Keeps a running minimum and maximum per item while stored values are drawn, then uses them to
 * map later values onto a common percentage scale.
 */
#include "chart_scaling.h"

#include "shell/number_text.h"

namespace dbreports {

std::array<bool, kChartItems> ChartMinMax::MakeFirst() {
  std::array<bool, kChartItems> first{};
  first.fill(true);
  return first;
}

void ChartMinMax::ResetMinMax() {
  // The times are left as they are, since the first Update of an item overwrites both.
  first_ = MakeFirst();
  minVal_.fill(0);
  maxVal_.fill(0);
}

void ChartMinMax::Update(int k, double v, const QDateTime& t) {
  const int i = k - 1;
  if (first_[i]) {
    minVal_[i] = maxVal_[i] = v;
    minTime_[i] = maxTime_[i] = t;
    first_[i] = false;
    return;
  }
  if (v < minVal_[i]) {
    minVal_[i] = v;
    minTime_[i] = t;
  }
  if (v > maxVal_[i]) {
    maxVal_[i] = v;
    maxTime_[i] = t;
  }
}

double ChartMinMax::Scaled(int k, double v) const {
  const double range = Max(k) - Min(k);
  // With a range of 20 to 70, the value 30 gives (30 - 20) * 100 / 50 = 20. The test for an empty
  // range avoids a division by zero.
  return range == 0 ? 0 : (v - Min(k)) * 100 / range;
}

QString ChartMinMax::PercentText(int k) const { return shell::FloatToTextTrim(9, 5, (Max(k) - Min(k)) / 100); }

}  // namespace dbreports
