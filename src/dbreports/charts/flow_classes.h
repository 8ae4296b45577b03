#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

namespace dbreports {

// One point of the flow-class line.
struct FlowClassPoint {
  QDateTime x;
  double level;
};

// The hourly row's flow classes: characters 5..16 of its "Справка" field, one per five-minute
// interval from the row's time; "x" level 0 (no flow), "." 0.5 (below Qmin), "o" 1.5 (up to the
// transition flow), "O" 2.5 (up to Qmax), anything else 0. A field shorter than 16 characters
// gives no points.
std::vector<FlowClassPoint> FlowClassPoints(const QString& classes, const QDateTime& t);

}  // namespace dbreports
