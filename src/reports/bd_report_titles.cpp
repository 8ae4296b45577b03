/*
 * Writes the title lines of the poll protocol, device list and statistics reports, picking texts
 * by the checked buttons and the report language. The protocol and list functions then run their
 * body builder and end the report themselves. PrStatTitle writes its title line and stops, leaving
 * the body and the ending to its caller.
 */
#include "bd_report_titles.h"

#include "bd_report_hooks.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/report_file.h"
#include "volume_summary.h"

namespace reports {
namespace {

using R = PrintKuRecord;

// FinishReport when the builder wrote something, else the report file closed without output.
void EndBy(shell::AppContext& ctx, const BdReportHooks::Builder& builder) {
  // Title lines are already written when the builder runs, so its answer decides whether the
  // report is finished or merely closed. An empty slot counts as nothing written.
  if (builder && builder())
    FinishReport(ctx);
  else
    shell::CloseRepFile(ctx);
}

}  // namespace

void PrProtocolRep(shell::AppContext& ctx) {
  const auto& bd = ctx.Part<BdReportHooks>();
  const R& rec = ctx.Part<R>();
  shell::Call(bd.PrProtTitle);
  shell::Call(bd.PrProtSelection);
  if (rec.Checked(R::RadioButton_TimeQuest))
    EndBy(ctx, bd.PrPollProtocol);
  else if (rec.Checked(R::RadioButton_TimeMod))
    EndBy(ctx, bd.PrConnProtocol);
  else
    shell::CloseRepFile(ctx);
}

void PrListRep(shell::AppContext& ctx) {
  auto T = [&ctx](const char* ua, const char* ru, const char* en) { return RepText(ctx, ua, ru, en); };
  const R& rec = ctx.Part<R>();
  // Each checked button appends its own part, and the closing slash comes last. An English report
  // with only RadioButton_Cor checked gives "**PROTOCOL - /List/all database correctors/".
  QString line = T("**ПРОТОКОЛ  - /Перелік", "**ПРОТОКОЛ  - /Перечень", "**PROTOCOL - /List");
  if (rec.Checked(R::RadioButton_Cor)) line += T("/все коректора БД", "/все корректора БД", "/all database correctors");
  if (rec.Checked(R::RadioButton_Group)) line += T("/група коректорів", "/группа корректоров", "/corrector group");
  if (rec.Checked(R::RadioButton_Gas)) line += T("/газ", "/газ", "/gas");
  WrRepLine(ctx, line + QStringLiteral("/"));
  const auto& bd = ctx.Part<BdReportHooks>();
  shell::Call(bd.PrProtSelection);
  EndBy(ctx, bd.PrBdDeviceList);
}

void PrStatTitle(shell::AppContext& ctx) {
  auto T = [&ctx](const char* ua, const char* ru, const char* en) { return RepText(ctx, ua, ru, en); };
  const R& rec = ctx.Part<R>();
  QString line = AddRepPeriodSuffix(ctx, T("**ПРОТОКОЛ - /Стат.дані", "**ПРОТОКОЛ - /Стат.данные", "**PROTOCOL - /Stat.data"));
  // For group alarms the general group text gives way to the table or separate-entry text chosen
  // by the rbGrAl buttons.
  const bool groupAlarms = rec.Checked(R::RadioButton_Group) && rec.Checked(R::RadioButton_Alar);
  if (rec.Checked(R::RadioButton_Cor)) line += T("/коректор", "/корректор", "/corrector");
  if (rec.Checked(R::RadioButton_Group) && !groupAlarms)
    line += T("/група коректорів", "/группа корректоров", "/corrector group");
  if (groupAlarms && rec.Checked(R::rbGrAl_Tab)) line += T("/таблиця", "/таблица", "/table");
  if (groupAlarms && rec.Checked(R::rbGrAl_Cor)) line += T("/окрем.запис", "/отд.запись", "/separate entry");
  // In the order of kStatArchives.
  static const char* const names[][3] = {
      {"/добовий архів", "/суточный архив", "/daily archive"},
      {"/годинний архів", "/часовой архив", "/hour archive"},
      {"/аварійний архів", "/аварийный архив", "/alarm archive"},
      {"/оперативний архів", "/оперативный архив", "/operational archive"},
      {"/службовий архів", "/служебный архив", "/service archive"},
      {"/миттєві", "/мгновенные", "/momentary"},
  };
  // Assigned, not appended, so the last checked entry wins and none leaves it empty. The names are
  // found by index: a change to kStatArchives needs the same change in the table above, which has
  // six rows.
  QString archive;
  for (int i = 0; i < kStatArchives.size(); ++i)
    if (rec.Checked(kStatArchives[i])) archive = T(names[i][0], names[i][1], names[i][2]);
  WrRepLine(ctx, line + archive + QStringLiteral("/"));
}

}  // namespace reports
