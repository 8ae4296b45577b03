/*
 * Builds the chart of a group's parameters from the selection grid and redraws it scaled.
 * BuildGroupGraf reads row after row into GrRowValues and GrRowTime, copies them into the kept
 * list, then draws that list and writes the legend; CaliberGroupGraf draws the same list again
 * without touching the grid. RealValues selects the drawing: at 1 the values are plotted as they
 * are and update MinMaxVal, at 0 they are mapped through it. The scaled view therefore depends on
 * statistics gathered by an earlier pass over stored values.
 */
#include "group_chart_build.h"

#include "chart_colors.h"
#include "chart_file_errors.h"
#include "chart_items.h"
#include "chart_plot.h"
#include "chart_state.h"
#include "dbreports/group/gr_marks.h"
#include "dbreports/group/select_record.h"
#include "dbreports/group/select_state.h"
#include "group_chart_legend.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

constexpr int kHourKind = 1;
constexpr quint32 kWhite = 0xFFFFFF;
// Ten units beyond each end of the 0..100 range of scaled values.
constexpr double kFrameTop = 110, kFrameBottom = -10;

bool NoDate(const QString& cell) { return cell.isEmpty() || cell == QStringLiteral("--"); }

// An empty cell never reaches the number parser; convReported limits its message to the first one
// until BuildGroupGraf clears the flag.
float CellValue(shell::AppContext& ctx, const QString& cell) {
  GroupChartState& gs = ctx.Part<GroupChartState>();
  if (cell.trimmed().isEmpty()) {
    if (!gs.convReported) shell::ReportConvError(ctx);
    gs.convReported = true;
    return 0;
  }
  return shell::TextToSingleSafe(ctx, DashToZero(cell));
}

QString PickerText(const QDate& d, const QTime& t) {
  return d.toString(QStringLiteral("dd.MM.yyyy")) + u' ' + t.toString(QStringLiteral("HH:mm"));
}

// AddGroupPoint takes its values from the shared GrRowValues, so each kept row is copied back
// there before its point is added.
void DrawRows(shell::AppContext& ctx, const QList<GroupChartRow>& rows) {
  GroupChartState& gs = ctx.Part<GroupChartState>();
  for (const GroupChartRow& row : rows) {
    gs.GrRowValues = row.values;
    AddGroupPoint(ctx, row.time);
  }
}

}  // namespace

GroupRowRead ReadGroupRow(shell::AppContext& ctx, int r) {
  GroupChartState& gs = ctx.Part<GroupChartState>();
  // Unticked parameters are skipped below, so without this they would carry the previous row's
  // values.
  gs.GrRowValues.fill(0);
  const shell::GridModel& grid = ctx.Part<SelectBDRecord>().sgSelArc();
  const QString date = grid.Cell(0, r);
  if (NoDate(date)) return GroupRowRead::NoDate;
  const bool hourly = ChartKind(ctx) == kHourKind;
  const QString text = hourly ? date + u' ' + grid.Cell(1, r) : date;
  const QDateTime t = hourly ? shell::TextToDateTimeOr0(ctx, text) : shell::TextToDateOr0(ctx, text);
  // The zero date-time is how the converters signal an unreadable text, so a cell holding that
  // very moment is rejected too.
  if (t == shell::ZeroDateTime()) {
    ReportConversionError(ctx, text);
    return GroupRowRead::BadDate;
  }
  ctx.Part<SelectState>().GrRowTime = t;
  // Columns 0 and 1 hold date and time, so parameter 1 is read from column 2 and stored at index
  // 0.
  for (int j = 1; j <= kGroupPars; ++j)
    if (GroupParChecked(ctx, j)) gs.GrRowValues[size_t(j - 1)] = CellValue(ctx, grid.Cell(j + 1, r));
  return GroupRowRead::Read;
}

void AddGroupPoint(shell::AppContext& ctx, const QDateTime& t) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  ChartState& st = ctx.Part<ChartState>();
  const GroupValues& v = ctx.Part<GroupChartState>().GrRowValues;
  const double x = double(t.toMSecsSinceEpoch());
  if (st.RealValues == 0) {
    plot.Points[kFrameSeries1 - 1] << QPointF(x, kFrameTop);
    plot.Points[kFrameSeries2 - 1] << QPointF(x, kFrameBottom);
  }
  // n advances for ticked parameters only: with 2 and 5 ticked, they go to Points[0] and
  // Points[1]. SetGroupSeriesColors counts the same way, and the two must stay in step.
  int n = 0;
  for (int j = 1; j <= kGroupPars; ++j) {
    if (!GroupParChecked(ctx, j)) continue;
    const double value = v[size_t(j - 1)];
    double y = value;
    if (st.RealValues == 1) st.MinMaxVal.Update(j, value, t);
    else y = st.MinMaxVal.Scaled(j, value);
    plot.Points[size_t(n++)] << QPointF(x, y);
  }
}

void SetGroupSeriesColors(shell::AppContext& ctx) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  int n = 0;
  for (int j = 1; j <= kGroupPars; ++j)
    if (GroupParChecked(ctx, j)) plot.Rgb[size_t(n++)] = ChartColorRgb(GroupSeriesColor(ctx, j));
  plot.Rgb[kFrameSeries1 - 1] = plot.Rgb[kFrameSeries2 - 1] = kWhite;
}

void SetGroupTitle(shell::AppContext& ctx, const QString& archiveWord) {
  const MakeGrafGrRecord& setup = ctx.Part<MakeGrafGrRecord>();
  const QString from = PickerText(setup.period.begDate, setup.period.begTime);
  const QString to = PickerText(setup.period.endDate, setup.period.endTime);
  ctx.Part<ChartPlot>().Title = {QStringLiteral(u"график группы \"") + setup.NameGr + QStringLiteral("\" ") + archiveWord +
                                 QStringLiteral(u" с ") + from + QStringLiteral(u" по ") + to};
  // The period is read back from the title's texts, which stop at minutes, so seconds in the
  // pickers are dropped.
  ctx.shell.PeriodStart = shell::TextToDateTimeOr0(ctx, from);
  ctx.shell.PeriodEnd = shell::TextToDateTimeOr0(ctx, to);
}

void BuildGroupGraf(shell::AppContext& ctx) {
  GroupChartState& gs = ctx.Part<GroupChartState>();
  ChartPlot& plot = ctx.Part<ChartPlot>();
  gs.rows.clear();
  gs.convReported = false;
  SetGroupSeriesColors(ctx);
  SetGroupTitle(ctx, ChartKind(ctx) == kHourKind ? QStringLiteral(u"часовой архив") : QStringLiteral(u"суточный архив"));
  const int rowCount = ctx.Part<SelectBDRecord>().sgSelArc().RowCount();
  for (int r = 1; r < rowCount; ++r) {
    const GroupRowRead read = ReadGroupRow(ctx, r);
    if (read == GroupRowRead::BadDate) break;
    if (read == GroupRowRead::NoDate) continue;
    // A copy is kept because the next ReadGroupRow overwrites both the time and the values.
    gs.rows << GroupChartRow{ctx.Part<SelectState>().GrRowTime, gs.GrRowValues};
  }
  DrawRows(ctx, gs.rows);
  plot.Feed();
  WriteGroupLegend(ctx);
  // Cleared last, since DrawRows and WriteGroupLegend above both read it.
  ctx.Part<ChartState>().RealValues = 0;
}

void CaliberGroupGraf(shell::AppContext& ctx) {
  ChartPlot& plot = ctx.Part<ChartPlot>();
  ctx.Part<ChartState>().RealValues = 0;
  // AddGroupPoint appends, so the points already in the series must go before the scaled ones are
  // added.
  plot.ClearPoints();
  DrawRows(ctx, ctx.Part<GroupChartState>().rows);
  plot.Feed();
  WriteGroupLegend(ctx);
}

}  // namespace dbreports
