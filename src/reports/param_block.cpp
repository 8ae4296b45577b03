/*
 * Prints the corrector's parameters as a three-column block with single lines below it.
 * PrCorParamBlock decides between the full block and a short form with only the previous volumes.
 * Block collects the records it needs, and its helpers build captions, units and values that Write
 * joins into rows. Model flags, mass accounting and a fixed compression factor replace or blank
 * cells, while the rows of the upper table mostly stay in place.
 */
#include "param_block.h"

#include "cor_report_hooks.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_hooks.h"
#include "params/units.h"
#include "params/value_texts.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace reports {
namespace {

// The left and middle columns are padded to these widths, so the right column starts after 59
// characters.
constexpr int kLeft = 27;
constexpr int kMiddle = 32;

// The context comes first because the references after it are initialised from it, in order of
// declaration; Block{ctx} is then complete. It owns nothing and is meant for one call.
struct Block {
  shell::AppContext& ctx;
  const params::CorrectRecord& cor = ctx.Part<params::CorrectRecord>();
  const params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  params::ParamState& ps = ctx.Part<params::ParamState>();

  QString T(const char* ua, const char* ru, const char* en) const { return RepText(ctx, ua, ru, en); }
  QString U(const char* ua, const char* ru, const char* en) const { return UiText(ctx, ua, ru, en); }
  QString V(params::Ctl id) const { return cor.Text(id); }
  // The brackets are added before padding, so values start in the same column whatever the unit's
  // length. A text longer than the width is not cut and pushes the value to the right.
  QString Unit(int width) const {
    return (QStringLiteral("(") + ps.PressUnitText + QStringLiteral(")")).leftJustified(width);
  }
  QString Flow() const { return T("(м.куб/год) ", "(м.куб/час) ", "(m3/hour) "); }
  // leftJustified only pads: a cell longer than its column shifts the rest of the row instead of
  // being cut.
  void Row(const QString& left, const QString& middle, const QString& right) const {
    WrRepLine(ctx, left.leftJustified(kLeft) + middle.leftJustified(kMiddle) + right);
  }
  // For these models the block prints barometric and excess pressure from parameters 67 and 66 in
  // place of the Pmin and Pmax fields, and leaves out the Pconst line.
  bool BarModel() const { return prof.Flag(5) || prof.Flag(10); }
  // Parameter n, kept in kgf/cm2, in the unit shown.
  QString Pressure(int n) const {
    // The unit is recognised by its caption. One MPa is 10.19716 kgf/cm2, so a stored 10.19716
    // prints as 1.00000 in MPa with five decimals and as 10.1972 otherwise with four. Both are
    // right-aligned in 9 characters.
    const double value = params::SlotReal(ctx, n);
    const bool mpa = ps.PressUnitText == params::UnitCaption(ctx, 0);
    return mpa ? QStringLiteral("%1").arg(value / 10.19716, 9, 'f', 5) : QStringLiteral("%1").arg(value, 9, 'f', 4);
  }

  void Write() const;
};

void Block::Write() const {
  // Mass accounting has no compression method to show; its cell is only a bar, set at the 27th
  // place by the padding.
  const bool mass = params::IsMassAccounting(ctx);
  QString method;
  if (mass)
    method = QStringLiteral("|").rightJustified(27);
  else
    method = QStringLiteral("| Метод ") + params::ComprMethodText(ctx, ps.SlotByte(2, 3)).rightJustified(14);
  // With a fixed factor the third row shows that factor in place of the density.
  const bool fixedKsj = ps.FixedKsjFlag != 0;

  Row(T("Контрактна доба    ", "Контрактные сутки  ", "Contract day  ") + V(params::LabeledEdit17),
      QStringLiteral("| Tст.у.(град.С) ") + QString(6, QLatin1Char(' ')) + V(params::LabeledEdit25), method);
  Row(T("Контрактна година  ", "Контрактное время  ", "Contract time      ") + V(params::MaskEdit3),
      U("| Рст.у.", "| Рст.у.", "| Рstd. ") + Unit(13) + QStringLiteral("  ") + V(params::LabeledEdit24),
      BarModel() ? U("| Pбар", "| Pбар", "| Pbar") + Unit(10) + Pressure(67)
                 : QStringLiteral("| Pmin") + Unit(10) + V(params::LabeledEdit20));
  Row(fixedKsj ? T("Кстиск.            ", "Ксжим.             ", "Кcompr.            ") + V(params::LabeledEdit4)
               : T("Густина(кг/м.куб)  ", "Плотность(кг/м.куб)", "Density (kg/m.cube)") + V(params::LabeledEdit1),
      U("| Qmin р.у.", "| Qmin р.у.", "| Qmin w.c.") + Flow() + V(params::LabeledEdit5),
      BarModel() ? U("|Pнадл", "| Pизб", "| Pexc") + Unit(10) + Pressure(66)
                 : QStringLiteral("| Pmax") + Unit(10) + V(params::LabeledEdit21));
  // The N2 and CO2 values are left blank when the factor is fixed or mass is accounted. Their
  // captions stay, so the middle and right columns keep their rows.
  const bool noGas = fixedKsj || mass;
  Row(T("Вміст N2 (%)       ", "Содерж. N2 (%)     ", "Contents N2 (%)    ") +
          (noGas ? QString() : V(params::LabeledEdit3)),
      U("| Qmax р.у.", "| Qmax р.у.", "| Qmax w.c.") + Flow() + V(params::LabeledEdit6),
      U("| Tmin (град.С) ", "| Tmin (град.С) ", "| Tmin (degr.C) ") + V(params::LabeledEdit22));
  QString pulses;
  // Flag 7 puts the diameter where the pulse count would be, and the text is asked for only if its
  // hook is set. The same flag later drops the Qtrn line and the two Qmin lines.
  if (prof.Flag(7)) {
    const auto& size = ctx.Part<params::Hooks>().Z300DiameterText;
    pulses = QStringLiteral("| ДУ                   ") + (size ? size() : QString());
  } else {
    pulses = T("| К-т імп/м.куб        ", "| К-во имп/м.куб       ", "| Num. of pulses/m.cube") +
             V(IsComplex(ctx) ? params::Edit_ImpRot : params::ComboBox9);
  }
  Row(T("Вміст CO2 (%)      ", "Содерж. CO2 (%)    ", "CO2 content (%)    ") +
          (noGas ? QString() : V(params::LabeledEdit2)),
      pulses, U("| Tmax (град.С) ", "| Tmax (град.С) ", "| Tmax (degr.C) ") + V(params::LabeledEdit23));
  // An empty left column, so that the two flow limits stand under the middle one. Their values are
  // padded to 9 to keep the closing bars in line.
  const QString gap(kLeft, QLatin1Char(' '));
  WrRepLine(ctx, gap + U("| Qtrs р.у.", "| Qtrs р.у.", "| Qtrs w.c.") + Flow() +
                     V(params::LabeledEdit9).leftJustified(9) + QStringLiteral("|"));
  if (!prof.Flag(7))
    WrRepLine(ctx, gap + U("| Qtrn р.у.", "| Qtrn р.у.", "| Qtrn w.c.") + Flow() +
                       V(params::LabeledEdit8).leftJustified(9) + QStringLiteral("|"));
  // Needs both a model that has the value and the user's tick in the report window.
  if (prof.Flag(2) && ctx.Part<PrintKuRecord>().Checked(PrintKuRecord::CheckBox_Es))
    WrRepLine(ctx, U("Вища теплота згоряння", "Высшая теплота сгорания", "Heat of combustion") + QStringLiteral(" ") +
                       V(params::LabeledEdit_HvGc) + QStringLiteral("(") + U("МДж/м.куб", "МДж/м.куб", "MJ/m.cub.") +
                       QStringLiteral(")"));
  WrRepLine(ctx, QString());
  PrPrevVolumesLine(ctx);
  WrRepLine(ctx, QString());
  WrRepLine(ctx, T("Стан  датчиків               ", "Состояние датчиков           ", "Sensor status                ") +
                     V(params::ComboBox10));
  WrRepLine(ctx,
            U("Tconst (град.С)", "Tconst (град.С)", "Tconst (degr.C)").leftJustified(29) + V(params::LabeledEdit27));
  if (!BarModel())
    WrRepLine(ctx, (QStringLiteral("Pconst (") + ps.PressUnitText + QStringLiteral(")")).leftJustified(29) +
                       V(params::LabeledEdit26));
  // Caption and field change together: the newer kind gives an hourly flow from eQconst, the other
  // a daily one from LabeledEdit11.
  if (prof.NewCorFlag)
    WrRepLine(ctx, T("Vconst р.у.(м.куб/год) ", "Vconst р.у.(м.куб/час) ", "Vconst w.c.(m.cube/h.)").leftJustified(29) +
                       V(params::eQconst));
  else
    WrRepLine(ctx,
              T("Vconst р.у.(м.куб/доб) ", "Vconst р.у.(м.куб/сут) ", "Vconst w.c.(m.cube/day)").leftJustified(29) +
                  V(params::LabeledEdit11));
  if (!prof.Flag(7)) {
    // The combo box holds a word of the interface language, so it is compared through U, while the
    // printed sentence goes through T. Any text other than the exact ON word prints as switched
    // off.
    const bool on = V(params::ComboBox8) == U("ВКЛ.", "ВКЛ.", "ON");
    WrRepLine(ctx, on ? T("Qmin, при Q<Qmin ?           УВІМКНЕНО", "Qmin, при Q<Qmin ?           ВКЛЮЧЕНО",
                          "Qmin, when Q<Qmin ?          INCLUDED")
                      : T("Qmin, при Q<Qmin ?           ВИМКНЕНО", "Qmin, при Q<Qmin ?           ВЫКЛЮЧЕНО",
                          "Qmin, when Q<Qmin ?          TURNED OFF"));
    WrRepLine(ctx, T("Облік Qmin<Q<Qtrn % похибки  ", "Учет Qmin<Q<Qtrn % погрешности  ",
                     "Accounting for Qmin<Q<Qtrn % error ") +
                       ps.SlotText(62));
  }
  WrRepLine(ctx, QString());
}

}  // namespace

// Used by the full block and by the short form alike; the number of decimals is passed on to the
// hook that prints the line.
void PrPrevVolumesLine(shell::AppContext& ctx) {
  shell::Call(ctx.Part<CorReportHooks>().PrPrevVolumes, ctx.shell.VolDecimals);
}

void PrCorParamBlock(shell::AppContext& ctx) {
  // Without the tick the previous volumes and one empty line still appear, so the report keeps
  // them even when the parameters are left out.
  if (!ctx.Part<PrintKuRecord>().Checked(PrintKuRecord::CheckBox_Parameter)) {
    PrPrevVolumesLine(ctx);
    WrRepLine(ctx, QString());
    return;
  }
  Block{ctx}.Write();
}

}  // namespace reports
