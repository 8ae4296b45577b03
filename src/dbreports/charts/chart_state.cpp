/*
 * Gives the chart code references to the kind, source and stop bytes held in other parts, so an
 * assignment through them is seen by those parts too.
 */
#include "chart_state.h"

#include "database/bdmesk_state.h"
#include "shell/app_context.h"
#include "shell/wr_bd_state.h"

namespace dbreports {

int& ChartKind(shell::AppContext& ctx) { return ctx.Part<database::BDmeskRecord>().ChartKind; }

quint8& ChartSource(shell::AppContext& ctx) { return ctx.Part<database::BDmeskRecord>().GroupChartFlag; }

quint8& ChartStop(shell::AppContext& ctx) { return ctx.Part<shell::WrBDState>().StopWrBD; }

void ResetMinMax(shell::AppContext& ctx) { ctx.Part<ChartState>().MinMaxVal.ResetMinMax(); }

}  // namespace dbreports
