/*
 * Builds the corrector chart by walking the opened query row by row into local point lists, which
 * are moved into ChartPlot and announced together. A build with RealValues at 1 draws stored
 * values and collects each item's range; it then clears the flag, so the next build draws the same
 * items scaled by those ranges. The flow kind bypasses this and draws class points with fixed
 * level lines.
 */
#include "cor_chart_build.h"

#include "chart_colors.h"
#include "chart_items.h"
#include "chart_legend.h"
#include "chart_plot.h"
#include "chart_query.h"
#include "chart_setup.h"
#include "chart_state.h"
#include "database/field_access.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "flow_classes.h"
#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

constexpr int kFlowKind = 6;
constexpr int kPumpRows = 150;
constexpr int kRecNoPos = 1;
constexpr quint32 kWhite = 0xFFFFFF;
// These lie 10 beyond either end of the 0..100 range that ChartMinMax::Scaled produces.
constexpr double kFrameTop = 110, kFrameBottom = -10;

using Points = std::array<QList<QPointF>, kChartSeries>;

QString TitleLine2(shell::AppContext& ctx) {
  namespace mesk = database::mesk;
  return QStringLiteral(u"корректор ") + database::MeskField(ctx, mesk::kTypeMesk) + QStringLiteral(" N ") +
         database::MeskField(ctx, mesk::kSerialNum) + QStringLiteral(u" / организация - \"") +
         database::MeskField(ctx, mesk::kNameOrg) + u'"';
}

void SetSeriesColors(shell::AppContext& ctx, int kind, const std::vector<bool>& ticks) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  if (kind == kFlowKind) {
    // The first colour is for the class points, the next three for the level lines at 3, 2 and 1
    // that FlowRow draws; they must agree with the colours in WriteFlowLegend.
    const quint32 flow[] = {0x0000FF, 0xFF0000, 0x808000, 0x800000, kWhite, kWhite, kWhite};
    for (int n = 0; n < 7; ++n) plot.Rgb[n] = flow[n];
  } else {
    const std::array<int, kChartItems> series = ItemSeries(kind, ticks);
    // Colours go by series, not by item: with items 2 and 5 ticked, series 1 takes the colour of
    // item 2 and series 2 that of item 5.
    for (int k = 1; k <= kChartItems; ++k)
      if (series[k - 1]) plot.Rgb[series[k - 1] - 1] = ChartColorRgb(ChartSeriesColor(ctx, ItemColorTab(kind, k)));
  }
  plot.Rgb[kFrameSeries1 - 1] = plot.Rgb[kFrameSeries2 - 1] = kWhite;
}

void ReportBadTime(shell::AppContext& ctx, const QString& recNo, const QString& text) {
  ctx.ui().Message(params::LangText(ctx, "Запис %1: '%2' - неприпустиме значення часу",
                                    "Запись %1: '%2' - недопустимое значение времени",
                                    "Record %1: '%2' is not a valid time")
                       .arg(recNo, text),
                   shell::UiPort::Icon::Error);
}

// One build's rows into the points of its series.
class RowReader {
 public:
  RowReader(shell::AppContext& ctx, int kind, const ChartKindInfo& info)
      : ctx_(ctx), st_(ctx.Part<ChartState>()), kind_(kind), info_(info), ticks_(ChartTicks(ctx)),
        series_(ItemSeries(kind, ticks_)) {}

  // False when the row's time cannot be read.
  bool Row(Points& pts) {
    const QString timeText = Field(info_.timePos);
    const QDateTime t = timeText.trimmed().isEmpty() ? shell::ZeroDateTime() : shell::TextToDateTimeOr0(ctx_, timeText);
    // TextToDateTimeOr0 signals failure by the zero time, so only a non-blank text that yields it
    // is an error. A blank time is accepted and drawn at the zero time.
    if (!timeText.trimmed().isEmpty() && t == shell::ZeroDateTime()) {
      ReportBadTime(ctx_, Field(kRecNoPos), timeText);
      return false;
    }
    if (kind_ == kFlowKind) {
      FlowRow(pts, t);
      return true;
    }
    const double x = double(t.toMSecsSinceEpoch());
    if (st_.RealValues == 0) {
      pts[kFrameSeries1 - 1] << QPointF(x, kFrameTop);
      pts[kFrameSeries2 - 1] << QPointF(x, kFrameBottom);
    }
    for (int k = 1; k <= kChartItems; ++k) {
      const int n = series_[k - 1];
      if (!n) continue;
      const double v = Value(Field(ItemFieldNo(kind_, k, ticks_)));
      double y = v;
      // Scaling relies on ranges from an earlier build; an item whose range is empty is drawn at
      // 0.
      if (st_.RealValues == 1) st_.MinMaxVal.Update(k, v, t);
      else y = st_.MinMaxVal.Scaled(k, v);
      pts[n - 1] << QPointF(x, y);
    }
    return true;
  }

 private:
  QString Field(int pos) const { return database::GetFieldBD(ctx_, info_.slot, pos); }

  // A value that is no number is 0; an empty one too, after the conversion message, which a
  // build gives once.
  double Value(const QString& text) {
    if (text.isEmpty()) {
      if (!convReported_) shell::ReportConvError(ctx_);
      convReported_ = true;
      return 0;
    }
    return shell::TextToReal(ctx_, text);
  }

  void FlowRow(Points& pts, const QDateTime& t) {
    // One archive row can give several points, each repeated at the fixed levels so that the level
    // lines span the same times as the data. Series 5 gets no points.
    for (const FlowClassPoint& p : FlowClassPoints(Field(kFlowClassPos), t)) {
      const double x = double(p.x.toMSecsSinceEpoch());
      pts[0] << QPointF(x, p.level);
      pts[1] << QPointF(x, 3);
      pts[2] << QPointF(x, 2);
      pts[3] << QPointF(x, 1);
      pts[5] << QPointF(x, 3.5);
      pts[6] << QPointF(x, -0.5);
    }
  }

  shell::AppContext& ctx_;
  ChartState& st_;
  const int kind_;
  const ChartKindInfo& info_;
  // Read once per build, so ticks changed while events are handled do not shift the series midway.
  // It must stay declared before series_, which is initialised from it.
  const std::vector<bool> ticks_;
  const std::array<int, kChartItems> series_;
  bool convReported_ = false;
};

}  // namespace

void BuildCorGraf(shell::AppContext& ctx) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  ChartState& st = ctx.Part<ChartState>();
  plot.Title.clear();
  const int kind = ChartKind(ctx);
  const ChartKindInfo* info = FindChartKind(kind);
  const auto [from, to] = GrafPeriod(ctx, kind);
  // The kind is tested first because info is used below; a failed opening may still have left the
  // table open, hence the close on this path.
  if (!info || !OpenGrafQuery(ctx, from, to)) {
    CloseGrafTab(ctx);
    ctx.ui().Message(QStringLiteral(u"В БД нет данных!"), shell::UiPort::Icon::Error);
    shell::Call(ctx.Part<ChartHooks>().CloseMakeGrafMK);
    return;
  }
  database::QueryBD& q = database::Tables(ctx).Of(info->bit).Q;
  // OpenGrafQuery left the cursor on the first row, so this is the first record number.
  QString last = database::GetFieldBD(ctx, info->slot, kRecNoPos);
  plot.Title = {QString::fromUtf16(info->titleWord) + QStringLiteral(u" с ") + from + QStringLiteral(u" по ") + to,
                TitleLine2(ctx)};
  SetSeriesColors(ctx, kind, ChartTicks(ctx));
  if (kind == kFlowKind) WriteFlowLegend(ctx);

  Points pts;
  for (auto& p : pts) p.reserve(q.RecordCount() * (kind == kFlowKind ? 12 : 1));
  RowReader reader(ctx, kind, *info);
  st.RecordCounter = 0;
  bool drawnAll = false;
  while (!drawnAll && ChartStop(ctx) == 0) {
    // The counter is raised before the test, so events are first handled before row 151. This is
    // what lets a stop request arrive during a long build.
    if (++st.RecordCounter > kPumpRows) {
      st.RecordCounter = 0;
      shell::DelayMs(0);
    }
    if (!reader.Row(pts)) break;
    q.Next();
    const QString now = database::GetFieldBD(ctx, info->slot, kRecNoPos);
    // The end shows as a record number that Next did not change: for records 5, 6, 7 the step
    // after 7 reads 7 again. This relies on neighbouring rows having different numbers.
    drawnAll = now == last;
    last = now;
  }
  // All series are replaced, so those not drawn this time lose their old points; after a stop or a
  // bad time the rows read so far are still shown.
  for (int n = 0; n < kChartSeries; ++n) plot.Points[n] = std::move(pts[n]);
  plot.Feed();
  CloseGrafTab(ctx);
  if (kind != kFlowKind) {
    // Comes after the loop because it needs the collected extremes, and before the flag is cleared
    // because the legend's percent column depends on it.
    WriteCorLegend(ctx);
    st.RealValues = 0;
  }
}

}  // namespace dbreports
