/*
 * Writes the group chart's legend as coloured text lines: a header, then name, extremes with their
 * times, and line pattern for the parameters that have values. The numbers come from MinMaxVal,
 * which the drawing pass fills, so the legend has to be written after the points are added.
 * RealValues at 0 adds the percent column to both header and rows.
 */
#include "group_chart_legend.h"

#include "chart_items.h"
#include "chart_legend.h"
#include "chart_plot.h"
#include "chart_settings.h"
#include "chart_state.h"
#include "group_chart_setup.h"
#include "line_patterns.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

constexpr int kNameWidth = 10;
constexpr int kValueWidth = 30;
constexpr quint8 kDecimals = 1;

QString ValueText(double v, const QDateTime& t) {
  return shell::FloatToTextTrim(9, kDecimals, v) + QStringLiteral(" * ") + shell::DateTimeToTextHM(t);
}

}  // namespace

void WriteGroupLegend(shell::AppContext& ctx) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  const ChartState& st = ctx.Part<ChartState>();
  const ChartStyle& style = ctx.Part<ChartSettings>().style;
  plot.Legend.Clear();
  // The column widths spelled out here correspond to kNameWidth and kValueWidth, so they have to
  // change together.
  QString header = QStringLiteral("|имя       |min                           |max                           |");
  if (st.RealValues == 0) header += QStringLiteral("% ");
  polling::AppendColoredLine(plot.Legend, header, polling::LogColour::Black);
  int row = 0;
  for (int j = 1; j <= kGroupPars; ++j) {
    const ChartMinMax& mm = st.MinMaxVal;
    // Without a first value there is no minimum or maximum to print. Skipped parameters do not
    // advance row, which picks the line pattern and finally sets the panel height.
    if (!GroupParChecked(ctx, j) || mm.FirstValFlag(j)) continue;
    ++row;
    const QString percent = st.RealValues == 1 ? QString() : mm.PercentText(j);
    const QString line = shell::CellLeft(GroupParNames(j), kNameWidth) +
                         shell::CellLeft(ValueText(mm.Min(j), mm.MinTime(j)), kValueWidth) +
                         shell::CellLeft(ValueText(mm.Max(j), mm.MaxTime(j)), kValueWidth) + u'|' + percent +
                         LegendPattern(style, row);
    polling::AppendColoredLine(plot.Legend, line, polling::LogColour(ChartColorRgb(GroupSeriesColor(ctx, j))));
  }
  SetLegendHeight(ctx, row);
}

}  // namespace dbreports
