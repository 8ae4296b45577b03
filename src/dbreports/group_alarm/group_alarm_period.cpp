/*
 * Reads the group alarm report's period from the report window's pickers into the shared
 * SelectState, and rewinds the corrector row once the period is accepted.
 */
#include "group_alarm_period.h"

#include "dbreports/group/select_state.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;

// The picker's date, normalised, joined by a blank to its time as "HH:mm"; invalid when either
// is none.
QDateTime PickerStamp(shell::AppContext& ctx, R::Id date, R::Id time) {
  const R& rec = ctx.Part<R>();
  const QString day = shell::ParseDateText(ctx.shell, rec.Text(date));
  const QString hhmm = shell::NormTimeTextHHMM(ctx, rec.Text(time));
  if (day.isEmpty() || hhmm.isEmpty()) return {};
  return shell::TextToDateTimeOr0(ctx, day + QLatin1Char(' ') + hhmm);
}

}  // namespace

bool GetRepPeriodBD(shell::AppContext& ctx) {
  SelectState& g = ctx.Part<SelectState>();
  g.SelBeg = PickerStamp(ctx, R::DatePickerBeg, R::TimePickerBeg);
  g.SelEnd = PickerStamp(ctx, R::DatePickerEnd, R::TimePickerEnd);
  // The three times are stored before the check, so a refused period still replaces the previous
  // one.
  g.GrRowTime = g.SelBeg;
  // Equal ends pass: a period from 08:00 to 08:00 of the same day is accepted.
  return g.SelBeg.isValid() && g.SelEnd.isValid() && g.SelBeg <= g.SelEnd;
}

bool StartGroupAlarmPeriod(shell::AppContext& ctx) {
  if (!GetRepPeriodBD(ctx)) return false;
  // StepGrAlarmRep starts from this row, so without the reset a new table would begin where the
  // last run ended.
  ctx.Part<SelectState>().SelCorRow = 1;
  return true;
}

}  // namespace dbreports
