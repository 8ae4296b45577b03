/*
 * Builds the opening lines of a corrector report and hands them one at a time to WrRepLine, so the
 * order of calls is the order on paper. PrCorRepHead runs the local pieces from the warnings down
 * to the gas meter, PrRepTitleLine packs kind, period and time into one line, and PrDevHead serves
 * the device layouts. Values come from the control texts of CorrectRecord and from the dates in
 * ReportState, so OpenReport must have filled those dates first. Headings use the report language
 * through RepText, the warnings the interface language through UiText.
 */
#include "report_heading.h"

#include <cmath>

#include "cor_report_hooks.h"
#include "link/classic_link.h"
#include "page_geom.h"
#include "page_setup.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/units.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace reports {
namespace {

using R = PrintKuRecord;

// Reads the text of a control as it stands in the record; callers trim, pad or replace an empty
// text themselves.
QString Cor(shell::AppContext& ctx, params::Ctl id) { return ctx.Part<params::CorrectRecord>().Text(id); }

// The first checked button decides. With none of the four checked the word is empty, and
// PrRepTitleLine then prints its two asterisks side by side.
QString KindWord(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<R>();
  if (rec.Checked(R::RadioButton3)) return RepText(ctx, "дані", "данные", "data");
  if (rec.Checked(R::RadioButton4)) return RepText(ctx, "авр. ситуац.", "авр. ситуац.", "alarm situat");
  if (rec.Checked(R::RadioButton5)) return RepText(ctx, "втруч. опер.", "вмешат. опер.", "oper. interv.");
  if (rec.Checked(R::RadioButton7)) return RepText(ctx, "загальний", "общий", "general");
  return {};
}

// The final slash closes the one that opens each title in PrRepTitleLine, so both ends must change
// together.
QString CompiledPart(shell::AppContext& ctx) {
  return RepText(ctx, " Складен:", " Составлен:", " Compiled:") + TodayText(ctx) + QStringLiteral(" ") +
         NowTimeText(ctx) + QStringLiteral("/");
}

// Names the archives that the chosen report needs but that were not read. The report is still
// built afterwards; these lines only warn its reader.
void Warnings(shell::AppContext& ctx) {
  const auto& present = ctx.Part<devlink::ClassicLink>().ArcPresentCor;
  // The alarm and intervention warnings are limited to models with NewCorFlag clear; the hourly
  // and daily checks below apply to both kinds of model.
  const bool older = !ctx.Part<params::ModelProfile>().NewCorFlag;
  if (older && !present[5])
    WrRepLine(ctx, UiText(ctx, "Увага!!! Не було читання архіву аварій", "Внимание!!! Не было чтения архива аварий",
                          "Attention!!! There was no reading of the alarm archive"));
  if (older && !present[6])
    WrRepLine(ctx,
              UiText(ctx, "Увага!!! Не було читання архіву втручань", "Внимание!!! Не было чтения архива вмешательств",
                     "Attention!!! There was no reading of the archive of interventions"));
  // A day report depends on the hourly archive, entry 2, while month and period reports depend on
  // the daily one, entry 3. PeriodKind::Other gets neither warning.
  const PeriodKind kind = ChosenPeriod(ctx);
  if (kind == PeriodKind::Day && !present[2])
    WrRepLine(ctx, UiText(ctx, "Увага!!! Не було читання вартового архів", "Внимание!!! Не было чтения часового архив",
                          "Attention!!! There was no hourly archive reading"));
  if ((kind == PeriodKind::Month || kind == PeriodKind::Period) && !present[3])
    WrRepLine(ctx,
              UiText(ctx, "Увага!!! Не було читання добового архіву", "Внимание!!! Не было чтения суточного архива",
                     "Attention!!! There was no daily archive reading"));
}

void Enterprise(shell::AppContext& ctx) {
  // Trimming comes before the measurement, since blanks around the name would shift it off the
  // centre.
  const QString name = Cor(ctx, params::LabeledEdit29).trimmed();
  // Half of the room left on 70 characters, a tie rounded up, at least one blank.
  const int pad = std::max(1, int(std::floor((70 - name.size()) / 2.0 + 0.5)));
  // A name of 20 characters gets 25 blanks, and one of 21 also gets 25, as 24.5 is rounded up.
  // From 70 characters on the formula gives 0 or less and the minimum of one blank applies.
  WrRepLine(ctx, QString(pad, QLatin1Char(' ')) + name);
  // An empty name has already produced a line of 35 blanks; the rule is added under it as a place
  // for the name.
  if (name.isEmpty())
    WrRepLine(ctx, QStringLiteral("           ________________________________________________________"));
  if (IsComplex(ctx))
    WrRepLine(ctx, RepText(ctx, "             (назва підприємства, на якому розташован комплекс)",
                           "           (название предприятия, на котором расположен комплекс)",
                           "           (name of the enterprise where the complex is located)"));
  else
    WrRepLine(ctx, RepText(ctx, "             (назва підприємства, на якому розташован коректор)",
                           "           (название предприятия, на котором расположен корректор)",
                           "           (name of the company where the proofreader is located)"));
  WrRepLine(ctx, QString());
}

void ContractLoad(shell::AppContext& ctx) {
  // Mass accounting takes unit caption 3, other accounting caption 2. The unit is placed in front
  // of the "per hour" text, so the caption must be the bare quantity unit.
  const QString unit = params::UnitCaption(ctx, params::IsMassAccounting(ctx) ? 3 : 2);
  WrRepLine(ctx, RepText(ctx, "Договорне навантаження Qст.у (", "Договорные обязательства Qст.у (",
                         "Contractual obligations Qst.c (") +
                     unit + RepText(ctx, "/год) ", "/час) ", "/hour) ") + Cor(ctx, params::LabeledEdit12));
  WrRepLine(ctx, QString());
  WrRepLine(ctx, QString());
}

// Writes the large heading, a blank line and the period line with the time of compilation. The
// period texts are those OpenReport stored, not a fresh reading of the pickers.
void KindLines(shell::AppContext& ctx) {
  const ReportState& r = ctx.Part<ReportState>();
  const QString stamp = TodayText(ctx) + QStringLiteral("   ") + NowTimeText(ctx);
  switch (ChosenPeriod(ctx)) {
    case PeriodKind::Day:
      WrRepLine(ctx, RepText(ctx, "                           ДОБОВИЙ  ЗВІТ",
                             "                           СУТОЧНЫЙ ОТЧЕТ", "                           DAILY REPORT"));
      WrRepLine(ctx, QString());
      WrRepLine(ctx, RepText(ctx, "         ЗА ДОБУ : ", "        ЗА СУТКИ : ", "        FOR DAY  : ") + r.RepDateBeg +
                         RepText(ctx, " р.", " г.", " y.") +
                         RepText(ctx, "      Складен  ", "    Составлен  ", "    Compiled  ") + stamp);
      break;
    case PeriodKind::Month:
      WrRepLine(ctx, RepText(ctx, "                           МІСЯЧНИЙ  ЗВІТ",
                             "                           МЕСЯЧНЫЙ ОТЧЕТ", "                           MONTHLY REPORT"));
      WrRepLine(ctx, QString());
      // RepMonthBeg is cut from the start date, so a month report ignores the day picked and the
      // end date.
      WrRepLine(ctx, RepText(ctx, "         ЗА МІСЯЦЬ : ", "         ЗА МЕСЯЦ  : ", "         FOR MONTH  : ") +
                         r.RepMonthBeg + RepText(ctx, "      Складен  ", "    Составлен  ", "    Compiled  ") + stamp);
      break;
    case PeriodKind::Period:
      WrRepLine(ctx, RepText(ctx, "                           ЗВІТ ЗА ПЕРІОД",
                             "                           ОТЧЕТ ЗА ПЕРИОД", "                           PERIOD REPORT"));
      WrRepLine(ctx, QString());
      WrRepLine(ctx,
                RepText(ctx, "         ЗА ПЕРІОД : з ", "         ЗА ПЕРИОД : с ", "         FOR PERIOD :  from ") +
                    r.RepDateBeg + RepText(ctx, " по ", " по ", " to ") + r.RepDateEnd +
                    RepText(ctx, "      Складен  ", "     Составлен ", "     Compiled ") + stamp);
      break;
    // No heading is written here, yet the blank line that PrCorRepHead adds after this call still
    // appears.
    case PeriodKind::Other:
      break;
  }
}

// Writes the meter type with its serial number and, on the next line, a caption placed under that
// number.
void GasMeter(shell::AppContext& ctx) {
  const QString type = Cor(ctx, params::ComboBox2);
  WrRepLine(ctx, RepText(ctx, "Лічильник газу   ", "Счетчик  газа    ", "Gas meter    ") + type + QStringLiteral("  ") +
                     Cor(ctx, params::LabeledEdit10));
  // The caption ends 11 places past the meter type, so it stands under the serial number.
  const int width = int((RepText(ctx, "Лічильник газу    ", "Счетчик  газа    ", "Gas meter    ") + type).size()) + 11;
  // With the Ukrainian text and a type of 4 characters the width is 18 + 4 + 11 = 33. The caption
  // has 10 characters, so 23 blanks precede it, and the serial number above also starts after 17 +
  // 4 + 2 = 23 characters. Changing the blanks in one of the two strings moves them apart.
  WrRepLine(ctx, RepText(ctx, "(зав.ном.)", "(зав.ном.)", "(fac.num.)").rightJustified(width));
  WrRepLine(ctx, QString());
}

// Stands in for a missing value with 32 dashes, so an unfilled field stays visible on paper.
QString OrDashes(const QString& value) { return value.isEmpty() ? QString(32, QLatin1Char('-')) : value; }

}  // namespace

// Composes the whole title as one line between slashes: report kind, data kind between asterisks,
// period, time of compilation.
void PrRepTitleLine(shell::AppContext& ctx) {
  const ReportState& r = ctx.Part<ReportState>();
  const QString kind = KindWord(ctx);
  QString line;
  switch (ChosenPeriod(ctx)) {
    case PeriodKind::Month:
      line = RepText(ctx, "/місячній звіт *", "/месячный отчет *", "/monthly report *") + kind +
             RepText(ctx, "* за ", "* за ", "* for ") + r.RepMonthBeg + CompiledPart(ctx);
      break;
    case PeriodKind::Day:
      line = RepText(ctx, "/добовий звіт *", "/суточный отчет *", "/daily report *") + kind +
             RepText(ctx, "* за ", "* за ", "* for ") + r.RepDateBeg + RepText(ctx, " р.", " г.", "y.") +
             CompiledPart(ctx);
      break;
    case PeriodKind::Period:
      // Both dates are shown only in this case; the month and day titles rely on the start date
      // alone.
      line = RepText(ctx, "/звіт за період *", "/отчет за период *", "/period report *") + kind +
             RepText(ctx, "* з ", "* с ", "* from ") + r.RepDateBeg + RepText(ctx, " по ", " по ", " to ") +
             r.RepDateEnd + CompiledPart(ctx);
      break;
    case PeriodKind::Other:
      break;
  }
  // Written for PeriodKind::Other too, as an empty line, so the title takes up exactly one line
  // whatever period is chosen.
  WrRepLine(ctx, line);
}

void PrCorRepHead(shell::AppContext& ctx) {
  // A database run skips the warnings, because ArcPresentCor speaks of archives read over the link
  // and not of stored data.
  if (!ctx.Part<ReportState>().BdReportFlag) {
    Warnings(ctx);
    if (ctx.Part<PageSetupState>().RepTotalsByHour == 1)
      WrRepLine(ctx, UiText(ctx, "Увага!!! Розрахунок за часовим архівом", "Внимание!!! Расчет по часовому архиву",
                            "Attention!!! Calculation by hourly archive"));
  }
  Enterprise(ctx);
  ContractLoad(ctx);
  // Needs the same chosen period that OpenReport saw, since the button is read again here while
  // the dates come from ReportState.
  KindLines(ctx);
  WrRepLine(ctx, QString());
  PrCorIdentBlock(ctx);
  WrRepLine(ctx, QString());
  // A complex has no separate meter block: its identification already uses ComboBox2, the text
  // GasMeter would print as the meter type.
  if (!IsComplex(ctx)) GasMeter(ctx);
}

// Identifies the device in one of two layouts. A complex gets its name, factory number and
// pipeline on separate lines; a plain corrector gets model, number and pipeline on one line with a
// shared caption line below.
void PrCorIdentBlock(shell::AppContext& ctx) {
  const QString branch = Cor(ctx, params::LabeledEdit28);
  if (IsComplex(ctx)) {
    const bool newer = ctx.Part<params::ModelProfile>().NewCorFlag;
    // The factory number sits in a different control depending on NewCorFlag, so reading a single
    // fixed control would print the wrong field for the other models.
    WrRepLine(ctx, RepText(ctx, "Комплекс  ", "Комплекс  ", "Complex   ") + Cor(ctx, params::ComboBox2) +
                       RepText(ctx, "    Заводський номер ", "    Заводской номер ", "    Factory number ") +
                       Cor(ctx, newer ? params::StaticText1 : params::StaticText_JLR));
    WrRepLine(ctx, QString());
    // An empty pipeline name becomes a rule of underscores here, whereas the corrector layout
    // below leaves the place blank.
    WrRepLine(ctx, RepText(ctx, "Трубопровід  ", "Трубопровод  ", "Pipeline     ") +
                       (branch.isEmpty() ? QStringLiteral("________________________") : branch));
    WrRepLine(ctx, RepText(ctx, "                   (ім’я нитки)", "                      (имя  нитки)",
                           "                      (thread name)"));
    return;
  }
  // The number is filled with zeros to six places: "123" prints as "000123", an empty text as
  // "000000", and a longer number is kept whole. The caption line below is spaced by hand to match
  // this line.
  WrRepLine(ctx, RepText(ctx, "Коректор  ", "Корректор ", "Corrector ") + ctx.Part<params::ModelProfile>().ModelName +
                     QStringLiteral(" ") + Cor(ctx, params::StaticText1).rightJustified(6, QLatin1Char('0')) +
                     RepText(ctx, "         Трубопровід ", "         Трубопровод ", "         Pipeline    ") + branch);
  WrRepLine(ctx, RepText(ctx, "                   (зав.ном.)                    (ім’я нитки)",
                         "                   (зав.ном.)                    (имя  нитки)",
                         "                   (fact.num.)                   (thread name)"));
}

void PrDevInfoHead(shell::AppContext& ctx) {
  // English lines carry the values only.
  auto line = [&ctx](const char* ua, const char* ru, const QString& value) {
    // RepText picks the empty string for English, which drops the dotted label but keeps the value
    // and the line itself, so the number of lines is the same in each language.
    WrRepLine(ctx, RepText(ctx, ua, ru, "") + value);
  };
  WrRepLine(ctx, QString(40, QLatin1Char('-')));
  line("Дата друку................", "Дата печати...............",
       TodayText(ctx) + QStringLiteral(" / ") + NowTimeText(ctx, false));
  // Zeros fill short numbers to six places. The dashes for a missing number are already longer
  // than that and pass unchanged.
  line("Зав.номер приладу.........", "Зав.номер прибора.........",
       OrDashes(Cor(ctx, params::lNameCorrTM)).rightJustified(6, QLatin1Char('0')));
  line("Організація...............", "Организация...............", OrDashes(Cor(ctx, params::lOrg_TM)));
  line("Адреса....................", "Адрес.....................", OrDashes(Cor(ctx, params::lAdr_TM)));
  line("Особистий рахунок.........", "Лицевой счет..............", OrDashes(Cor(ctx, params::lPersAcc)));
  line("Код введення..............", "Код ввода.................", OrDashes(Cor(ctx, params::lCodW_Ed)));
  // Edition 5 alone adds the meter name and number, which makes its heading two lines longer.
  if (ctx.shell.ProgEdition == 5) {
    line("Назва лічильника..........", "Название счетчика.........", OrDashes(Cor(ctx, params::lNameMet)));
    line("           зав.ном........", "           зав.ном........", OrDashes(Cor(ctx, params::leNumMeterW)));
  }
  WrRepLine(ctx, QString());
}

// The information block is written first, then the short parameters of the edition, and with
// `closing` the final layout last. Editions other than 5 and 6 go straight from the block to that
// last step.
void PrDevHead(shell::AppContext& ctx, bool closing) {
  PrDevInfoHead(ctx);
  const auto& hooks = ctx.Part<CorReportHooks>();
  // The slot receives `closing` as 1 or 0, so edition 5 can tell the two uses apart; the slot of
  // edition 6 gets no argument.
  if (ctx.shell.ProgEdition == 5) shell::Call(hooks.PrShortParsW, quint8(closing ? 1 : 0));
  if (ctx.shell.ProgEdition == 6) shell::Call(hooks.PrShortParsTSD);
  if (closing) shell::Call(hooks.FinishReportPLH);
}

}  // namespace reports
