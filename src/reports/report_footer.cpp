/*
 * Prints the closing part of a report line by line: the alarm code legend if chosen, the signature
 * lines, the line naming the reported period, a rule and the notes on abbreviations. The program
 * edition decides which of these appear, and the texts follow the report language.
 */
#include "report_footer.h"

#include "archives/classic/alarm_codes.h"
#include "cor_report_hooks.h"
#include "params/model_profile.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace reports {
namespace {

// Prints nothing unless CheckBox1 is ticked. Without NewCorFlag the legend is left to a hook; with
// it the code list is printed here, except in edition 3.
void AlarmLegend(shell::AppContext& ctx) {
  if (!ctx.Part<PrintKuRecord>().Checked(PrintKuRecord::CheckBox1)) return;
  if (!ctx.Part<params::ModelProfile>().NewCorFlag) {
    shell::Call(ctx.Part<CorReportHooks>().PrAlarmCodeLegend);
    return;
  }
  if (ctx.shell.ProgEdition != 3)
    archives::PrnAlarmCodeList(ctx.shell.LangUI, [&ctx](const QString& line) { WrRepLine(ctx, line); });
}

// Builds the closing line from the dates in ReportState: a day uses RepDateBeg, a month
// RepMonthBeg, a period both RepDateBeg and RepDateEnd. Other kinds give an empty text, which the
// footer still prints as a blank line.
QString EndLine(shell::AppContext& ctx) {
  const ReportState& r = ctx.Part<ReportState>();
  // The three texts are Ukrainian, Russian and English, in that order, here and in the calls
  // below.
  const QString year = RepText(ctx, "р.", "г.", "y.");
  switch (ChosenPeriod(ctx)) {
    case PeriodKind::Day:
      return RepText(ctx, "           Кінець добового звіту за  ", "           Конец суточного отчета за ",
                     "           End of daily report for ") +
             r.RepDateBeg + year;
    case PeriodKind::Month:
      return RepText(ctx, "           Кінець місячного звіту за  ", "           Конец месячного отчета за  ",
                     "           End of monthly report for ") +
             r.RepMonthBeg + year;
    case PeriodKind::Period:
      return RepText(ctx, "     Кінець звіту за період з ", "     Конец отчета за период c ",
                     "     End of the report for the period from") +
             r.RepDateBeg + year + RepText(ctx, " по ", " по ", " to ") + r.RepDateEnd + year;
    case PeriodKind::Other:
      break;
  }
  return {};
}

}  // namespace

void PrRepFooter(shell::AppContext& ctx) {
  AlarmLegend(ctx);
  // Edition 6 gets neither signature lines nor notes: after the legend it prints four lines
  // (blank, closing line, blank, rule), where the other editions print ten.
  const bool tsd = ctx.shell.ProgEdition == 6;
  if (!tsd) {
    WrRepLine(ctx, QString());
    WrRepLine(ctx, RepText(ctx, "Представник постачальника ______________________________",
                           "Представитель поставщика  ______________________________",
                           "Supplier Representative  ______________________________"));
    WrRepLine(ctx, QString());
    WrRepLine(ctx, RepText(ctx, "Представник споживача __________________________________",
                           "Представитель потребителя ______________________________",
                           "Consumer Representative ______________________________"));
  }
  WrRepLine(ctx, QString());
  WrRepLine(ctx, EndLine(ctx));
  WrRepLine(ctx, QString());
  WrRepLine(ctx, QStringLiteral("    ______________________________________________________________________"));
  // The rule above is the last line for edition 6, so lines added below this point do not reach
  // it.
  if (tsd) return;
  WrRepLine(ctx, RepText(ctx, "      Прімитки - У звіти: р.у.-робочі умови,ст.у.-стандартні умови.",
                         "      Примечание - В отчете: р.у.- рабочие условия,ст.у.-стандартные условия",
                         "      Note - In the report: w.c. - operating conditions, st.c. - standard conditions"));
  WrRepLine(ctx, RepText(ctx, "                          В - аварійна. ситуація, И - втруч. опер.",
                         "                             В - внешт. ситуац. , И - вмешат. опер.",
                         "                             В - alarm situation , И - operator interv."));
}

}  // namespace reports
