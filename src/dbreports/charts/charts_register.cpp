/*
 * Plugs the chart functions into the hook slots of the database and report windows, so those
 * windows can start a chart without calling this code directly. The slots hold a reference to the
 * context, which must outlive any call through them.
 */
#include "charts_register.h"

#include "chart_query.h"
#include "chart_setup.h"
#include "cor_chart_build.h"
#include "database/bdmesk_hooks.h"
#include "polling/console_actions.h"
#include "reports/report_hooks.h"
#include "shell/app_context.h"

namespace dbreports {

void RegisterCharts(shell::AppContext& ctx) {
  auto& bd = ctx.Part<database::BDmeskHooks>();
  bd.GrafPeriod = [&ctx](int chartKind) { return GrafPeriod(ctx, chartKind); };
  bd.OpenGrafQuery = [&ctx](const QString& from, const QString& to) { return OpenGrafQuery(ctx, from, to); };
  bd.CloseGrafTab = [&ctx] { CloseGrafTab(ctx); };
  bd.BuildCorGraf = [&ctx] { BuildCorGraf(ctx); };
  ctx.Part<reports::ReportHooks>().OpenCorChartOfSel = [&ctx] { polling::OpenCorChartOfSel(ctx); };
}

}  // namespace dbreports
