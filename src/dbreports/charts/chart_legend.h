#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// SetLegendHeight: the legend panel's height for the number of rows.
void SetLegendHeight(shell::AppContext& ctx, int rows);
// WriteCorLegend: the header, then one row per drawn item in its series colour: its caption,
// the smallest and largest value with their times, the value of one percent of the scale in
// the scaled view, and the line pattern of the row.
void WriteCorLegend(shell::AppContext& ctx);
// The flow-class legend: the chart's own legend shown, the marks panel hidden, the panel 119
// pixels high and the five class lines.
void WriteFlowLegend(shell::AppContext& ctx);

}  // namespace dbreports
