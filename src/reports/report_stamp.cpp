/*
 * Supplies the small facts that report lines are built from: texts in the right language, the
 * current date and time, the chosen period and the kind of device. Nothing is cached; each call
 * reads the context again.
 */
#include "report_stamp.h"

#include "page_geom.h"
#include "params/lang_text.h"
#include "params/model_profile.h"
#include "print_ku_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"

namespace reports {

QString RepText(shell::AppContext& ctx, const char* ua, const char* ru, const char* en) {
  // Values other than 1 and 3, including an unset one, fall back to Russian.
  const int lang = ctx.Part<PageSetupState>().LangRep;
  return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
}

QString UiText(shell::AppContext& ctx, const char* ua, const char* ru, const char* en) {
  return params::LangText(ctx, ua, ru, en);
}

QString TodayText(shell::AppContext& ctx) { return shell::DateToText(ctx.shell, ctx.clock().Now().date()); }

QString NowTimeText(shell::AppContext& ctx, bool seconds) {
  // One clock reading serves hours, minutes and seconds, so the parts belong to the same moment.
  const QTime t = ctx.clock().Now().time();
  const QChar sep = ctx.shell.TimeSep;
  QString text = shell::TwoDigits(t.hour()) + sep + shell::TwoDigits(t.minute());
  if (seconds) text += sep + shell::TwoDigits(t.second());
  return text;
}

PeriodKind ChosenPeriod(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<PrintKuRecord>();
  // Buttons are tested in turn and the first checked one wins.
  if (rec.Checked(PrintKuRecord::RadioButton2)) return PeriodKind::Month;
  if (rec.Checked(PrintKuRecord::RadioButton6)) return PeriodKind::Period;
  if (rec.Checked(PrintKuRecord::RadioButton1)) return PeriodKind::Day;
  return PeriodKind::Other;
}

bool IsComplex(shell::AppContext& ctx) {
  const auto& prof = ctx.Part<params::ModelProfile>();
  return prof.IsJlr() && !prof.Flag(0);
}

}  // namespace reports
