/*
 * Fills the legend panel of the chart plot in one of two forms. The corrector form builds a
 * fixed-width table from the ticked items and the extremes kept in ChartState, so the rows must
 * have been read before it runs. The flow form is constant text and needs no data. Both clear the
 * old lines first and set the panel height for what they write.
 */
#include "chart_legend.h"

#include "chart_items.h"
#include "chart_plot.h"
#include "chart_settings.h"
#include "chart_setup.h"
#include "chart_state.h"
#include "line_patterns.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

using polling::LogColour;

// These widths equal the gaps between the bars of the header text in WriteCorLegend, 10 characters
// for the name and 30 for each value, so they must change together.
constexpr int kNameWidth = 10;
constexpr int kValueWidth = 30;
constexpr int kFlowLegendHeight = 119;

QString ValueText(double v, int decimals, const QDateTime& t) {
  return shell::FloatToTextTrim(9, quint8(decimals), v) + QStringLiteral(" * ") + shell::DateTimeToTextHM(t);
}

}  // namespace

void SetLegendHeight(shell::AppContext& ctx, int rows) { ctx.Part<ChartPlot>().LegendHeight = LegendHeight(rows); }

void WriteCorLegend(shell::AppContext& ctx) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  const ChartState& st = ctx.Part<ChartState>();
  const ChartStyle& style = ctx.Part<ChartSettings>().style;
  const int kind = ChartKind(ctx);
  const std::vector<bool> ticks = ChartTicks(ctx);
  plot.Legend.Clear();
  QString header = QStringLiteral("|имя       |min                           |max                           |");
  if (st.RealValues == 0) header += QStringLiteral("% ");
  polling::AppendColoredLine(plot.Legend, header, LogColour::Black);
  // Counts the rows written, not item numbers: with items 2 and 5 ticked they get rows 1 and 2,
  // the same numbers ItemSeries gives their series.
  int row = 0;
  for (int k = 1; k <= kChartItems; ++k) {
    if (ItemFieldNo(kind, k, ticks) == 0) continue;
    ++row;
    const ChartMinMax& mm = st.MinMaxVal;
    const int decimals = ItemDecimals(kind, k, ticks);
    // Depends on the same flag as the % heading; BuildCorGraf clears it after this call, so a
    // chart of stored values shows no percentages.
    const QString percent = st.RealValues == 1 ? QString() : mm.PercentText(k);
    const QString line = shell::CellLeft(ItemCaption(kind, k), kNameWidth) +
                         shell::CellLeft(ValueText(mm.Min(k), decimals, mm.MinTime(k)), kValueWidth) +
                         shell::CellLeft(ValueText(mm.Max(k), decimals, mm.MaxTime(k)), kValueWidth) + u'|' +
                         percent + LegendPattern(style, row);
    const quint32 rgb = ChartColorRgb(ChartSeriesColor(ctx, ItemColorTab(kind, k)));
    polling::AppendColoredLine(plot.Legend, line, LogColour(rgb));
  }
  SetLegendHeight(ctx, row);
}

void WriteFlowLegend(shell::AppContext& ctx) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  plot.ChartLegendShown = true;
  plot.LegendHeight = kFlowLegendHeight;
  plot.MarksPanelShown = false;
  // Switches on series 1 to 7, the ones SetSeriesColors colours for the flow chart; the others
  // keep their state.
  for (int n = 1; n <= 7; ++n) plot.Active[n - 1] = true;
  plot.Legend.Clear();
  const std::pair<const char16_t*, LogColour> lines[] = {
      {u"Q  /\"x\" Q=0 / \".\" 0<Q<Qmin / \"o\" Qmin<Q<Qперех /\"O\" Qперех<Q<Qmax", LogColour::Blue},
      {u"\"3\" - Qmax   ", LogColour::Red},
      {u"\"2\" - Qперех ", LogColour(0x808000)},
      {u"\"1\" - Qmin   ", LogColour::Maroon},
      {u"\"0\" - Q = 0  ", LogColour(0xC0C0C0)},
  };
  for (const auto& [text, colour] : lines) polling::AppendColoredLine(plot.Legend, QString::fromUtf16(text), colour);
}

}  // namespace dbreports
