/*
 * Prints the volumes of the previous month or day and the meter reading at the start of the
 * report, and sets the starting totals. The start date is checked first, then the previous
 * record's fields are taken as texts, printed, and used for the standard total and MeterStartVol.
 * If no record is found, the texts "0" take their place and the rest runs the same way.
 */
#include "prev_volumes_bd.h"

#include "bd_fields.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/queries/month_row.h"
#include "params/model_profile.h"
#include "reports/cor_report_state.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"
#include "vstd_lines.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

// The fields of the previous record: positions 9 to 12 at [0..3], 17 at [4], 27 at [5].
struct PrevFields {
  QString v[6] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
};

void TakeFields(shell::AppContext& ctx, int slot, PrevFields& f) {
  BdNumbers num(ctx);
  const int pos[6] = {9, 10, 11, 12, 17, 27};
  // Replaces the "0" defaults, even by empty texts, which num.Of later counts as 0.
  for (int i = 0; i < 6; ++i) f.v[i] = num.Text(slot, pos[i]);
  // StartTotal ignores position 27 when this flag is 1, so the start text is taken from position
  // 33 here.
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1) ctx.Part<reports::CorReportState>().VstdStartText = num.Text(slot, 33);
}

void StartTotal(shell::AppContext& ctx, const QString& stored) {
  if (ctx.Part<params::ModelProfile>().NewCorFlag == 1) {
    PrVstdStartText(ctx);
    return;
  }
  auto& s = ctx.Part<reports::CorReportState>();
  s.VstdStartVal = 0;
  // Only a text with a leading v counts as a stored total: "v1250.5" gives 1250.5. Anything else
  // is left to CalcVstdStartTotalBD.
  if (!stored.isEmpty() && stored != QStringLiteral("--") && stored.startsWith(QLatin1Char('v'))) {
    BdNumbers num(ctx);
    s.VstdStartVal = num.Of(stored.mid(1));
    PrVstdStartValue(ctx);
    return;
  }
  CalcVstdStartTotalBD(ctx);
}

}  // namespace

void PrBdPrevVolumes(shell::AppContext& ctx, quint8 decimals) {
  auto& s = ctx.Part<reports::CorReportState>();
  s.VstdStartText = s.EnergyStartText = QStringLiteral("0");
  const QString typed = ctx.Part<R>().Text(R::DatePickerBeg);
  const QString start = shell::ParseDateText(ctx.shell, typed);
  // ParseDateText reports through DateValid, so it is tested before start is used.
  if (!ctx.shell.DateValid) {
    ctx.ui().Message(shell::ReportCaps.Text(38, ctx.shell.LangUI) + typed, shell::UiPort::Icon::Error);
    return;
  }
  const reports::PeriodKind kind = reports::ChosenPeriod(ctx);
  const bool month = kind == reports::PeriodKind::Month;
  if (!month && kind != reports::PeriodKind::Day && kind != reports::PeriodKind::Period) return;
  PrevFields f;
  QString first, meter;
  if (month) {
    if (MonthRowExistsBD(ctx, shell::PrevMonthLastDay(ctx, start))) TakeFields(ctx, kMonSlot, f);
    // A month uses the program's volume decimals; the argument counts only for a day or a period.
    decimals = ctx.shell.VolDecimals;
    first = reports::RepText(ctx, "Об’єм за минулий місяць    | Vраб.+Vраб.авр. =",
                             "Объем за прошлый месяц     | Vраб.+Vраб.авр. =", "");
    meter = reports::RepText(ctx, "Покази лічильника на початок місяца  - ", "Показания счетчика на начало месяца  - ", "");
  } else {
    const QString prev = shell::DateTextMinusDays(ctx, start, 1);
    // The row must carry exactly the date asked for; otherwise the zeros stay.
    if (SelDayOfDateBD(ctx, BdIdent(ctx), prev) && BdNumbers(ctx).Text(kDaySlot, 7) == prev) TakeFields(ctx, kDaySlot, f);
    first = reports::RepText(ctx, "Об’єм за минулу добу        | Vраб.+Vраб.авр. =",
                             "Объем за прошлый день      | Vраб.+Vраб.авр. =", "");
    meter = reports::RepText(ctx, "Покази лічильника на початок ", "Показания счетчика на начало ", "") + start +
            QStringLiteral(" - ");
  }
  BdNumbers num(ctx);
  // Language 3 gets no lines from this block, but the starting totals below are still set.
  if (BdLangRep(ctx) != 3) {
    // Takes indexes into f.v, not positions: with "100" at 9 and "5" at 11, sum(0, 2) shows 105.
    auto sum = [&](int a, int b) { return shell::FloatToTextTrim(9, decimals, num.Of(f.v[a]) + num.Of(f.v[b])); };
    reports::WrRepLine(ctx, first + f.v[0] + QStringLiteral("+") + f.v[2] + QStringLiteral("=") + sum(0, 2));
    reports::WrRepLine(ctx, QStringLiteral("(м.куб.)                   | Vст.у+Vст.у.авр.=") + f.v[1] +
                                QStringLiteral("+") + f.v[3] + QStringLiteral("=") + sum(1, 3));
    reports::WrRepLine(ctx, QString());
    reports::WrRepLine(ctx, meter + f.v[4] + QStringLiteral("(м.куб)"));
  }
  StartTotal(ctx, f.v[5]);
  s.MeterStartVol = num.Of(f.v[4]);
}

}  // namespace dbreports
