/*
 * Prints the heading and the short parameter lines for the PLH family of reports, line by line
 * through WrRepLine and in the chosen report language. Two constant layouts hold the labels and
 * controls in which the PLH and PLH-W editions differ, and ParsLines prints either of them.
 * ProgParPLH joins heading and parameters, and its full argument decides whether the run is
 * finished there or stays open for more sections.
 */
#include "plh_layouts.h"

#include "cor_report_hooks.h"
#include "last_corr_text.h"
#include "params/correct_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/str_routines.h"

namespace reports {
namespace {

// Values left of the dividing bar are filled to this width to keep the bar in one column.
constexpr int kValueWidth = 6;

// The controls and the first cell of the four parameter lines of one edition.
struct ParsLayout {
  // The three languages of a label should have the same length, since the value follows the label
  // directly.
  const char* firstUa;
  const char* firstRu;
  const char* firstEn;
  params::Ctl firstValue;
  const char* pulsesUa;
  const char* pulsesRu;
  const char* pulsesEn;
  params::Ctl pulses, qmax, qmin, qtrs, qtrn, meter;
};

// The first line of this edition shows the contract time.
constexpr ParsLayout kPlh{"Контрактна година    ", "Контрактное время    ", "Contract time        ",
                          params::MaskEdit3, "| К-т імп/м.куб          ", "| К-во имп/м.куб         ",
                          "| Numb. of pulses/m.cube ", params::ComboBox9, params::LabeledEdit6,
                          params::LabeledEdit5, params::LabeledEdit9, params::LabeledEdit8, params::LabeledEdit7};

// Here the first line shows the winter and summer switch, and all values come from the W set of
// controls.
constexpr ParsLayout kPlhW{"Автопереведення З/Л    ", "Автоперевод ЗИМА/ЛЕТО  ", "Automatic transfer R/L ",
                           params::cbWinterSum_TM, "| К-т імп/м.куб         ", "| К-во имп/м.куб        ",
                           "| Num. of pulses/m.cube ", params::leKimpW, params::leQmaxW,
                           params::leQminW, params::leQtrsW, params::leQtrnW, params::leMeterW};

QString Cor(shell::AppContext& ctx, params::Ctl id) { return ctx.Part<params::CorrectRecord>().Text(id); }

// Short values get blanks on the right; one longer than six characters is not cut and moves the
// bar to the right.
QString Padded(shell::AppContext& ctx, params::Ctl id) { return Cor(ctx, id).leftJustified(kValueWidth); }

QString Flow(shell::AppContext& ctx) { return RepText(ctx, "(м.куб/год) ", "(м.куб/час) ", "(m.cub./h.) "); }

// Qmax and Qmin, or Qtrs and Qtrn, of the line.
void FlowPair(shell::AppContext& ctx, const char* left, const char* right, params::Ctl a, params::Ctl b) {
  // Only the plain ASCII names of the flows come through here, so Latin-1 is enough; translated
  // text goes through RepText.
  const QString l = QString::fromLatin1(left), r = QString::fromLatin1(right);
  const QString cond = RepText(ctx, "р.у.", "р.у.", "w.c.");
  // The left value is padded because the bar follows it, while the right one ends the line and
  // needs no filling.
  WrRepLine(ctx, l + QStringLiteral(" ") + cond + Flow(ctx) + Padded(ctx, a) + QStringLiteral("| ") + r +
                     QStringLiteral(" ") + cond + QStringLiteral(" ") + Flow(ctx) + Cor(ctx, b));
}

// Prints three lines of paired values, then one of two endings, then an empty line. A set full
// gives the meter reading; zero hands over to the previous volumes hook.
void ParsLines(shell::AppContext& ctx, quint8 full, const ParsLayout& lay) {
  WrRepLine(ctx, RepText(ctx, lay.firstUa, lay.firstRu, lay.firstEn) + Padded(ctx, lay.firstValue) +
                     RepText(ctx, lay.pulsesUa, lay.pulsesRu, lay.pulsesEn) + Cor(ctx, lay.pulses));
  FlowPair(ctx, "Qmax", "Qmin", lay.qmax, lay.qmin);
  FlowPair(ctx, "Qtrs", "Qtrn", lay.qtrs, lay.qtrn);
  if (full)
    WrRepLine(ctx, RepText(ctx, "Покази лічильника            ", "Показания счетчика           ",
                           "Meter reading                ") +
                       Cor(ctx, lay.meter) + RepText(ctx, " (м.куб)", " (м.куб)", " (m.cube)"));
  else
    shell::Call(ctx.Part<CorReportHooks>().PrPrevVolumes, quint8(1));
  WrRepLine(ctx, QString());
}

// A value that is empty (runs of blanks collapsed) stands as 32 dashes.
QString OrDashes(const QString& value) {
  // The collapsed text serves only for the test. A value that is not blank is printed with its own
  // spacing.
  return shell::CollapseSpaces(value).isEmpty() ? QString(32, QLatin1Char('-')) : value;
}

}  // namespace

// The labels are filled with dots so that the values begin in one column; a changed label has to
// keep that width in each language.
void PrHeadPLH(shell::AppContext& ctx) {
  const auto line = [&ctx](const char* ua, const char* ru, const char* en, const QString& value) {
    WrRepLine(ctx, RepText(ctx, ua, ru, en) + value);
  };
  WrRepLine(ctx, QString(40, QLatin1Char('-')));
  line("Дата останньої корекції...", "Дата последней  коррекции.", "Date of last correction...", LastCorrText(ctx));
  line("Дата друку................", "Дата печати...............", "Print Date................",
       TodayText(ctx) + QStringLiteral(" / ") + NowTimeText(ctx, false));
  line("Bласник...................", "Bладелец..................", "Owner.....................",
       OrDashes(Cor(ctx, params::LabeledEdit29)));
  // EIC and the meter's factory number are printed without OrDashes, so an empty one leaves just
  // the label.
  line("EIC.......................", "EIC.......................", "EIC.......................",
       Cor(ctx, params::leEIC));
  line("Особистий рахунок.........", "Лицевой счет..............", "Personal account..........",
       OrDashes(Cor(ctx, params::leIdentPLH)));
  line("Адреса....................", "Адрес.....................", "The address...............",
       OrDashes(Cor(ctx, params::LabeledEdit28)));
  // Zeros fill the number to six places: 4521 becomes 004521, and an empty text becomes 000000.
  line("ПЛХ зав.ном...............", "ПЛХ зав.ном...............", "ПЛХ зав.ном...............",
       Cor(ctx, params::StaticText1).rightJustified(6, QLatin1Char('0')));
  line("Лічильник газу............", "Счетчик газа..............", "Gas meter.................",
       OrDashes(Cor(ctx, params::ComboBox2)));
  line("       зав.ном............", "       зав.ном............", "       factory number.....",
       Cor(ctx, params::LabeledEdit10));
  WrRepLine(ctx, QString());
}

void PrParsPLH(shell::AppContext& ctx, quint8 full) { ParsLines(ctx, full, kPlh); }

void PrShortParsW(shell::AppContext& ctx, quint8 full) { ParsLines(ctx, full, kPlhW); }

// This edition has a single parameter line and no volumes or meter reading.
void PrShortParsTSD(shell::AppContext& ctx) {
  WrRepLine(ctx, RepText(ctx, "Автопереведення З/Л.......", "Автоперевод ЗИМА/ЛЕТО.....", "Automatic transfer R/L....") +
                     Padded(ctx, params::cbWinterSum_TM));
  WrRepLine(ctx, QString());
}

void FinishReportPLH(shell::AppContext& ctx) { FinishReport(ctx); }

void ProgParPLH(shell::AppContext& ctx, quint8 full) {
  PrHeadPLH(ctx);
  PrParsPLH(ctx, full);
  // Finishing comes last because it ends the run; with full zero the caller goes on writing and
  // has to finish the report itself.
  if (full) FinishReportPLH(ctx);
}

}  // namespace reports
