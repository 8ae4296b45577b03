/*
 * Builds the daily statistics table by querying the period one day at a time and printing a row
 * per valid record. Running sums are kept alongside and end in one totals row. The stop flag is
 * tested between days, so a day once begun is finished and still counted in the totals.
 */
#include "database/kinds.h"
#include "database/walk_rows.h"
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/statistics/stat_builders.h"
#include "dbreports/statistics/stat_record.h"
#include "reports/report_stamp.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/report_periods.h"

namespace dbreports {
namespace {

constexpr int kDaysBetweenPauses = 21;
constexpr int kMeterPos = 17;

}  // namespace

bool PrStatDayArc(shell::AppContext& ctx) {
  auto& r = ctx.Part<reports::ReportState>();
  shell::State& s = ctx.shell;
  if (r.RepStopFlag) return false;
  const bool month = reports::ChosenPeriod(ctx) == reports::PeriodKind::Month;
  // RepDateEnd plays a part only for a period of days; a month is formed from RepDateBeg alone.
  if (!(month ? shell::SetMonthPeriod(ctx, r.RepDateBeg) : shell::SetDaysPeriod(ctx, r.RepDateBeg, r.RepDateEnd)))
    return false;
  const QString ident = BdIdent(ctx);
  const StatLayout layout(ctx);
  BdNumbers num(ctx);
  StatSums sums;
  double lastMeter = 0;
  int step = 0;
  for (QDateTime day = s.PeriodStart; day <= s.PeriodEnd && !r.RepStopFlag; day = day.addDays(1)) {
    if (++step % kDaysBetweenPauses == 0) shell::DelayMs(0);
    // A day without records is passed over and leaves no gap row.
    if (!SelDayOfDateBD(ctx, ident, shell::DateToText(s, day.date()))) continue;
    database::WalkRows(ctx, database::kind::nDay, [&] {
      StatRecord rec = ReadStatTexts(num, kStatDay);
      if (!IsBdDate(ctx, rec.Text(7))) return false;
      ReadStatValues(ctx, num, rec);
      // Added before the cells are built, because the running totals printed in the row include
      // the record itself.
      sums.Add(rec);
      // Overwritten by each valid record, so the totals row shows the meter reading of the last
      // one, not a sum.
      lastMeter = num.Of(rec.Text(kMeterPos));
      StatCells cells = StatRecordCells(rec, s.VolDecimals, sums.vwork, sums.vstd);
      // The daily record stores its own meter reading, so its text is printed as it stands; hourly
      // tables have to accumulate theirs.
      cells[11] = rec.Text(kMeterPos);
      cells[17] = QStringLiteral("--");
      layout.WrRow(layout.Row(cells), false);
      return false;
    });
  }
  if (sums.count == 0) return false;
  PrStatTotalCaption(ctx);
  layout.WrRow(layout.Row(StatTotalCells(sums, s.VolDecimals, lastMeter)), true);
  return true;
}

}  // namespace dbreports
