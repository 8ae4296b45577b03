/*
 * Writes the closing totals of a data report and leaves the end readings in CorReportState.
 * PrVolumeSummary works from the volume and energy sums gathered there, so they must be complete
 * before it is called. It prints the meter reading, passes the standard volume at the end to a
 * hook, then prints the working, standard and energy totals. AddRepPeriodSuffix is a separate
 * helper that relies on the same ChosenPeriod.
 */
#include "volume_summary.h"

#include "bd_report_hooks.h"
#include "cor_report_state.h"
#include "page_geom.h"
#include "params/model_profile.h"
#include "params/units.h"
#include "print_ku_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/energy_units.h"
#include "shell/hooks.h"
#include "shell/number_text.h"
#include "table_cells.h"

namespace reports {
namespace {

using R = PrintKuRecord;

}  // namespace

QString AddRepPeriodSuffix(shell::AppContext& ctx, const QString& text) {
  switch (ChosenPeriod(ctx)) {
    case PeriodKind::Month: return text + RepText(ctx, "/місяць", "/месяц", "/month");
    case PeriodKind::Day: return text + RepText(ctx, "/доба", "/сутки", "/day");
    case PeriodKind::Period: return text + RepText(ctx, "/період", "/период", "/period");
    case PeriodKind::Other: break;
  }
  return text;
}

void PrVolumeSummary(shell::AppContext& ctx) {
  auto T = [&ctx](const char* ua, const char* ru, const char* en) { return RepText(ctx, ua, ru, en); };
  auto& s = ctx.Part<CorReportState>();
  const R& rec = ctx.Part<R>();
  const auto& prof = ctx.Part<params::ModelProfile>();
  const quint8 ed = ctx.shell.ProgEdition;
  const bool byHour = ctx.Part<PageSetupState>().RepTotalsByHour == 1;
  const quint8 volPlaces = ctx.shell.VolDecimals;
  // Applies to the volume totals only; the meter reading keeps volPlaces in both cases.
  const quint8 sumPlaces = IsComplex(ctx) ? 3 : volPlaces;
  auto num = [](quint8 places, double v) { return shell::FloatToTextTrim(9, places, v); };
  // Padded to six characters, so "кг" gets four spaces and "м.куб" one, and the labels built from
  // it stay aligned.
  const QString unit = UiText(ctx, params::IsMassAccounting(ctx) ? "кг" : "м.куб",
                              params::IsMassAccounting(ctx) ? "кг" : "м.куб",
                              params::IsMassAccounting(ctx) ? "kg" : "m.cube")
                           .leftJustified(6);
  WrRepLine(ctx, QString());
  // Stays empty for PeriodKind::Other, so the total lines then begin with the volume label.
  QString w;
  const PeriodKind kind = ChosenPeriod(ctx);
  if (kind == PeriodKind::Day) w = T("Того за добу    - ", "Итого за день    - ", "Total for day    - ");
  if (kind == PeriodKind::Month) w = T("Того за місяц   - ", "Итого за месяц   - ", "Total for month   - ");
  if (kind == PeriodKind::Period) w = T("Того за період  - ", "Итого за период  - ", "Total for period  - ");
  const bool energy = prof.Flag(2) && rec.Checked(R::CheckBox_Es);
  // With energy shown in a report of language 1, the labels drop the "Vроб.+Vроб.авр." part.
  const bool shortUa = energy && ctx.Part<PageSetupState>().LangRep == 1;
  const QString a = shortUa ? QStringLiteral("Vсум.роб. (м.куб.) = ")
                            : T("Vсум.роб. (м.куб.) = Vроб.+Vроб.авр.  =", "Vсум.раб. (м.куб.) = Vраб.+Vраб.авр.  =",
                                "Vsum.wrk. (m.cub.) = Vwrk.+Vwrk.alr.  =");
  QString b;
  if (shortUa)
    b = QStringLiteral("Vсум.ст.у.(") + unit + QStringLiteral(") = ");
  else if (ctx.Part<PageSetupState>().LangRep == 3)
    b = QStringLiteral("Vsum.st.c.(") + unit + QStringLiteral(") = Vst.c+Vst.c.alr. =");
  else
    b = QStringLiteral("Vсум.ст.у.(") + unit + QStringLiteral(") = Vст.у+Vст.у.авр. =");
  const QString m = T("Покази лiчильника на кiнец - ", "Показания счетчика на конец - ", "Counter readings at the end - ");

  // A reading is calculated when the option or hourly totals ask for it, or when there is no ready
  // text to print.
  const bool computed = rec.Checked(R::chItogVmVstd) || byHour;
  if (computed || s.VmeterText.isEmpty()) {
    // The sum is written back into MeterStartVol: a start of 100 with volumes 20 and 5 prints 125
    // and leaves 125 there. A second call would add the volumes again. The other branch prints the
    // text unchanged and does not touch the field.
    s.MeterStartVol += s.RepVolWork + s.RepVolAlarm;
    WrRepLine(ctx, m + num(volPlaces, s.MeterStartVol) + QStringLiteral("(м.куб.)"));
  } else {
    WrRepLine(ctx, m + s.VmeterText + QStringLiteral("(м.куб.)"));
  }
  const auto& bd = ctx.Part<BdReportHooks>();
  // The hooks take no arguments, so the end values have to be stored before they are called.
  if (prof.NewCorFlag != 1) {
    // A calculated value is the start plus both volumes, e.g. 1000 + 20 + 5 = 1025; otherwise the
    // text of the total is converted.
    s.VstdEndVal = computed || s.VstdTotalText.isEmpty() ? s.VstdStartVal + s.RepVolStd + s.RepVolStdAlarm
                                                         : CellValue(ctx, s.VstdTotalText);
    shell::Call(bd.PrVstdEndValue);
  } else {
    // This branch does not look at computed: both end values are derived from the start texts.
    s.VstdEndExt = CellValue(ctx, s.VstdStartText) + s.RepVolStd + s.RepVolStdAlarm;
    s.EnergyEndExt = CellValue(ctx, s.EnergyStartText) + s.EnergySum;
    shell::Call(bd.PrVstdEndText);
  }
  // Prints for example "20+5=25". The total is formatted from the full sum, not from the printed
  // parts, so the last digit may differ from adding them by hand.
  WrRepLine(ctx, w + a + num(sumPlaces, s.RepVolWork) + QStringLiteral("+") + num(sumPlaces, s.RepVolAlarm) +
                     QStringLiteral("=") + num(sumPlaces, s.RepVolWork + s.RepVolAlarm));
  // Editions 3 and 5 get no standard volume line.
  if (ed != 3 && ed != 5)
    WrRepLine(ctx, w + b + num(sumPlaces, s.RepVolStd) + QStringLiteral("+") + num(sumPlaces, s.RepVolStdAlarm) +
                       QStringLiteral("=") + num(sumPlaces, s.RepVolStd + s.RepVolStdAlarm));
  // Written for month and period totals only, and not when totals go by hour. UnitIdx counts from
  // 1 while the table counts from 0.
  if (energy && !byHour && (kind == PeriodKind::Month || kind == PeriodKind::Period))
    WrRepLine(ctx, T("Того обсяг теплової енергії E (", "Итого объем тепловой энергии E (",
                     "Total volume energy equivalent E (") +
                       shell::EnergyUnitTab.Text(ctx.shell.UnitIdx - 1, ctx.shell.LangUI) + QStringLiteral(") =") +
                       shell::FloatToTextTrim(9, shell::EnergyDecimals(ctx), s.EnergySum));
}

}  // namespace reports
