/*
 * Writes the total standard volume lines at the start and end of a report, and works out the start
 * total by subtraction. The two Calc functions take the total shown in the parameters window,
 * subtract today's volumes and those of the daily rows from the report start on, leave the result
 * in VstdStartVal of CorReportState and hand over to PrVstdStartValue. The Text printers show
 * values already held in that state and may add an energy line, which has conditions of its own.
 */
#include "vstd_lines.h"

#include "bd_fields.h"
#include "database/kinds.h"
#include "database/walk_rows.h"
#include "dbreports/queries/archive_builders.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "reports/cor_report_state.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "reports/table_cells.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/dates.h"
#include "shell/device_caps.h"
#include "shell/energy_units.h"
#include "shell/number_text.h"
#include "shell/report_periods.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

// Edition 5 loses only the stored-text lines: there LinesOn(ctx, true) is false while LinesOn(ctx,
// false) can still be true. Edition 3 gets neither form.
bool LinesOn(shell::AppContext& ctx, bool storedText) {
  const quint8 ed = ctx.shell.ProgEdition;
  return ctx.Part<R>().Checked(R::CheckBox_PrVstd) &&
         ctx.Part<params::CorrectRecord>().Visible(params::LabeledEdit16) && ed != 3 && !(storedText && ed == 5);
}

// These conditions come on top of LinesOn, because the callers return before the energy line when
// the volume lines are off. A day report has no energy line whatever is ticked.
bool EnergyLineOn(shell::AppContext& ctx) {
  return ctx.Part<params::ModelProfile>().Flag(2) && ctx.Part<R>().Checked(R::CheckBox_Es) &&
         reports::ChosenPeriod(ctx) != reports::PeriodKind::Day;
}

QString StartLine(shell::AppContext& ctx, const QString& value, const char* en) {
  return reports::RepText(ctx, "Vстандартний ЗАГАЛЬНИЙ на початок - ", "Vстандартный ОБЩИЙ на начало - ", en) + value +
         reports::RepText(ctx, "(м.куб)", "(м.куб)", "(m.cube)");
}

void WrEnergyLine(shell::AppContext& ctx, const char* ua, const char* ru, const char* en, const QString& value) {
  if (!EnergyLineOn(ctx)) return;
  // UnitIdx counts from 1 and the caption table from 0, so unit 1 takes caption 0.
  reports::WrRepLine(ctx, reports::UiText(ctx, "Загальний обсяг енергії", "Общий объем энергии", "General volume energy") +
                              reports::UiText(ctx, ua, ru, en) + value + QStringLiteral("(") +
                              shell::EnergyUnitTab.Text(ctx.shell.UnitIdx - 1, ctx.shell.LangUI) + QStringLiteral(")"));
}

// The report start date, or an empty text after the date-format message; the accounting
// month's first day for a month report (empty after the month routine's message).
QString StartDate(shell::AppContext& ctx) {
  const QString typed = ctx.Part<R>().Text(R::DatePickerBeg);
  const QString date = shell::ParseDateText(ctx.shell, typed);
  // DateValid is the verdict on the parse just above; parsing another date in between would
  // replace it.
  if (!ctx.shell.DateValid) {
    ctx.ui().Message(shell::ReportCaps.Text(38, ctx.shell.LangUI) + typed, shell::UiPort::Icon::Error);
    return {};
  }
  if (reports::ChosenPeriod(ctx) != reports::PeriodKind::Month) return date;
  // SetMonthPeriod has to run before PeriodStart is read below, since the month's first day is
  // taken from there and not from the typed date.
  if (!shell::SetMonthPeriod(ctx, date)) return {};
  return shell::DateToText(ctx.shell, ctx.shell.PeriodStart.date());
}

// The shown total less the current day's standard volumes (the start of the subtraction).
double ShownTotalLessToday(shell::AppContext& ctx) {
  const auto& cor = ctx.Part<params::CorrectRecord>();
  auto value = [&](params::Ctl c) { return reports::CellValue(ctx, cor.Text(c)); };
  // With 1000 shown and 3 and 2 for today, the subtraction starts from 995.
  return value(params::LabeledEdit16) - (value(params::StaticText8) + value(params::StaticText18));
}

}  // namespace

void PrVstdStartText(shell::AppContext& ctx) {
  if (!LinesOn(ctx, true)) return;
  const auto& s = ctx.Part<reports::CorReportState>();
  // The start values are texts and go into the lines as stored, whereas PrVstdEndText holds
  // numbers and has to format them.
  reports::WrRepLine(ctx, StartLine(ctx, s.VstdStartText, "Standard GENERAL to start -"));
  WrEnergyLine(ctx, " на початок - ", " на начало - ", " to the beginning - ", s.EnergyStartText);
}

void PrVstdStartValue(shell::AppContext& ctx) {
  if (!LinesOn(ctx, false)) return;
  const QString value = reports::VolText(ctx, ctx.Part<reports::CorReportState>().VstdStartVal);
  reports::WrRepLine(ctx, StartLine(ctx, value, "Standard GENERAL to start - "));
}

void PrVstdEndText(shell::AppContext& ctx) {
  if (!LinesOn(ctx, true)) return;
  const auto& s = ctx.Part<reports::CorReportState>();
  reports::WrRepLine(ctx, reports::RepText(ctx, "Vстандартний ЗАГАЛЬНИЙ на кiнец - ", "Vстандартный ОБЩИЙ на конец - ",
                                           "Standard GENERAL end - ") +
                              reports::VolText(ctx, s.VstdEndExt) + reports::RepText(ctx, "(м.куб)", "(м.куб)", "(m.cube)"));
  WrEnergyLine(ctx, " на кінець - ", " на конец - ", " finally - ",
               shell::FloatToTextTrim(9, shell::EnergyDecimals(ctx), s.EnergyEndExt));
}

void PrVstdEndValue(shell::AppContext& ctx) {
  if (!LinesOn(ctx, false)) return;
  reports::WrRepLine(ctx, reports::RepText(ctx, "Vстандартний ЗАГАЛЬНИЙ на кiнец - ", "Vстандартный ОБЩИЙ на конец - ",
                                           "Standard GENERAL end - ") +
                              reports::VolText(ctx, ctx.Part<reports::CorReportState>().VstdEndVal) +
                              reports::RepText(ctx, "(м.куб)", "(м.куб)", "(m.cube)"));
}

void CalcVstdStartTotal(shell::AppContext& ctx) {
  // The edition is not tested here but in PrVstdStartValue, so in edition 3 VstdStartVal is still
  // calculated although no line is written.
  if (!ctx.Part<R>().Checked(R::CheckBox_PrVstd) || !ctx.Part<params::CorrectRecord>().Visible(params::LabeledEdit16))
    return;
  auto& s = ctx.Part<reports::CorReportState>();
  // Stored before the start date is checked: when the date is refused, VstdStartVal keeps the
  // shown total less today's volumes and no line follows.
  s.VstdStartVal = ShownTotalLessToday(ctx);
  const QString from = StartDate(ctx);
  if (from.isEmpty()) return;
  const QDate first = shell::TextToDate(ctx.shell, from);
  const auto& grid = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid1"));
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QDate date = shell::TextToDate(ctx.shell, shell::ParseDateText(ctx.shell, grid.Cell(1, row)));
    // The start date itself counts: for a report from the 10th, the row of the 9th is passed over
    // and that of the 10th is subtracted. A row whose date cannot be read is passed over too.
    if (!ctx.shell.DateValid || date < first) continue;
    // Starting from 995, a row with 10 and 1 leaves 984, and a next row with 12 and 2 leaves 970.
    s.VstdStartVal -= reports::CellValue(ctx, grid.Cell(4, row)) + reports::CellValue(ctx, grid.Cell(6, row));
  }
  PrVstdStartValue(ctx);
}

void CalcVstdStartTotalBD(shell::AppContext& ctx) {
  // An empty ident ends the routine before VstdStartVal is touched, so the value from an earlier
  // calculation remains.
  const QString ident = BdIdent(ctx);
  if (!ctx.Part<R>().Checked(R::CheckBox_PrVstd) || !ctx.Part<params::CorrectRecord>().Visible(params::LabeledEdit16) ||
      ident.isEmpty())
    return;
  auto& s = ctx.Part<reports::CorReportState>();
  s.VstdStartVal = ShownTotalLessToday(ctx);
  const QString from = StartDate(ctx);
  // The selection has to come before WalkRows, which goes through the rows it found. When it gives
  // false, VstdStartVal has only today's volumes taken off.
  if (from.isEmpty() || !SelDaysFromDateBD(ctx, ident, from)) return;
  BdNumbers num(ctx);
  database::WalkRows(ctx, database::kind::nDay, [&] {
    // Fields 10 and 12 of the daily record play the part that columns 4 and 6 of the grid play in
    // CalcVstdStartTotal.
    s.VstdStartVal -= num.Value(kDaySlot, 10) + num.Value(kDaySlot, 12);
    return false;
  });
  PrVstdStartValue(ctx);
}

}  // namespace dbreports
