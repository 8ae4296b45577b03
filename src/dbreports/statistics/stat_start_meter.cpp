/*
 * Works out the meter value a statistics table starts from. It takes the meter from the daily
 * record of the day before the period and, unless RadioButton_SumDay is checked, adds hourly
 * volumes to it. A step that cannot go on returns the sum reached so far.
 */
#include "stat_start_meter.h"

#include "database/kinds.h"
#include "database/walk_rows.h"
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/queries/archive_builders.h"
#include "params/correct_record.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

constexpr int kMeterPos = 17;

}  // namespace

double StatStartMeter(shell::AppContext& ctx) {
  using R = reports::PrintKuRecord;
  // Adding days to a null date gives a null date, so an unset PeriodStart ends at the check below
  // with 0.
  const QDate before = ctx.shell.PeriodStart.date().addDays(-1);
  const QString ident = BdIdent(ctx);
  if (!before.isValid() || !SelDayOfDateBD(ctx, ident, shell::DateToText(ctx.shell, before))) return 0;
  BdNumbers num(ctx);
  double meter = num.Value(kDaySlot, kMeterPos);
  if (ctx.Part<R>().Checked(R::RadioButton_SumDay)) return meter;
  const QTime hour = shell::TextToTime(ctx.shell, ctx.Part<params::CorrectRecord>().Text(params::MaskEdit3));
  if (!hour.isValid()) return meter;
  // With PeriodStart at 10:00 the last hour selected is 09:00.
  const QDateTime to =
      shell::SubTimeText(ctx, QStringLiteral("01") + ctx.shell.TimeSep + QStringLiteral("00"), ctx.shell.PeriodStart);
  if (!SelHourRangeBD(ctx, ident, BdStamp(shell::ProgDateTime(before, hour)), BdStamp(to))) return meter;
  database::WalkRows(ctx, database::kind::nHour, [&] {
    if (IsBdDate(ctx, num.Text(kHourSlot, 7))) meter += num.Value(kHourSlot, 9) + num.Value(kHourSlot, 11);
    return false;
  });
  return meter;
}

}  // namespace dbreports
