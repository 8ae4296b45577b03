/*
 * Makes the title of a protocol and the lines naming the filters it was made with. The title holds
 * the protocol kind, worded either for the last record or for the period set in the date and time
 * pickers. The period texts are shared: SelBookQ takes its limits from the same two methods, so a
 * change of their form changes the query as well as the title.
 */
#include "prot_title.h"

#include "reports/page_geom.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/dates.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

QString PickerText(shell::AppContext& ctx, R::Id date, R::Id time) {
  const R& rec = ctx.Part<R>();
  // Five characters keep hours and minutes and drop the seconds: 08:15:30 becomes 08:15.
  return shell::ParseDateText(ctx.shell, rec.Text(date)) + u' ' + rec.Text(time).left(5);
}

QString ProtKindText(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const bool poll = rec.Checked(R::RadioButton_TimeQuest), conn = rec.Checked(R::RadioButton_TimeMod);
  // Without the date tick the report shows last records only, so no period is named.
  if (!rec.Checked(R::CheckBox_DataQuest)) {
    if (poll) return reports::RepText(ctx, "Останнє опитування ", "Последний опрос    ", "");
    if (conn) return reports::RepText(ctx, "Останнє з’єднання \"модем БД\"", "Последнее соединение \"модем БД\"", "");
    return {};
  }
  // The "C" of "Cоед." and the "c" of both Russian ranges are Latin letters.
  QString head;
  if (poll) head = reports::RepText(ctx, "Опитування за час з ", "Опрос за время c ", "");
  if (conn) head = reports::RepText(ctx, "З’єднання \"модем БД\" за время з ", "Cоед.\"модем БД\" за время c ", "");
  // With no protocol kind chosen, or no text for the language, the period is left out too and the
  // title keeps just its two slashes.
  if (head.isEmpty()) return {};
  return head + ProtPeriodFrom(ctx) + QStringLiteral(" по ") + ProtPeriodTo(ctx);
}

}  // namespace

QString ProtPeriodFrom(shell::AppContext& ctx) { return PickerText(ctx, R::DatePickerBeg, R::TimePickerBeg); }
QString ProtPeriodTo(shell::AppContext& ctx) { return PickerText(ctx, R::DatePickerEnd, R::TimePickerEnd); }

QString ProtTitleText(shell::AppContext& ctx) {
  return QStringLiteral(u"**ПРОТОКОЛ  - /") + ProtKindText(ctx) + u'/';
}

void PrProtTitle(shell::AppContext& ctx) { reports::WrRepLine(ctx, ProtTitleText(ctx)); }

QStringList ProtSelectionLines(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  // The filters belong to the corrector list; a group is chosen without them.
  if (!rec.Checked(R::RadioButton_Cor) || ctx.Part<reports::PageSetupState>().LangRep == 3) return {};
  const struct {
    R::Id box, text;
    const char* ua;
    const char* ru;
  } filters[] = {
      {R::CheckBox_TypeMesk, R::ComboBox_TypeMesk, " - тип коректора       ", " - тип корректора      "},
      {R::CheckBox_SerNum, R::Edit_SerNum, " - сер.ном.коректора   ", " - сер.ном. корректора "},
      {R::CheckBox_Org, R::Edit_Org, " - організація         ", " - организация         "},
      {R::CheckBox_TelOrg, R::Edit_Tel, " - телефон організації ", " - телефон организации "},
      {R::CheckBox_Owner, R::Edit_Owner, " - власник ", " - владелец "},
      {R::CheckBox_TelCor, R::Edit_TelCor, " - телефон коректора ", " - телефон корректора "},
  };
  QStringList lines;
  // A ticked filter is named even when its text is empty.
  for (const auto& f : filters)
    if (rec.Checked(f.box)) lines << reports::RepText(ctx, f.ua, f.ru, "") + rec.Text(f.text);
  // The heading goes in front last, once it is known that some filter is ticked; a lone serial
  // number filter gives two lines.
  if (!lines.isEmpty())
    lines.prepend(reports::RepText(ctx, "протокол складений з селекцією :", "протокол составлен с селекцией : ", ""));
  return lines;
}

void PrProtSelection(shell::AppContext& ctx) {
  for (const QString& line : ProtSelectionLines(ctx)) reports::WrRepLine(ctx, line);
}

}  // namespace dbreports
