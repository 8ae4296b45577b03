/*
 * Maps the current chart kind to its archive table and runs the selection a chart is drawn from.
 * OpenGrafQuery picks the row of kKinds, narrows the fields to those the chart needs and leaves
 * the cursor on the first row for the build loop. CloseGrafTab looks the kind up again, so
 * ChartKind must not change between opening and closing.
 */
#include "chart_query.h"

#include "chart_items.h"
#include "chart_setup.h"
#include "chart_state.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "dbreports/queries/archive_select.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace dbreports {
namespace {

namespace kind = database::kind;
using Op = database::Filter::Op;

// Indexed by kind minus 1, so the order is fixed. The selection field and the time field may
// differ: kind 2 filters on field 7 but takes the time from field 20. Kinds 1 and 6 share the
// hourly table.
constexpr ChartKindInfo kKinds[kChartKinds] = {
    {kind::nHour, 2, 18, 18, u"часовой архив "},
    {kind::nDay, 3, 7, 20, u"суточный архив "},
    {kind::nMon, 4, 7, 20, u"месячный архив "},
    {kind::nOper, 7, 14, 14, u"оперативный архив "},
    {kind::nMeas, 9, 5, 5, u"мгновенные "},
    {kind::nHour, 2, 18, 18, u"Расход по \"справке\" часового архива"},
};
constexpr int kFlowKind = 6;
constexpr int kRecNoPos = 1;

// The record number, the time and what the chart draws of each row.
QList<int> ChartFields(shell::AppContext& ctx, int chartKind, const ChartKindInfo& info) {
  QList<int> fields = {kRecNoPos, info.timePos};
  if (chartKind == kFlowKind) return fields << kFlowClassPos;
  const std::vector<bool> ticks = ChartTicks(ctx);
  for (int k = 1; k <= kChartItems; ++k)
    if (const int pos = ItemFieldNo(chartKind, k, ticks)) fields << pos;
  return fields;
}

}  // namespace

const ChartKindInfo* FindChartKind(int chartKind) {
  return chartKind >= 1 && chartKind <= kChartKinds ? &kKinds[chartKind - 1] : nullptr;
}

bool OpenGrafQuery(shell::AppContext& ctx, const QString& from, const QString& to) {
  const int chartKind = ChartKind(ctx);
  const ChartKindInfo* info = FindChartKind(chartKind);
  const QString ident = shell::RemoveSpaces(database::DBText_kIdentif(ctx));
  if (!info || ident.isEmpty()) return false;
  if (!SelArchiveRowsBD(ctx, info->bit, info->periodPos, ident, {{Op::Ge, from}, {Op::Le, to}},
                        {.fields = ChartFields(ctx, chartKind, *info)}))
    return false;
  database::QueryBD& q = database::Tables(ctx).Of(info->bit).Q;
  const QString first = database::GetFieldBD(ctx, info->slot, kRecNoPos);
  q.Next();
  // Counts without RecordCount: if the record number is unchanged after Next, the cursor had no
  // second row to move to.
  const bool two = database::GetFieldBD(ctx, info->slot, kRecNoPos) != first;
  // Next moved the cursor, so without this step the chart would lose its first row.
  q.First();
  return two;
}

void CloseGrafTab(shell::AppContext& ctx) {
  if (const ChartKindInfo* info = FindChartKind(ChartKind(ctx))) database::Tables(ctx).CloseTabBD(info->bit);
}

}  // namespace dbreports
