/*
 * Builds the title line of a database report and sends it to the report and to an open CSV file.
 * The checked kind decides its form: polls and lists start with a fixed word, statistics join the
 * archive, the object and the period, and these titles end in a time stamp. Any other kind yields
 * an empty text.
 */
#include "report_title.h"

#include "dbreports/dispatch/report_csv_hooks.h"
#include "reports/page_geom.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "reports/report_state.h"
#include "reports/volume_summary.h"
#include "shell/app_context.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

QString Stamp(shell::AppContext& ctx, const char* word) {
  return QString::fromUtf8(word) + shell::TodayText(ctx) + QLatin1Char(' ') + shell::NowHHMMSS2(ctx) +
         QLatin1Char('/');
}

// The first checked button wins, in the order corrector, group, gas; with none checked the object
// is left out of the title.
QString ObjectText(const R& rec) {
  if (rec.Checked(R::RadioButton_Cor))
    return QStringLiteral("кор.* ") + rec.Text(R::DBText_TypeMesk) + QStringLiteral(" N ") + rec.Text(R::DBText_SerNum);
  if (rec.Checked(R::RadioButton_Group)) return QStringLiteral("груп.*") + rec.Text(R::ComboBox_Group);
  if (rec.Checked(R::RadioButton_Gas)) return QStringLiteral("газ*");
  return {};
}

QString ArchiveWord(shell::AppContext& ctx, const R& rec) {
  const std::pair<R::Id, std::pair<const char*, const char*>> words[] = {
      {R::RadioButton_SumDay, {"/добов.архів*", "/суточ.архив*"}},  {R::RadioButton_SumHour, {"/годин.архів*", "/часов.архив*"}},
      {R::RadioButton_Alar, {"/позаш.архів*", "/внешт.архив*"}},    {R::RadioButton_Oper, {"/опер.архів*", "/опер.архив*"}},
      {R::RadioButton_Spec, {"/служб.архів*", "/служеб.архив*"}}};
  for (const auto& [id, word] : words)
    if (rec.Checked(id)) return reports::RepText(ctx, word.first, word.second, "");
  // An archive kind missing from the table adds no word, so the title then begins with the object.
  return {};
}

// The pickers' begin and end as "dd.MM.yyyy HH:mm" joined by " по ".
QString PickerRange(shell::AppContext& ctx, const R& rec) {
  // Five characters keep hours and minutes: "08:30:00" becomes "08:30".
  auto at = [&rec](R::Id date, R::Id time) { return rec.Text(date) + QLatin1Char(' ') + rec.Text(time).left(5); };
  return reports::RepText(ctx, "* з ", "* c ", "") + at(R::DatePickerBeg, R::TimePickerBeg) + QStringLiteral(" по ") +
         at(R::DatePickerEnd, R::TimePickerEnd);
}

QString StatTitle(shell::AppContext& ctx, const R& rec) {
  const auto& r = ctx.Part<reports::ReportState>();
  const QString head = ArchiveWord(ctx, rec) + reports::AddRepPeriodSuffix(ctx, ObjectText(rec));
  QString body;
  // The first matching branch sets the period text: a month, one day, the pickers' range or two
  // dates. If none matches, the title carries no period.
  if (rec.Checked(R::RadioButton2)) {
    body = QStringLiteral("* за ") + r.RepMonthBeg;
  } else if (rec.Checked(R::RadioButton1) && rec.Checked(R::RadioButton_SumDay)) {
    body = QStringLiteral("* за ") + r.RepDateBeg + reports::RepText(ctx, " р.", " г.", "");
  } else if (rec.Checked(R::RadioButton1) && rec.Checked(R::RadioButton_SumHour)) {
    body = PickerRange(ctx, rec);
  } else if (rec.Checked(R::RadioButton6)) {
    body = reports::RepText(ctx, "* з ", "* с ", "") + r.RepDateBeg + QStringLiteral(" по ") + r.RepDateEnd;
  }
  // This comes after the chain because the short alarm form shows the pickers' range whichever
  // period button is set.
  if (rec.Checked(R::RadioButton_Alar) && rec.Checked(R::CheckBox_ShortAl)) body = PickerRange(ctx, rec);
  // The temporary byte array lives until the full expression ends, so the pointer stays valid
  // while Stamp runs.
  return head + body + Stamp(ctx, reports::RepText(ctx, " Складен:", " Составлен:", "").toUtf8().constData());
}

}  // namespace

QString RepTitleTextBD(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const int lang = ctx.Part<reports::PageSetupState>().LangRep;
  if (rec.Checked(R::RadioButton_Quest))
    return QLatin1Char('/') + reports::RepText(ctx, "*запит*", "*опрос*", "") + Stamp(ctx, " Складен:");
  if (rec.Checked(R::RadioButton_Index))
    return QLatin1Char('/') + reports::RepText(ctx, "*перелік*", "*перечень*", "") +
           (rec.Checked(R::RadioButton_Cor) ? QString() : ObjectText(rec)) + Stamp(ctx, " Складен:");
  // With LangRep equal to 3 a statistics report gets an empty title.
  if (rec.Checked(R::RadioButton_StatD) && lang != 3) return StatTitle(ctx, rec);
  return {};
}

void BuildRepTitleBD(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  const QString line = RepTitleTextBD(ctx);
  const auto& csv = ctx.Part<ReportCsvHooks>();
  const bool toCsv = CsvOpen(csv);
  // A daily or hourly summary with cbSpecTab checked and a CSV file open puts its title in the CSV
  // file only.
  const bool csvSummary =
      rec.Checked(R::cbSpecTab) && toCsv && (rec.Checked(R::RadioButton_SumDay) || rec.Checked(R::RadioButton_SumHour));
  if (!csvSummary) reports::WrRepLine(ctx, line);
  // No test of toCsv is needed, since WrCsvText does nothing while no file is open.
  WrCsvText(ctx, line);
}

}  // namespace dbreports
