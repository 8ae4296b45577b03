/*
 * Sorts the hourly records of the current selection into one list per gas day in a single walk.
 * The caller must have run the query and set the period first. A list's index is its day offset
 * from the start of the period, so days without records keep their empty list.
 */
#include "stat_gas_days.h"

#include "database/kinds.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"

namespace dbreports {
namespace {

constexpr int kStampPos = 18;
constexpr qint64 kDaySecs = 24 * 3600, kDayLastMinute = kDaySecs - 60;
constexpr int kRecordsBetweenPauses = 500;

QDateTime WholeMinute(const QDateTime& t) { return t.addSecs(-t.time().second()).addMSecs(-t.time().msec()); }

}  // namespace

QList<QList<StatRecord>> HourRecordsByGasDay(shell::AppContext& ctx, BdNumbers& num) {
  shell::State& s = ctx.shell;
  const QDateTime base = WholeMinute(s.PeriodStart), end = WholeMinute(s.PeriodEnd);
  const qint64 span = s.PeriodStart.secsTo(s.PeriodEnd);
  // From 07:00 to 06:00 on the next day is 82800 s, which gives 0 + 1 = 1 day; an end before the
  // start gives no days.
  QList<QList<StatRecord>> days(span < 0 ? 0 : span / kDaySecs + 1);
  const database::DataSetBD* data = database::Tables(ctx).Of(database::kind::nHour).Dat.DataSet();
  if (!data || days.isEmpty()) return days;
  int step = 0;
  database::WalkRows(ctx, database::kind::nHour, [&] {
    if (++step % kRecordsBetweenPauses == 0) shell::DelayMs(0);
    const QDateTime stamp = data->Value(kStampPos).toDateTime();
    const qint64 secs = base.secsTo(stamp);
    if (!stamp.isValid() || secs < 0 || stamp > end) return false;
    const qint64 day = secs / kDaySecs;
    // The last minute of a day starts at 86340 s: with a 07:00 start, a stamp of 06:59:00 still
    // belongs to the day, while 06:59:30 is left out.
    if (day >= days.size() || secs - day * kDaySecs > kDayLastMinute) return false;
    StatRecord rec = ReadStatTexts(num, kStatHour);
    // The place in a day comes from the time stamp, but the printed date and time texts must be
    // valid too.
    if (shell::CheckDateTimeText(s, rec.Text(7), rec.Text(8))) days[day] << std::move(rec);
    return false;
  });
  return days;
}

}  // namespace dbreports
