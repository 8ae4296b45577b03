#pragma once
#include "chart_colors.h"
#include "chart_style.h"

namespace dbreports {

// The chart settings the context owns: the line colours and the line style, read from their
// files when a set-up window or a chart starts.
struct ChartSettings {
  ChartColors colors;
  ChartStyle style;
};

}  // namespace dbreports
