/*
 * Takes the group name and the period for the selection from the report window or, in any other
 * mode, from the chart setup, and checks them. GetSelPeriod stores the archive kind, both ends and
 * the first row time in SelectState, where the slot search and the tables read the kind. Callers
 * must heed its result, since a false return can leave a reversed period stored.
 */
#include "sel_period.h"

#include <optional>

#include "reports/print_ku_record.h"
#include "select_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/form_modes.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;
constexpr int kChartHourly = 1, kChartDaily = 2;

std::optional<GrChartSetup> ChartSetup(shell::AppContext& ctx) {
  const auto& read = ctx.Part<GrChartSetupHooks>().ReadGrChartSetup;
  // The hook may be unset, and calling an empty function would throw; without it there is no
  // setup, so the name is empty and no period is read.
  return read ? read() : std::nullopt;
}

// A picker date checked and normalised, with the time normalised to "HH:mm" (midnight for the
// daily archive); nullopt when either does not read.
std::optional<QDateTime> PickerDateTime(shell::AppContext& ctx, const QString& date, const QString* time) {
  const QString day = shell::ParseDateText(ctx.shell, date);
  // DateValid is shared state set by the parse just before, so it has to be tested before another
  // date is parsed.
  if (ctx.shell.DateValid != 1) return std::nullopt;
  if (!time) return shell::ProgDateTime(shell::TextToDate(ctx.shell, day));
  const QString hhmm = shell::NormTimeTextHHMM(ctx, *time);
  if (hhmm.isEmpty()) return std::nullopt;
  const QDateTime t = shell::TextToDateTimeOr0(ctx, day + u' ' + hhmm);
  // The zero date-time stands for text that could not be converted.
  if (t == shell::ZeroDateTime()) return std::nullopt;
  return t;
}

}  // namespace

bool SelReportMode(shell::AppContext& ctx) { return ctx.Part<shell::FormModes>().ModeSelectBD == 1; }

QString SelGroupName(shell::AppContext& ctx) {
  if (SelReportMode(ctx)) return ctx.Part<R>().Text(R::ComboBox_Group);
  const std::optional<GrChartSetup> setup = ChartSetup(ctx);
  return setup ? setup->NameGr : QString();
}

bool SelGrInputOk(shell::AppContext& ctx) { return !SelGroupName(ctx).isEmpty(); }

bool GetSelPeriod(shell::AppContext& ctx) {
  SelectState& s = ctx.Part<SelectState>();
  // Puts the beginning one day after the old end, so an early return leaves a period that is empty
  // rather than the previous one.
  s.SelBeg = s.SelEnd.addDays(1);
  QString begDate, endDate, begTime, endTime;
  bool daily = false, chosen = false;
  if (SelReportMode(ctx)) {
    const R& rec = ctx.Part<R>();
    daily = rec.Checked(R::RadioButton_SumDay);
    chosen = daily || rec.Checked(R::RadioButton_SumHour);
    begDate = rec.Text(R::DatePickerBeg);
    endDate = rec.Text(R::DatePickerEnd);
    begTime = rec.Text(R::TimePickerBeg);
    endTime = rec.Text(R::TimePickerEnd);
  } else if (const std::optional<GrChartSetup> setup = ChartSetup(ctx)) {
    daily = setup->ChartKind == kChartDaily;
    chosen = daily || setup->ChartKind == kChartHourly;
    begDate = setup->BegDate;
    endDate = setup->EndDate;
    begTime = setup->BegTime;
    endTime = setup->EndTime;
  }
  if (!chosen) return false;
  // A null time pointer selects midnight. With the daily archive both ends are then at midnight,
  // and a period of one day has equal ends.
  const std::optional<QDateTime> beg = PickerDateTime(ctx, begDate, daily ? nullptr : &begTime);
  const std::optional<QDateTime> end = PickerDateTime(ctx, endDate, daily ? nullptr : &endTime);
  if (!beg || !end) return false;
  // Stored only once both ends have been read, so a bad date or time leaves the previous archive
  // kind and end in place.
  s.SelArcKind = daily ? 1 : 0;
  s.SelBeg = *beg;
  s.SelEnd = *end;
  s.GrRowTime = s.SelBeg;
  // Equal ends are a valid period, such as a single day or a single hour.
  return s.SelBeg <= s.SelEnd;
}

}  // namespace dbreports
