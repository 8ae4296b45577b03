/*
 * Connects the corrector set-up window's record with the chart: it fills the parameter list,
 * checks the choice, and hands the ticks and the period to the query and the build. The kind must
 * be set before FillParListMK, because the list and the tick positions depend on it.
 */
#include "chart_setup.h"

#include "chart_colors.h"
#include "chart_items.h"
#include "chart_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/str_routines.h"

namespace dbreports {
namespace {

constexpr int kFlowKind = 6;

MakeGrafMKRecord& Rec(shell::AppContext& ctx) { return ctx.Part<MakeGrafMKRecord>(); }

QString PeriodText(shell::AppContext& ctx, int chartKind, const QDate& d, const QTime& t) {
  const shell::State& s = ctx.shell;
  QString text = shell::DateToText(s, d);
  // Daily and monthly kinds are selected by date alone; the others get hours and minutes, so 9:05
  // becomes "09:05" after the date.
  if (chartKind != 2 && chartKind != 3)
    text += u' ' + shell::TwoDigits(t.hour()) + s.TimeSep + shell::TwoDigits(t.minute());
  return text;
}

}  // namespace

void FillParListMK(shell::AppContext& ctx) {
  MakeGrafMKRecord& rec = Rec(ctx);
  rec.items.clear();
  const int kind = ChartKind(ctx);
  if (kind != kFlowKind)
    for (int k = 1; k <= kChartItems; ++k)
      if (ItemFieldPos(kind, k) != 0) rec.items << ItemCaption(kind, k);
  // Sized after the list is filled, so that ticked[k - 1] belongs to item k; Show comes last so
  // that the window sees both in step.
  rec.ticked.assign(size_t(rec.items.size()), false);
  rec.Show();
}

bool AnyParCheckedMK(shell::AppContext& ctx) {
  for (bool t : Rec(ctx).ticked)
    if (t) return true;
  return false;
}

std::vector<bool> ChartTicks(shell::AppContext& ctx) {
  if (ChartSource(ctx) != 1) return Rec(ctx).ticked;
  const auto& group = ctx.Part<ChartHooks>().GroupParTicks;
  // Without a group hook the list is empty, not the corrector's ticks.
  return group ? group() : std::vector<bool>{};
}

bool StartChartMK(shell::AppContext& ctx) {
  if (ChartKind(ctx) != kFlowKind && !AnyParCheckedMK(ctx)) {
    ctx.ui().Message(QStringLiteral(u"Не выбран график!"), shell::UiPort::Icon::Warning);
    return false;
  }
  if (!LoadChartColors(ctx)) return false;
  // A stop left from an earlier run would end the build loop before its first row.
  ChartStop(ctx) = 0;
  return true;
}

std::pair<QString, QString> GrafPeriod(shell::AppContext& ctx, int chartKind) {
  const GraphPeriod& p = Rec(ctx).period;
  return {PeriodText(ctx, chartKind, p.begDate, p.begTime), PeriodText(ctx, chartKind, p.endDate, p.endTime)};
}

}  // namespace dbreports
