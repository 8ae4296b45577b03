#pragma once
#include <QString>
#include <Qt>

#include "chart_style.h"

namespace dbreports {

// The pen of chart series 1..13: the style's width on solid lines; with dash patterns series
// 1..5 solid, dotted, dash-dot, dash-dot-dot and dashed, the rest solid, all of width 1.
struct SeriesPen {
  Qt::PenStyle style;
  int width;
};
SeriesPen SeriesPenOf(const ChartStyle& style, int series);

// The text at the end of legend row 1.. : empty on solid lines; with dash patterns the pattern
// of series 1..5 on rows 1..5 and that of series 1 on every later row.
QString LegendPattern(const ChartStyle& style, int row);

// SetLegendHeight: the legend panel's height for the number of rows, 63 pixels up to two rows,
// else 63 + 14 a row.
int LegendHeight(int rows);

}  // namespace dbreports
