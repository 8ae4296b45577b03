/*
 * Builds the statistics of one gas day from its hourly records. The day's limits are first
 * corrected by the contract hours, then a query over the whole day decides whether there is
 * anything to print, and the hours are queried again one by one. With totalsOnly the same counting
 * is done, but the totals row is the only output.
 */
#include "database/kinds.h"
#include "database/walk_rows.h"
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/bodies/contract_hour_bd.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/statistics/stat_builders.h"
#include "dbreports/statistics/stat_record.h"
#include "dbreports/statistics/stat_start_meter.h"
#include "reports/gas_day.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/report_periods.h"

namespace dbreports {
namespace {

constexpr int kHoursBetweenPauses = 51;

}  // namespace

bool PrStatHourDay(shell::AppContext& ctx, bool totalsOnly) {
  auto& r = ctx.Part<reports::ReportState>();
  shell::State& s = ctx.shell;
  if (r.RepStopFlag) return false;
  if (!shell::SetGasDayPeriod(ctx, r.RepDateBeg)) return false;
  r.RepDateEnd = shell::DateToText(s, s.PeriodEnd.date());
  // PeriodEnd is computed again only after the contract hours of this day and the next have been
  // dealt with; the restore object lives until the function returns, by any path.
  ContrHourOfDayBD(ctx, s.PeriodStart);
  const ContrHourRestore restore(ctx);
  ContrHourNextDayBD(ctx, s.PeriodStart.addDays(1));
  s.PeriodEnd = reports::GasDayEnd(ctx);
  const QString ident = BdIdent(ctx);
  // Leaves early when the day has no hourly records, before the start meter is fetched.
  if (!SelHourRangeBD(ctx, ident, BdStamp(s.PeriodStart), BdStamp(s.PeriodEnd))) return false;
  double meter = StatStartMeter(ctx);
  const StatLayout layout(ctx);
  BdNumbers num(ctx);
  StatSums sums;
  int step = 0;
  for (QDateTime hour = s.PeriodStart; hour <= s.PeriodEnd && !r.RepStopFlag; hour = hour.addSecs(3600)) {
    if (++step % kHoursBetweenPauses == 0) shell::DelayMs(0);
    // The window ends at minute 59 because both ends count: 07:00 to 07:59 is followed by 08:00 to
    // 08:59, so a record at 08:00 is not counted twice.
    if (!SelHourRangeBD(ctx, ident, BdStamp(hour), BdStamp(hour.addSecs(59 * 60)))) continue;
    database::WalkRows(ctx, database::kind::nHour, [&] {
      StatRecord rec = ReadStatTexts(num, kStatHour);
      if (!IsBdDate(ctx, rec.Text(7))) return false;
      ReadStatValues(ctx, num, rec);
      sums.Add(rec);
      // The row shows the meter after this hour, so the volume is added before the row is built.
      meter += rec.Work();
      if (!totalsOnly) layout.WrRow(BuildStatHourRow(layout, rec, s.VolDecimals, meter, sums.vstd, sums.vwork), false);
      return false;
    });
  }
  if (sums.count == 0) return false;
  if (!totalsOnly) PrStatTotalCaption(ctx);
  layout.WrRow(layout.Row(StatTotalCells(sums, s.VolDecimals, meter)), true);
  return true;
}

}  // namespace dbreports
