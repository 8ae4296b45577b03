/*
 * Connects the report code to the hook slots through which other modules call it, so those modules
 * need not include the report headers. RegisterReports fills the slots, then lets the alarm,
 * layout and print file registrations add theirs.
 */
#include "reports_register.h"

#include "alarm_register.h"
#include "archives/paged/page_hooks.h"
#include "cor_report_hooks.h"
#include "database/bdmesk_tabs.h"
#include "layouts_register.h"
#include "page_setup.h"
#include "period_check.h"
#include "prev_volumes.h"
#include "params/correct_hooks.h"
#include "polling/poll_machine.h"
#include "print_ku.h"
#include "prt_register.h"
#include "report_footer.h"
#include "report_hooks.h"
#include "report_run.h"
#include "report_state.h"
#include "sensor_captions.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/report_window_hooks.h"

namespace reports {

void RegisterReports(shell::AppContext& ctx) {
  auto& hooks = ctx.Part<shell::Hooks>();
  // The lambdas hold ctx by reference, so the context must outlive every slot filled here.
  hooks.WrRepLine = [&ctx](const QString& line) { WrRepLine(ctx, line); };
  ctx.Part<ReportHooks>().PrRepFooter = [&ctx] { PrRepFooter(ctx); };
  ctx.Part<ReportHooks>().PeriodHasData = [&ctx] { return PeriodHasData(ctx); };
  ctx.Part<ReportHooks>().CloseAllBD = [&ctx] { polling::CloseAllBD(ctx); };
  ctx.Part<ReportHooks>().ShowCorTabsBD = [&ctx] { database::ShowCorTabsBD(ctx); };
  ctx.Part<CorReportHooks>().PrPrevVolumes = [&ctx](quint8 decimals) { PrPrevVolumes(ctx, decimals); };
  ctx.Part<archives::PageHooks>().DiscrSensCaption = [&ctx](int channel) { return DiscrSensCaption(ctx, channel); };
  hooks.DefaultPageSetup = [&ctx] { DefaultPageSetup(ctx); };
  ctx.Part<shell::MainHooks>().FinishReport = [&ctx] { FinishReport(ctx); };
  ctx.Part<archives::PageHooks>().ReportWaitActive = [&ctx] { return ctx.shell.ReportPrintFlag != 0; };
  ctx.Part<params::CorrectHooks>().ShowPrint_ku = [&ctx] { ShowPrint_ku(ctx, 0); };
  RegisterAlarmReports(ctx);
  // The group text is read when the slot is called, so it follows later changes of the control.
  ctx.Part<shell::ReportWindowHooks>().ComboBox_GroupText = [&ctx] {
    return ctx.Part<PrintKuRecord>().Text(PrintKuRecord::ComboBox_Group);
  };
  RegisterEditionLayouts(ctx);
  RegisterPrtFiles(ctx);
  // Returns the run to device data. A flag left at 1 would make PrCorRepHead skip its warnings on
  // the next device report.
  auto clearBdReport = [&ctx] { ctx.Part<ReportState>().BdReportFlag = 0; };
  auto& main = ctx.Part<shell::MainHooks>();
  // Chain is used in place of an assignment because these slots are shared with other modules.
  shell::Chain(main.ClearTransientState, clearBdReport);
  shell::Chain(main.PrepareDeviceWindows, clearBdReport);
}

}  // namespace reports
