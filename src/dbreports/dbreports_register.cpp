/*
 * Connects the database reports to the database, polling, reports and shell code by storing
 * lambdas in hook parts that the application context holds. Code in those layers can then start a
 * report function through a slot, without naming anything from this namespace. The lambdas fetch
 * the state they need from the context when they are called, so wiring them builds no report. The
 * report bodies, statistics, group alarms, charts and group selection are handed to Register
 * functions of their own, and a few chart slots are filled here afterwards.
 */
#include "dbreports_register.h"

#include "database/bdmesk_hooks.h"
#include "database/bdmesk_openers.h"
#include "database/write_hooks.h"
#include "dbreports/bodies/bodies_register.h"
#include "dbreports/chart_output/chart_jpeg.h"
#include "dbreports/chart_output/jpeg_settings.h"
#include "dbreports/charts/chart_setup.h"
#include "dbreports/charts/charts_register.h"
#include "dbreports/charts/group_chart_build.h"
#include "dbreports/charts/group_chart_setup.h"
#include "dbreports/csv/ques_csv.h"
#include "dbreports/csv/rep_csv_file.h"
#include "dbreports/dispatch/group_choice.h"
#include "dbreports/dispatch/group_select_hooks.h"
#include "dbreports/dispatch/print_ku_view.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/dispatch/report_prepare.h"
#include "dbreports/dispatch/report_title.h"
#include "dbreports/lists/cor_head_bd.h"
#include "dbreports/lists/device_list.h"
#include "dbreports/protocols/conn_protocol.h"
#include "dbreports/protocols/poll_protocol.h"
#include "dbreports/protocols/prot_title.h"
#include "dbreports/group_alarm/group_alarm_register.h"
#include "dbreports/group/select_record.h"
#include "dbreports/group/select_state.h"
#include "dbreports/group/show_select.h"
#include "dbreports/queries/cor_list_select.h"
#include "dbreports/queries/day_params.h"
#include "dbreports/queries/stored_contract.h"
#include "dbreports/queries/units_line.h"
#include "dbreports/statistics/alarm_stat_report.h"
#include "dbreports/statistics/arc_listing_rows.h"
#include "dbreports/statistics/put_set_file.h"
#include "dbreports/statistics/splitter_file.h"
#include "dbreports/statistics/stat_register.h"
#include "polling/console_hooks.h"
#include "reports/bd_report_hooks.h"
#include "reports/print_ku_record.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/report_file.h"

namespace dbreports {

// Every lambda below captures ctx by reference, so ctx has to stay alive for as long as a slot can
// be called.
void RegisterDbReports(shell::AppContext& ctx) {
  // One lambda fills two slots: the database window and the polling console save their splitter
  // heights through the same writer.
  auto write = [&ctx] { WrSplitterPos(ctx); };
  auto& bd = ctx.Part<database::BDmeskHooks>();
  bd.RdSplitterPos = [&ctx] { RdSplitterPos(ctx); };
  bd.WrSplitterPos = write;
  ctx.Part<polling::ConsoleHooks>().WrSplitterPos = write;

  ctx.Part<reports::ReportHooks>().SelCorListBD = [&ctx] { SelCorListBD(ctx); };
  ctx.Part<reports::ReportHooks>().ShowPrintKuCorRow = [&ctx] { ShowPrintKuCorRow(ctx); };
  // Unlike the slots around it, this call runs at once. The combo box gets the list that
  // CorModelNames returns at registration, not a list looked up each time the window opens.
  ctx.Part<reports::PrintKuRecord>().SetItems(reports::PrintKuRecord::ComboBox_TypeMesk, CorModelNames());

  ctx.Part<shell::Hooks>().RdPutSetFile = [&ctx] { RdPutSetFile(ctx); };
  ctx.Part<shell::Hooks>().StoredContract = [&ctx](const QDate& date) { return StoredContractBD(ctx, date); };
  // These four slots serve one CSV file in turn: it is opened for a kind and an identifier, takes
  // rows and measured values, and is closed.
  auto& wr = ctx.Part<database::WriteHooks>();
  wr.OpenQuesCsv = [&ctx](QChar kind, const QString& id) { OpenQuesCsv(ctx, kind, id); };
  wr.WrQuesCsvRow = [&ctx](int slot, int row) { WrQuesCsvRow(ctx, slot, row); };
  // The slot and its target have different names: WrQuesCsvMeas ends in WrQuesCsvValues.
  wr.WrQuesCsvMeas = [&ctx](const QStringList& values) { WrQuesCsvValues(ctx, values); };
  wr.CloseQuesCsv = [&ctx] { CloseQuesCsv(ctx); };

  RegisterBdBodies(ctx);

  auto& report = ctx.Part<reports::ReportHooks>();
  report.SetPrintKuBdView = [&ctx] { SetPrintKuBdView(ctx); };
  // The slot carries an int, and any non-zero value asks for the begin and end view. The checks in
  // the window can still override that request with a layout that shows times.
  report.SetRepPeriodView = [&ctx](int period) { SetRepPeriodView(ctx, period != 0); };
  auto& bdReport = ctx.Part<reports::BdReportHooks>();
  bdReport.BuildRepTitleBD = [&ctx] { BuildRepTitleBD(ctx); };
  bdReport.LdParFromDayBD = [&ctx] { LdParFromDayBD(ctx); };
  // PrUnitsLine hands back its line, and the slot passes it to WrRepLine, so a caller of the slot
  // has nothing left to write.
  bdReport.PrUnitsLine = [&ctx] { reports::WrRepLine(ctx, PrUnitsLine(ctx)); };

  // The device list and the corrector heading.
  bdReport.PrBdDeviceList = [&ctx] { return PrBdDeviceList(ctx); };
  bdReport.PrCorHeadBD = [&ctx] { PrCorHeadBD(ctx); };
  // The poll and connection protocols.
  bdReport.PrProtTitle = [&ctx] { PrProtTitle(ctx); };
  bdReport.PrProtSelection = [&ctx] { PrProtSelection(ctx); };
  bdReport.PrPollProtocol = [&ctx] { return PrPollProtocol(ctx); };
  bdReport.PrConnProtocol = [&ctx] { return PrConnProtocol(ctx); };

  // The dispatcher of a database report run: its preparation, the group and columns it needs,
  // and the group selection window (a group report stops, its file closed, while that is empty).
  report.PrepareBdReport = [&ctx](quint8 mode) { return PrepareBdReport(ctx, mode); };
  report.SetCurGrOfPrintKu = [&ctx] { return SetCurGrOfPrintKu(ctx); };
  report.AnyStatItemOn = [&ctx] { return AnyStatItemOn(ctx); };
  report.ShowSelectBD = [&ctx](quint8 mode) {
    // The window's slot is looked up on each call, so it may be filled after this lambda is
    // stored. Testing it first matters, because calling an empty std::function throws.
    const auto& show = ctx.Part<GroupSelectHooks>().ShowSelectBD;
    if (show)
      show(mode);
    else
      shell::CloseRepFile(ctx);
  };

  // Statistics tables of one corrector.
  RegisterStatReports(ctx);
  // The report CSV file: the builders hand over their lines in CSV form.
  auto& repCsv = ctx.Part<ReportCsvHooks>();
  // The flag is read on every call, so a CSV file opened or closed between two report lines is
  // noticed at the next line.
  repCsv.RepCsvOpen = [&ctx] { return ctx.Part<reports::ReportState>().RepCsvOpen != 0; };
  repCsv.WrCsvLine = [&ctx](const QString& line) { WrRepCsvLine(ctx, line); };
  // CsvTotalsOn asks this slot only after RepCsvOpen has returned true, so a totals option left on
  // has no effect there while no file is open.
  repCsv.RepCsvTotals = [&ctx] { return ctx.Part<RepCsvState>().RepCsvTotals; };
  // Archive listings and alarm statistics of the statistics report; the group alarm table.
  bdReport.PrStatOperArc = [&ctx] { return PrStatOperArc(ctx); };
  bdReport.PrStatSpecArc = [&ctx] { return PrStatSpecArc(ctx); };
  bdReport.PrStatMeasArc = [&ctx] { return PrStatMeasArc(ctx); };
  bdReport.PrCorAlarmStat = [&ctx] { PrCorAlarmStat(ctx); };
  bdReport.PrGrAlarmStat = [&ctx] { PrGrAlarmStat(ctx); };
  RegisterGroupAlarm(ctx);

  // Charts.
  RegisterCharts(ctx);
  // The ChartHooks assignments from here on come after RegisterCharts, so they win if it fills the
  // same slots.
  ctx.Part<ChartHooks>().LoadJpegQuality = [&ctx] { LoadJpegQuality(ctx); };
  // Chart printing and snapshots.
  ctx.Part<ChartHooks>().FileGraf = [&ctx] { ShowSaveG(ctx); };
  // Group charts from the group selection window's rows.
  auto& groupChart = ctx.Part<ChartHooks>();
  groupChart.GroupParTicks = [&ctx] { return ctx.Part<MakeGrafGrRecord>().ticked; };
  groupChart.BuildGroupGraf = [&ctx] { BuildGroupGraf(ctx); };
  groupChart.CaliberGroupGraf = [&ctx] { CaliberGroupGraf(ctx); };
  // The window is asked to close by a signal on its record. Whatever is connected to
  // CloseRequested does the closing, and with no connection the emit does nothing.
  groupChart.CloseSelectBD = [&ctx] { emit ctx.Part<SelectBDRecord>().CloseRequested(); };
  // The group chart set-up: the report window's menu opens it, the selection reads it.
  ctx.Part<reports::ReportHooks>().ShowMakeGrafGr = [&ctx] { database::ShowMakeGrafGr(ctx, 2); };
  ctx.Part<GrChartSetupHooks>().ReadGrChartSetup = [&ctx] { return std::optional<GrChartSetup>(ReadGrChartSetup(ctx)); };
  // Group reports.
  RegisterGroupSelect(ctx);
}

}  // namespace dbreports
