/*
 * Builds the alarm report by querying the alarm table once per gas day and turning each day's rows
 * into lines and totals. Run forms the period, Days narrows the shared PeriodStart and PeriodEnd
 * to one day at a time, Rows copies that day's result, and Day decides which lines each row gives.
 * The alarm state in AlarmState passes between this code and the line writers, so the order of the
 * calls around it matters. Day totals feed the period sums that PeriodTotal writes at the end.
 */
#include "alarm_body.h"

#include <algorithm>
#include <vector>

#include "bd_fields.h"
#include "contract_hour_bd.h"
#include "database/kinds.h"
#include "database/walk_rows.h"
#include "dbreports/queries/archive_builders.h"
#include "dbreports/queries/month_row.h"
#include "dbreports/queries/report_period.h"
#include "event_period.h"
#include "params/correct_record.h"
#include "reports/alarm_items.h"
#include "reports/alarm_lines.h"
#include "reports/cor_report_state.h"
#include "reports/gas_day.h"
#include "reports/report_run.h"
#include "reports/report_stamp.h"
#include "reports/report_state.h"
#include "reports/table_cells.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

using reports::PeriodKind;

// One row of a day's alarm query; a row whose date or time is not valid has no stamp.
struct AlarmRow {
  // The texts stay as read from the fields, except the time, which is brought to hours and
  // minutes.
  QString date, time, vol, volStd;
  QDateTime stamp;
  quint16 cur = 0, prev = 0;
};

// One alarm report run over the alarm table, gas day by gas day.
class AlarmReportWalk {
 public:
  explicit AlarmReportWalk(shell::AppContext& ctx)
      : ctx_(ctx),
        r_(ctx.Part<reports::ReportState>()),
        st_(ctx.Part<reports::CorReportState>()),
        s_(ctx.Part<reports::AlarmState>()),
        num_(ctx),
        ident_(BdIdent(ctx)),
        byHour_(TotalsFromHours(ctx)),
        kind_(reports::ChosenPeriod(ctx)) {}

  bool Run() {
    if (r_.RepStopFlag) return false;
    reports::ClearAlarmTotals(s_);
    s_.AlarmAnyLine = s_.AlarmDayLines = s_.AlarmRowLine = s_.OtherAlarmFlag = 0;
    if (!SetEventPeriodBD(ctx_, s_.AlarmUnclosedDays != 0)) return false;
    ContrHourOfDayBD(ctx_, ctx_.shell.PeriodStart);
    const ContrHourRestore restore(ctx_);
    reports::SetRepPeriodTexts(ctx_);
    // Days overwrites PeriodStart, so the first date is kept here for finding the monthly record
    // later.
    const QDate firstDate = ctx_.shell.PeriodStart.date();
    const QDate endDate = shell::TextToDate(ctx_.shell, r_.RepDateEnd);
    // A PeriodEnd later than midnight of the report's end date is replaced by that date at the
    // edit time. With end date 31.03 and edit time 09:00, a PeriodEnd of 01.04 09:00 becomes 31.03
    // 09:00.
    if (endDate.isValid() && shell::ProgDateTime(endDate) < ctx_.shell.PeriodEnd)
      ctx_.shell.PeriodEnd = shell::ProgDateTime(endDate, EditTime());
    // Days stops before loopEnd, so for a free period the extra day takes in the gas day that
    // starts at PeriodEnd. A PeriodEnd of 10.03 09:00 gives a loopEnd of 11.03 09:00.
    const QDateTime loopEnd = kind_ == PeriodKind::Period ? ctx_.shell.PeriodEnd.addDays(1) : ctx_.shell.PeriodEnd;
    // This query over the whole range only tells whether there is anything to walk; Days selects
    // again for each day.
    if (SelAlarmRangeBD(ctx_, ident_, st_.RepPeriodBegText, BdStamp(loopEnd))) Days(loopEnd);
    if (s_.AlarmAnyLine) PeriodTotal(firstDate);
    else EmptyFrame();
    return true;
  }

 private:
  // The time of the contract-hour edit; midnight when it does not read as a time.
  QTime EditTime() const {
    const QTime t = shell::TextToTime(ctx_.shell, ctx_.Part<params::CorrectRecord>().Text(params::MaskEdit3));
    return t.isValid() ? t : QTime(0, 0);
  }

  void Days(const QDateTime& loopEnd) {
    int days = 0;
    for (QDateTime day = ctx_.shell.PeriodStart; day < loopEnd && !r_.RepStopFlag; day = day.addDays(1)) {
      if (++days % 11 == 0) shell::DelayMs(1);
      // These belong to one gas day and start afresh, while the period sums carry on.
      s_.AlarmDayLines = s_.OtherAlarmFlag = 0;
      dayClosed_ = false;
      dayTime_ = 0;
      ctx_.shell.PeriodStart = shell::ProgDateTime(day.date(), EditTime());
      ctx_.shell.PeriodEnd = ctx_.shell.PeriodStart.addDays(1);
      // The day's query takes its bounds from the period texts, so they are renewed after
      // PeriodStart and PeriodEnd move.
      reports::SetRepPeriodTexts(ctx_);
      if (!SelAlarmRangeBD(ctx_, ident_, st_.RepPeriodBegText, st_.RepPeriodEndText)) continue;
      const std::vector<AlarmRow> rows = Rows();
      ContrHourNextDayBD(ctx_, day);
      // NextDayStart replaces the loop variable, so both Day and the step to the following day go
      // on from it. A day whose query fails skips this and steps from the old value.
      day = st_.NextDayStart;
      Day(day, rows);
    }
  }

  // Copies the rows out of the data source, because Day needs to know which row is the last while
  // it is still walking.
  std::vector<AlarmRow> Rows() {
    std::vector<AlarmRow> rows;
    database::WalkRows(ctx_, database::kind::Alarm, [&] {
      AlarmRow row;
      row.date = num_.Text(kAlarmSlot, 7);
      row.time = shell::NormTimeTextHHMM(ctx_, num_.Text(kAlarmSlot, 8));
      // The stamp stays invalid unless both date and time can be read; the row is kept either way.
      if (IsBdDate(ctx_, row.date)) {
        const QTime time = shell::TextToTime(ctx_.shell, row.time);
        if (time.isValid()) row.stamp = shell::ProgDateTime(shell::TextToDate(ctx_.shell, row.date), time);
      }
      row.cur = reports::AlarmWordOf(num_.Text(kAlarmSlot, 9));
      row.prev = reports::AlarmWordOf(num_.Text(kAlarmSlot, 10));
      row.vol = num_.Text(kAlarmSlot, 11);
      row.volStd = num_.Text(kAlarmSlot, 12);
      rows.push_back(row);
      // False keeps the walk going to the last row.
      return false;
    });
    return rows;
  }

  // The rows of the gas day that starts at dayStart; the first and the last are by position in
  // the query, a row without a stamp still counts there.
  void Day(const QDateTime& dayStart, const std::vector<AlarmRow>& rows) {
    const size_t last = rows.empty() ? 0 : rows.size() - 1;
    const QDate gasDate = ctx_.shell.PeriodStart.date();
    const QDateTime end = ctx_.shell.PeriodEnd;
    QDateTime from;
    // The latest row with a stamp, kept for a day total that is still owed after the loop.
    const AlarmRow* inHand = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
      const AlarmRow& row = rows[i];
      if (!row.stamp.isValid()) continue;
      inHand = &row;
      s_.AlarmRowLine = 0;
      s_.AlarmPrevWord = row.prev;
      s_.AlarmCurWord = row.cur;
      reports::AccumAlarmTimes(s_, row.stamp, dayStart);
      // Until the day has a line, the interval starts at the row itself and comes out as 0.
      if (!s_.AlarmDayLines) from = row.stamp;
      // OtherAlarmFlag still holds the state left by the previous stamped row, so the time between
      // the two counts only if that flag was set. Rows at 10:00 and 10:25 then add 1500 seconds. A
      // row earlier than its predecessor adds 0, not a negative time.
      const qint64 secs = s_.OtherAlarmFlag ? std::max<qint64>(0, from.secsTo(row.stamp)) : 0;
      from = row.stamp;
      // This must come after the interval is taken, since it replaces the flag with the state of
      // the current row. ContLines below relies on the new value.
      reports::SetOtherAlarmFlag(s_, row.cur);
      dayTime_ += secs;
      periodTime_ += secs;
      if (row.stamp > end) continue;
      const QString prefix = reports::AlarmPrefix(row.date, row.time);
      const bool summary = reports::IsFlowSensFault(row.cur);
      // Inside the loop this means the day has exactly one row. Such a day writes lines only with
      // byHour_, and clearing AlarmDayLines prevents the day total after the loop.
      if (last == 0) {
        if (byHour_ && summary && row.stamp.date() == gasDate) ContLines(prefix, row.cur);
        if (byHour_ && !summary) StartEndLines(prefix, row);
        s_.AlarmDayLines = 0;
      } else if (summary) {
        if (i == 0) ContLines(prefix, row.cur);
        if (i == last && s_.AlarmDayLines) DayTotal(row, gasDate, true);
      } else {
        StartEndLines(prefix, row);
      }
      // A row exactly at the day's end is still handled, but nothing after it is.
      if (row.stamp == end) break;
    }
    // Covers days that have lines but whose last row did not close them, for example when it was
    // an ordinary alarm row.
    if (s_.AlarmDayLines && !dayClosed_ && inHand) DayTotal(*inHand, gasDate, false);
  }

  void ContLines(const QString& prefix, quint16 cur) {
    if (!s_.OtherAlarmFlag) return;
    for (int k = 1; k <= reports::kAlarmItems; ++k) reports::WrAlarmContLine(ctx_, prefix, k, cur);
  }

  void StartEndLines(const QString& prefix, const AlarmRow& row) {
    // The interval is the day's time gathered so far, this row's share included, and the same
    // values go to each item.
    const QString values = reports::AlarmValues(row.vol, row.volStd, Interval(dayTime_));
    for (int k = 1; k <= reports::kAlarmItems; ++k)
      reports::WrAlarmEmptyRow(ctx_, prefix, reports::AlarmStartEndText(ctx_, k, row.cur, row.prev), values);
  }

  // The day total on the day's last row takes the values as numbers, from the daily record when
  // the totals come from the archives; after the walk, the texts of the row in hand.
  // The period sums add what the day total shows.
  void DayTotal(const AlarmRow& row, const QDate& gasDate, bool onLastRow) {
    QString vol = row.vol, volStd = row.volStd;
    // The row's own volumes are the default; they stay in force when no daily record is found.
    double w = num_.Of(row.vol), v = num_.Of(row.volStd);
    if (onLastRow) {
      if (!byHour_ && SelDayOfDateBD(ctx_, ident_, shell::DateToText(ctx_.shell, gasDate))) {
        w = num_.Value(kDaySlot, 11);
        v = num_.Value(kDaySlot, 12);
      }
      vol = VolCell(w);
      volStd = VolCell(v);
    }
    // In a day report the item totals come just before the day total; month and period reports
    // leave them to PeriodTotal.
    if (kind_ == PeriodKind::Day) reports::WrAlarmTotals(ctx_);
    reports::WrAlarmDayTotal(ctx_, shell::DateToText(ctx_.shell, gasDate),
                             reports::AlarmValues(vol, volStd, Interval(dayTime_)));
    periodVol_ += w;
    periodVolStd_ += v;
    // Keeps the check after the loop in Day from writing a second total.
    dayClosed_ = true;
  }

  // A month report from the archives takes the alarm-state volumes of the monthly record.
  void PeriodTotal(const QDate& firstDate) {
    // A day report ends with its day total and gets no period total.
    if (kind_ != PeriodKind::Month && kind_ != PeriodKind::Period) return;
    if (kind_ == PeriodKind::Month && !byHour_ && MonthRowExistsBD(ctx_, shell::DateToText(ctx_.shell, firstDate))) {
      const QString w = num_.Text(kMonSlot, 11), v = num_.Text(kMonSlot, 12);
      // The monthly record replaces the gathered sums only if both cells are filled; otherwise the
      // sums of the day totals stand.
      if (!w.trimmed().isEmpty() && !v.trimmed().isEmpty()) {
        periodVol_ = num_.Of(w);
        periodVolStd_ = num_.Of(v);
      }
    }
    reports::WrAlarmTotals(ctx_);
    reports::WrAlarmMonthTotal(ctx_, reports::AlarmValues(VolCell(periodVol_), VolCell(periodVolStd_), Interval(periodTime_)));
  }

  void EmptyFrame() {
    const quint8 lang = BdLangRep(ctx_);
    // With a language code other than 1 or 2 only the closing dashes are written.
    if (lang == 1) reports::WrRepLine(ctx_, reports::BoxedText(44, QStringLiteral("Записів не було"), 43));
    if (lang == 2) reports::WrRepLine(ctx_, reports::BoxedText(42, QStringLiteral("Записей не было"), 45));
    reports::WrRepLine(ctx_, shell::Dashes(reports::kAlarmTabWidth));
  }

  QString VolCell(double v) const { return reports::VolText(ctx_, v).remove(QLatin1Char(' ')); }
  QString Interval(qint64 secs) const { return shell::IntervalToText(ctx_, secs); }

  shell::AppContext& ctx_;
  reports::ReportState& r_;
  const reports::CorReportState& st_;
  reports::AlarmState& s_;
  BdNumbers num_;
  const QString ident_;
  const bool byHour_;
  const PeriodKind kind_;
  bool dayClosed_ = false;
  // Seconds: dayTime_ restarts with each gas day, periodTime_ runs through the whole report.
  qint64 dayTime_ = 0, periodTime_ = 0;
  double periodVol_ = 0, periodVolStd_ = 0;
};

}  // namespace

// A new walk for each call starts the period sums from zero.
bool PrBdAlarmRep(shell::AppContext& ctx) { return AlarmReportWalk(ctx).Run(); }

}  // namespace dbreports
