/*
 * Writes the report page of the corrector's programmed parameters, one text line at a time.
 * ProgParReport picks the layout by program edition; the default one prints the header, then the
 * body, then finishes the report. The values are texts taken from CorrectRecord, while
 * ModelProfile and ParamState decide which rows and labels appear. Page bundles these records with
 * the layout helpers. An invalid start date cuts the body short after the constants table.
 */
#include "prog_par_page.h"

#include "coef_tables.h"
#include "last_corr_text.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/units.h"
#include "params/value_texts.h"
#include "plh_layouts.h"
#include "print_ku_record.h"
#include "prog_par_values.h"
#include "report_heading.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/dates.h"
#include "shell/str_routines.h"

namespace reports {
namespace {

// Widths in characters. The second column starts at 27 and the third at 27 + 32 = 59. Padding
// never cuts, so a longer text pushes the columns after it to the right.
constexpr int kCellA = 27;
constexpr int kCellB = 32;
constexpr int kLabel = 29;
constexpr int kCentre = 70;

// Created as Page{ctx}: the other members are references looked up through ctx, so ctx must stay
// the first member and the object must not outlive the context.
struct Page {
  shell::AppContext& ctx;
  const params::CorrectRecord& cor = ctx.Part<params::CorrectRecord>();
  const params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  params::ParamState& ps = ctx.Part<params::ParamState>();

  QString T(const char* ua, const char* ru, const char* en) const { return RepText(ctx, ua, ru, en); }
  // Of two forms the first serves Ukrainian and Russian.
  QString T2(const char* uaRu, const char* en) const { return RepText(ctx, uaRu, uaRu, en); }
  QString V(params::Ctl id) const { return cor.Text(id); }
  void Line(const QString& text) const { WrRepLine(ctx, text); }
  void Row(const QString& a, const QString& b, const QString& c = {}) const {
    Line(a.leftJustified(kCellA) + b.leftJustified(kCellB) + c);
  }
  void Labelled(const QString& label, const QString& value) const { Line(label.leftJustified(kLabel) + value); }

  bool Z300() const { return IsZ300(ctx); }
  bool Barometric() const { return IsBarometric(ctx); }
  QString VolUnit() const { return VolUnitText(ctx); }
  // The Ukrainian "год" means hour here, not year. All three texts are 12 characters long, which
  // the column sums in Constants rely on.
  QString Flow() const { return T("(м.куб/год) ", "(м.куб/час) ", "(m.cub./h.) "); }
  // Pads the bracketed unit to n characters, so a three-letter unit with n = 13 gives 5 characters
  // and 8 blanks.
  QString P(int n) const { return (QStringLiteral("(") + ps.PressUnitText + QStringLiteral(")")).leftJustified(n); }
  QString Pressure(int n) const { return PressureText(ctx, n); }
  bool On(params::Ctl id) const { return IsOnText(ctx, id); }

  void Enterprise() const;
  void MeterLine() const;
  void Constants() const;
  bool Settings() const;
};

void Page::Enterprise() const {
  const QString name = shell::CollapseSpaces(V(params::LabeledEdit29));
  // Centres the name in 70 characters: 20 characters get (70 - 20) / 2 = 25 blanks. From 68
  // characters on a single blank is left, as the maximum keeps the count from reaching zero or
  // going negative.
  Line(QString(std::max(1, int((kCentre - name.size()) / 2)), QLatin1Char(' ')) + name);
  // An empty name has already printed a line of blanks; the ruled line comes in addition to it.
  if (name.isEmpty()) Line(QStringLiteral("           ________________________________________________________"));
  if (IsComplex(ctx))
    Line(T("             (назва підприємства, на якому розташован комплекс)",
           "           (название предприятия, на котором расположен комплекс)",
           "           (name of the enterprise where the complex is located)"));
  else
    Line(T("             (назва підприємства, на якому розташован коректор)",
           "           (название предприятия, на котором расположен корректор)",
           "           (the name of the company where the corrector is located)"));
}

void Page::MeterLine() const {
  const QString label = T("Лічильник газу   ", "Счетчик  газа    ", "Gas meter    ") + V(params::ComboBox2);
  Line(label + QStringLiteral("  ") + V(params::LabeledEdit10));
  // Sets the 10-character caption under the serial number. With a label of 30 characters the
  // number starts at offset 32 and the caption fills offsets 31 to 40.
  Line(T2("(зав.ном.)", "(fac.num.)").rightJustified(int(label.size()) + 11));
}

// Prints a table of three columns whose cells depend on the calculation mode and the model. A cell
// that does not apply is replaced or left blank instead of dropping its row, so the neighbouring
// columns stay in place.
void Page::Constants() const {
  const bool mass = params::MassModeOn(ctx);
  const QString method = mass ? QStringLiteral("|").rightJustified(27)
                              : QStringLiteral("| Метод ") +
                                    params::ComprMethodText(ctx, ps.SlotByte(2, 3)).rightJustified(14);
  // With a fixed compressibility factor or in mass mode the N2 and CO2 cells are left empty; Qmax,
  // Tmin and the others in those rows are still printed.
  const bool noGas = ps.FixedKsjFlag == 1 || mass;
  Row(T("Контрактна доба    ", "Контрактные сутки  ", "Contract day       ") + V(params::LabeledEdit17),
      QStringLiteral("| Tст.у.(град.С) ") + QString(6, QLatin1Char(' ')) + V(params::LabeledEdit25), method);
  // A barometric model shows barometric and excess pressure in the cells where the others show
  // Pmin and Pmax.
  Row(T("Контрактна година  ", "Контрактное время  ", "Contract time  ") + V(params::MaskEdit3),
      T2("| Рст.у.", "| Рst.c.") + P(13) + QStringLiteral("  ") + V(params::LabeledEdit24),
      Barometric() ? T2("| Pбар", "| Pbar") + P(10) + Pressure(67)
                   : QStringLiteral("| Pmin") + P(10) + V(params::LabeledEdit20));
  // The fixed factor takes the place of the density, so only one of the two is printed.
  Row(ps.FixedKsjFlag == 1
          ? T("Кстиск.            ", "Ксжим.             ", "Kcompr.            ") + V(params::LabeledEdit4)
          : T("Густина(кг/м.куб)  ", "Плотность(кг/м.куб)", "Density (kg/m.cube)") + V(params::LabeledEdit1),
      T2("| Qmin р.у.", "| Qmin w.c.") + Flow() + V(params::LabeledEdit5),
      Barometric() ? T("| Pнадл", "| Pизб", "| Pexc") + P(10) + Pressure(66)
                   : QStringLiteral("| Pmax") + P(10) + V(params::LabeledEdit21));
  Row(noGas ? QString() : T("Вміст N2 (%)       ", "Содерж. N2 (%)     ", "Content N2 (%)     ") + V(params::LabeledEdit3),
      T2("| Qmax р.у.", "| Qmax w.c.") + Flow() + V(params::LabeledEdit6),
      T2("| Tmin (град.С) ", "| Tmin (deg.С) ") + V(params::LabeledEdit22));
  QString pulses;
  // The Z300 shows its nominal size here in place of the pulses per cubic metre.
  if (Z300()) {
    pulses = T2("| ДУ                   ", "| DN                   ") + Z300SizeText(ctx);
  } else {
    pulses = T("| К-т імп/м.куб        ", "| К-во имп/м.куб       ", "| Num.pulses/m.cube    ") +
             V(prof.IsJlr() ? params::Edit_ImpRot : params::ComboBox9);
  }
  Row(noGas ? QString() : T("Вміст CO2 (%)      ", "Содерж. CO2 (%)    ", "Content. CO2(%)    ") + V(params::LabeledEdit2),
      pulses, T2("| Tmax (град.С) ", "| Tmax (deg.С) ") + V(params::LabeledEdit23));
  // The blank first cell puts these limits under Qmin and Qmax.
  const QString blankA(kCellA, QLatin1Char(' '));
  // Label 11, unit 12 and value 9 make 32, the width of the second column, so the closing bar
  // stands at offset 59 under the bars of the third column. A change to one of these texts must
  // keep the sum.
  Line(blankA + T2("| Qtrs р.у.", "| Qtrs w.c.") + Flow() + V(params::LabeledEdit9).leftJustified(9) + QStringLiteral("|"));
  if (!Z300())
    Line(blankA + T2("| Qtrn р.у.", "| Qtrn w.c.") + Flow() + V(params::LabeledEdit8).leftJustified(9) +
         QStringLiteral("|"));
  Line(QString());
  Labelled(T2("Tconst (град.С)", "Tconst (deg.С)"), V(params::LabeledEdit27));
  if (!Barometric()) Labelled(QStringLiteral("Pconst (") + ps.PressUnitText + QStringLiteral(")"), V(params::LabeledEdit26));
  // The flag changes both the source field and the unit: per hour from eQconst, otherwise per day
  // from LabeledEdit11.
  if (prof.NewCorFlag == 1)
    Labelled(T("Vconst р.у.(м.куб/год) ", "Vconst р.у.(м.куб/час) ", "Vconst w.c.(m.cub./h.) "), V(params::eQconst));
  else
    Labelled(T("Vconst р.у.(м.куб/доб) ", "Vconst р.у.(м.куб/сут) ", "Vconst w.c.(m.cub./day) "),
             V(params::LabeledEdit11));
}

// False after the date format message: the page ends before these lines.
bool Page::Settings() const {
  // The start date is only checked here, not printed. The parser leaves its verdict in the shared
  // DateValid, so that must be read before another date is parsed.
  const QString start = ctx.Part<PrintKuRecord>().Text(PrintKuRecord::DatePickerBeg);
  shell::ParseDateText(ctx.shell, start);
  if (ctx.shell.DateValid == 0) {
    ctx.ui().Message(shell::ReportCaps.Text(38, ctx.shell.LangUI) + start, shell::UiPort::Icon::Error);
    return false;
  }
  // The labels from here on carry their padding inside the literals, so a changed wording must be
  // padded again by hand to keep the values aligned.
  Line(T("Час індикації                ", "Время индикации              ", "Display time                 ") +
       V(params::LabeledEdit13) + QStringLiteral(" (сек.)"));
  Line(T("Стан  датчиків               ", "Состояние датчиков           ", "Sensor status                ") +
       V(params::ComboBox10));
  Line(T("Швидкість RS-232             ", "Скорость RS-232              ", "RS-232 speed                 ") +
       V(params::ComboBox6));
  if (HasSecondChannel(ctx))
    Line(T("Швидкість RS-232(2-ой канал) ", "Скорость RS-232(2-ой канал)  ", "RS-232 speed(2nd channel)    ") +
         V(params::ComboBox_RS2));
  Line(T("Оперативний архів            ", "Оперативный архив            ", "Operational archive          ") +
       V(params::ComboBox4));
  Line(On(params::ComboBox3) ? T("Автоперевід ЗИМА/ЛІТО        УВІМКНЕНО", "Автоперевод ЗИМА/ЛЕТО        ВКЛЮЧЕНО",
                                 "Autotransfer WINTER/SUMMER   ON")
                             : T("Автоперевід ЗИМА/ЛІТО        ВИМКНЕНО", "Автоперевод ЗИМА/ЛЕТО        ВЫКЛЮЧЕНО",
                                 "Autotransfer WINTER/SUMMER   OFF"));
  // The Z300 gets neither the Qmin switch nor the row on the error share between Qmin and Qtrn.
  if (!Z300()) {
    Line(On(params::ComboBox8) ? T("Qmin, при Q<Qmin ?           УВІМКНЕНО", "Qmin, при Q<Qmin ?           ВКЛЮЧЕНО",
                                   "Qmin, at Q<Qmin ?            ON")
                               : T("Qmin, при Q<Qmin ?           ВИМКНЕНО", "Qmin, при Q<Qmin ?           ВЫКЛЮЧЕНО",
                                   "Qmin, at Q<Qmin ?            OFF"));
    Line(T("Облік Qmin<Q<Qtrn % похибки  ", "Учет Qmin<Q<Qtrn % погрешн.  ", "Accounting Qmin<Q<Qtrn % error ") +
         ps.SlotText(62));
  }
  if (HasTotalVolume(ctx))
    Line(T("Vстд. ЗАГАЛЬНИЙ              ", "Vстд. ОБЩИЙ                  ", "Vstd. GENERAL                ") +
         V(params::LabeledEdit16) + QStringLiteral(" (") + VolUnit() + QStringLiteral(")"));
  Line(T("Покази лічильника            ", "Показания счетчика           ", "Meter reading                ") +
       V(params::LabeledEdit7) + QStringLiteral(" (м.куб)"));
  return true;
}

}  // namespace

// The header does not depend on the start date, so it is printed even when the body stops early.
void ProgParHeader(shell::AppContext& ctx) {
  const Page page{ctx};
  page.Line(QString());
  page.Enterprise();
  page.Line(QString());
  page.Line(page.T("Договорне навантаження Qст.у (", "Договорные обязательства Qст.у (", "Contractual obligations Qst.с (") +
            page.VolUnit() + page.T("/год) ", "/час) ", "/hour) ") + page.V(params::LabeledEdit12));
  page.Line(QString());
  page.Line(QString());
  page.Line(page.T("                      ЗАПРОГРАМОВАНІ ПАРАМЕТРИ", "                        ПРОГРАММИРУЕМЫЕ ПАРАМЕТРЫ",
                   "                        PROGRAMMABLE PARAMETERS"));
  page.Line(QString());
  PrCorIdentBlock(ctx);
  page.Line(QString());
  // A complex has no meter line, but the blank lines around it remain.
  if (!IsComplex(ctx)) page.MeterLine();
  page.Line(QString());
  page.Line(page.T("Дата останньої корекції      ", "Дата последней  коррекции    ", "Date of last correction      ") +
            LastCorrText(ctx));
  page.Line(page.T("Дата друку                   ", "Дата печати                  ", "Print Date                   ") +
            TodayText(ctx) + QStringLiteral(" / ") + NowTimeText(ctx, false));
  page.Line(QString());
}

void ProgParBody(shell::AppContext& ctx) {
  const Page page{ctx};
  page.Constants();
  // The constants are already written at this point and stay on the page; a bad date drops the
  // settings and the coefficient tables.
  if (!page.Settings()) return;
  if (page.Z300()) PrintCoefK300(ctx);
  // The model alone is not enough: the coefficient flag must be 1 as well.
  if (page.prof.IsJlr() && page.ps.JlrCoefFlag == 1) PrintCoefJLR(ctx);
}

// Editions 5, 6 and 3 hand the whole page to other layouts, and FinishReport is not called here
// for them.
void ProgParReport(shell::AppContext& ctx) {
  switch (ctx.shell.ProgEdition) {
    case 5:
    case 6: PrDevHead(ctx, true); break;
    case 3: ProgParPLH(ctx, 1); break;
    default:
      ProgParHeader(ctx);
      ProgParBody(ctx);
      // Runs also after the body stopped at a bad date, so the shortened page is still finished.
      FinishReport(ctx);
      break;
  }
}

}  // namespace reports
