#pragma once
#include <QtGlobal>

#include "chart_scaling.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// The chart state one chart window at a time works with; the chart kind, the chart source and
// the stop request are the bytes the database window and the wait window already keep.
struct ChartState {
  quint8 RealValues = 1;   // 1 stored values, statistics collected; 0 the scaled view
  ChartMinMax MinMaxVal;   // with MinMaxTime and FirstValFlag
  quint8 MarksOn = 0;
  quint8 TranspOn = 0;
  quint16 RecordCounter = 0;  // rows since the last pump
};

// ChartKind 1..6 (chart_items.h), ChartSource (0 corrector, 1 group) and ChartStop.
int& ChartKind(shell::AppContext& ctx);
quint8& ChartSource(shell::AppContext& ctx);
quint8& ChartStop(shell::AppContext& ctx);

// Every item waits for its first value again.
void ResetMinMax(shell::AppContext& ctx);

}  // namespace dbreports
