/*
 * Maps twelve class characters, taken from index 4 on, to chart levels spaced five minutes apart.
 */
#include "flow_classes.h"

namespace dbreports {
namespace {

constexpr int kFirstChar = 4;  // character 5, counted from 1
constexpr int kIntervals = 12;
constexpr int kStepSecs = 5 * 60;

double Level(QChar c) {
  switch (c.unicode()) {
    case '.': return 0.5;
    case 'o': return 1.5;
    case 'O': return 2.5;
    default: return 0;
  }
}

}  // namespace

std::vector<FlowClassPoint> FlowClassPoints(const QString& classes, const QDateTime& t) {
  std::vector<FlowClassPoint> points;
  // The last index read is 4 + 11 = 15, so a text of 16 characters is the shortest that can be
  // indexed.
  if (classes.size() < kFirstChar + kIntervals) return points;
  points.reserve(kIntervals);
  for (int i = 0; i < kIntervals; ++i)
    points.push_back({t.addSecs(qint64(i) * kStepSecs), Level(classes[kFirstChar + i])});
  return points;
}

}  // namespace dbreports
