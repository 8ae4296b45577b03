#include "dbreports_register.h"

#include "database/bdmesk_hooks.h"
#include "database/write_hooks.h"
#include "dbreports/bodies/bodies_register.h"
#include "dbreports/csv/ques_csv.h"
#include "dbreports/dispatch/print_ku_view.h"
#include "dbreports/dispatch/report_title.h"
#include "dbreports/group/show_select.h"
#include "dbreports/queries/cor_list_select.h"
#include "dbreports/queries/day_params.h"
#include "dbreports/queries/units_line.h"
#include "dbreports/statistics/put_set_file.h"
#include "dbreports/statistics/splitter_file.h"
#include "polling/console_hooks.h"
#include "reports/bd_report_hooks.h"
#include "reports/print_ku_record.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace dbreports {

void RegisterDbReports(shell::AppContext& ctx) {
  auto write = [&ctx] { WrSplitterPos(ctx); };
  auto& bd = ctx.Part<database::BDmeskHooks>();
  bd.RdSplitterPos = [&ctx] { RdSplitterPos(ctx); };
  bd.WrSplitterPos = write;
  ctx.Part<polling::ConsoleHooks>().WrSplitterPos = write;

  ctx.Part<reports::ReportHooks>().SelCorListBD = [&ctx] { SelCorListBD(ctx); };
  ctx.Part<reports::PrintKuRecord>().SetItems(reports::PrintKuRecord::ComboBox_TypeMesk, CorModelNames());

  ctx.Part<shell::Hooks>().RdPutSetFile = [&ctx] { RdPutSetFile(ctx); };
  auto& wr = ctx.Part<database::WriteHooks>();
  wr.OpenQuesCsv = [&ctx](QChar kind, const QString& id) { OpenQuesCsv(ctx, kind, id); };
  wr.WrQuesCsvRow = [&ctx](int slot, int row) { WrQuesCsvRow(ctx, slot, row); };
  wr.WrQuesCsvMeas = [&ctx](const QStringList& values) { WrQuesCsvValues(ctx, values); };
  wr.CloseQuesCsv = [&ctx] { CloseQuesCsv(ctx); };

  RegisterBdBodies(ctx);

  auto& report = ctx.Part<reports::ReportHooks>();
  report.SetPrintKuBdView = [&ctx] { SetPrintKuBdView(ctx); };
  report.SetRepPeriodView = [&ctx](int period) { SetRepPeriodView(ctx, period != 0); };
  auto& bdReport = ctx.Part<reports::BdReportHooks>();
  bdReport.BuildRepTitleBD = [&ctx] { BuildRepTitleBD(ctx); };
  bdReport.LdParFromDayBD = [&ctx] { LdParFromDayBD(ctx); };
  bdReport.PrUnitsLine = [&ctx] { reports::WrRepLine(ctx, PrUnitsLine(ctx)); };

  // Group reports.
  RegisterGroupSelect(ctx);
}

}  // namespace dbreports
