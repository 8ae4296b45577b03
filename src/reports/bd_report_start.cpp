/*
 * Starts a database report: it asks the questions the chosen kind needs, checks that its group and
 * columns are there, prepares the report and opens the window that carries it on. Answers go into
 * the shared AlarmState and ReportState, so they must be stored before that window opens. A failed
 * check shows an error and ends the start before anything is prepared.
 */
#include "bd_report_start.h"

#include "alarm_items.h"
#include "print_ku_record.h"
#include "report_hooks.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/report_file.h"
#include "wait_pr.h"

namespace reports {
namespace {

using R = PrintKuRecord;

constexpr int kAlarmQuestion = 30, kNoGroup = 31, kNoColumns = 32, kHourRowsQuestion = 33;

QString Caption(shell::AppContext& ctx, int row) { return shell::ReportCaps.Text(row, ctx.shell.LangUI); }

bool Ask(shell::AppContext& ctx, int row) { return ctx.ui().Confirm(Caption(ctx, row)); }

// Calling an empty std::function throws, so an unfilled slot counts as a failed check.
bool Holds(const std::function<bool()>& check) { return check && check(); }

// The alarms of one corrector over a period, its alarm statistics, or a group's alarms one
// record per corrector: these ask whether the days without a closing record are printed.
bool AsksUnclosedDays(const R& rec) {
  const bool stat = rec.Checked(R::RadioButton_StatD), alarms = rec.Checked(R::RadioButton_Alar);
  return (rec.Checked(R::RadioButton_Report) && rec.Checked(R::RadioButton4) && rec.Checked(R::RadioButton6)) ||
         (stat && rec.Checked(R::RadioButton_Cor) && alarms) || (alarms && rec.Checked(R::rbGrAl_Cor));
}

bool DayOrHourStat(const R& rec) {
  return rec.Checked(R::RadioButton_StatD) && (rec.Checked(R::RadioButton_SumDay) || rec.Checked(R::RadioButton_SumHour));
}

}  // namespace

void StartBdReport(shell::AppContext& ctx, quint8 mode) {
  const R& rec = ctx.Part<R>();
  const auto& h = ctx.Part<ReportHooks>();
  if (AsksUnclosedDays(rec)) ctx.Part<AlarmState>().AlarmUnclosedDays = Ask(ctx, kAlarmQuestion) ? 1 : 0;
  const bool group = rec.Checked(R::RadioButton_StatD) && rec.Checked(R::RadioButton_Group);
  if (group && !Holds(h.SetCurGrOfPrintKu)) {
    ctx.ui().Message(Caption(ctx, kNoGroup), shell::UiPort::Icon::Error);
    return;
  }
  if (DayOrHourStat(rec) && !Holds(h.AnyStatItemOn)) {
    ctx.ui().Message(Caption(ctx, kNoColumns), shell::UiPort::Icon::Error);
    return;
  }
  auto& r = ctx.Part<ReportState>();
  // Cleared first so that a yes from an earlier report does not carry over to a kind that is not
  // asked.
  r.PrintHourRows = 0;
  if (rec.Checked(R::RadioButton_StatD) && rec.Checked(R::RadioButton_Cor) && rec.Checked(R::RadioButton_SumHour) &&
      (rec.Checked(R::RadioButton2) || rec.Checked(R::RadioButton6)))
    r.PrintHourRows = Ask(ctx, kHourRowsQuestion) ? 1 : 0;
  // An empty slot or a false answer ends the start here without a message from this function.
  if (!h.PrepareBdReport || !h.PrepareBdReport(mode)) return;
  // Group statistics by day or hour return here and get no progress window, and the archive tabs
  // are not closed for them.
  if (group && DayOrHourStat(rec)) {
    // Without the group selection window the group report ends here.
    if (h.ShowSelectBD)
      h.ShowSelectBD(1);
    else
      shell::CloseRepFile(ctx);
    return;
  }
  OpenWaitPr(ctx, mode);
  shell::Call(ctx.Part<shell::MainHooks>().CloseArcTabsBD);
}

}  // namespace reports
