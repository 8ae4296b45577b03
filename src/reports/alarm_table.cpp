/*
 * Prints the alarm table of the chosen day, month or period by walking the alarm grid one gas day
 * at a time. Run sets the period and loops over the days; Day finds a day's rows and passes their
 * records in turn to Record, which writes the lines and may close the day with its total.
 * Durations and volumes add up in the walk object for PeriodTotal, while the row cursor, alarm
 * words and line flags live in the shared AlarmState. Run clears that state before the walk,
 * because the later steps branch on its flags.
 */
#include "alarm_table.h"

#include "alarm_lines.h"
#include "alarm_rows.h"
#include "cor_report_state.h"
#include "day_table.h"
#include "gas_day.h"
#include "page_geom.h"
#include "params/correct_record.h"
#include "report_run.h"
#include "report_stamp.h"
#include "report_state.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/report_periods.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"
#include "table_cells.h"

namespace reports {
namespace {

constexpr int kCurWordCol = 3, kPrevWordCol = 4, kVolCol = 5, kVolStdCol = 6;

// Of the three outcomes, only a period of days is cut to the archive. With RepTotalsByHour zero,
// an end of 20 March and a last daily date of 15 March, RepDateEnd itself is rewritten to 15 March
// and the period is set again from it.
bool SetAlarmPeriod(shell::AppContext& ctx, const ArchiveDates& dates) {
  ReportState& r = ctx.Part<ReportState>();
  const PeriodKind kind = ChosenPeriod(ctx);
  if (kind == PeriodKind::Day) return shell::SetGasDayPeriod(ctx, r.RepDateBeg);
  if (kind == PeriodKind::Month) return SetTablePeriod(ctx);
  if (!shell::SetDaysPeriod(ctx, r.RepDateBeg, r.RepDateEnd)) return false;
  AlarmState& s = ctx.Part<AlarmState>();
  dates.DailyDateRange(s);
  const QDate end = shell::TextToDate(ctx.shell, r.RepDateEnd);
  if (ctx.Part<PageSetupState>().RepTotalsByHour != 0 || !s.DailyDateMax.isValid() || end <= s.DailyDateMax)
    return true;
  r.RepDateEnd = shell::DateToText(ctx.shell, s.DailyDateMax);
  return shell::SetDaysPeriod(ctx, r.RepDateBeg, r.RepDateEnd);
}

// One alarm table, walked gas day by gas day over the chosen period.
class AlarmTableWalk {
 public:
  // Members are initialised in declaration order, so grid_ must stay declared ahead of alarms_,
  // which is built from it.
  explicit AlarmTableWalk(shell::AppContext& ctx)
      : ctx_(ctx),
        s_(ctx.Part<AlarmState>()),
        grid_(ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid4"))),
        alarms_(ctx, grid_),
        dates_(ctx),
        hours_(ctx),
        byHour_(ctx.Part<PageSetupState>().RepTotalsByHour != 0),
        dayReport_(ChosenPeriod(ctx) == PeriodKind::Day) {}

  void Run() {
    ClearAlarmTotals(s_);
    s_.AlarmAnyLine = s_.AlarmDayLines = s_.AlarmRowLine = s_.OtherAlarmFlag = 0;
    if (!SetAlarmPeriod(ctx_, dates_)) return;
    GasDayStartFromArc(ctx_, hours_, ctx_.shell.PeriodStart);
    const QDateTime reportEnd = ctx_.shell.PeriodEnd.addSecs(3600);
    // Days that start inside the period; their records are taken up to an hour past its end,
    // so that the day summary closing the last day is seen.
    for (QDateTime dayStart = ctx_.shell.PeriodStart; dayStart <= ctx_.shell.PeriodEnd; dayStart = dayStart.addDays(1))
      dayStart = Day(dayStart, reportEnd);
    if (s_.AlarmAnyLine) {
      PeriodTotal();
    } else {
      const int lang = ctx_.Part<PageSetupState>().LangRep;
      WrRepLine(ctx_, lang == 1   ? BoxedText(44, QStringLiteral("Записів не було"), 43)
                      : lang == 3 ? BoxedText(42, QStringLiteral("There were no entries"), 39)
                                  : BoxedText(42, QStringLiteral("Записей не было"), 45));
      WrRepLine(ctx_, shell::Dashes(kAlarmTabWidth));
    }
    RestoreContractText(ctx_);
  }

 private:
  QString Cell(int col, int row) const { return grid_.Cell(col, row); }

  // The day that starts at dayStart; answers the day start moved by a contract-hour change.
  QDateTime Day(QDateTime dayStart, const QDateTime& reportEnd) {
    s_.OtherAlarmFlag = s_.AlarmDayLines = 0;
    dayTime_ = 0;
    const QDate date = dayStart.date();
    // The search window starts at the time held in MaskEdit3, whatever time dayStart carries, and
    // ends at the same time a day later.
    const QDateTime from(date, shell::TextToTime(ctx_.shell, ctx_.Part<params::CorrectRecord>().Text(params::MaskEdit3)));
    if (FindAlarmRows(s_, alarms_, from, from.addDays(1))) return dayStart;
    NextGasDayStart(ctx_, hours_, dayStart);
    dayStart = ctx_.Part<CorReportState>().NextDayStart;
    bool closed = false;
    // Steps are counted instead of comparing with AlarmLastRow, because in a wrapped archive the
    // last row can lie above the first. With 100 grid rows, a first row of 98 and a count of 4,
    // the walk visits 98, 99, 1 and 2.
    for (int n = 0; n < s_.AlarmRowCount; ++n, ++s_.AlarmRowCursor) {
      if (s_.AlarmRowCursor >= grid_.RowCount()) s_.AlarmRowCursor = 1;
      const int row = s_.AlarmRowCursor;
      const QDateTime t = alarms_.StampOf(row);
      if (!t.isValid() || t < from || t > reportEnd) continue;
      Record(row, t, dayStart, date, closed);
    }
    // Lines were written but no closing record was met, so the day total takes its volumes from
    // the day's last row.
    if (s_.AlarmDayLines && !closed) {
      if (dayReport_) WrAlarmTotals(ctx_);
      const int last = s_.AlarmLastRow;
      AddVolumes(Cell(kVolCol, last), Cell(kVolStdCol, last));
      WrAlarmDayTotal(ctx_, shell::DateToText(ctx_.shell, date),
                      AlarmValues(Cell(kVolCol, last), Cell(kVolStdCol, last), Interval(dayTime_)));
    }
    return dayStart;
  }

  void Record(int row, const QDateTime& t, const QDateTime& dayStart, QDate date, bool& closed) {
    s_.AlarmRowLine = 0;
    s_.AlarmPrevWord = AlarmWordOf(Cell(kPrevWordCol, row));
    s_.AlarmCurWord = AlarmWordOf(Cell(kCurWordCol, row));
    AccumAlarmTimes(s_, t, dayStart);
    s_.AlarmStampFrom = s_.AlarmStampTo;
    s_.AlarmStampTo = shell::DateTimeToTextHMS(t);
    // OtherAlarmFlag still holds what the previous record left, so the gap counts only if an alarm
    // was open during it; SetOtherAlarmFlag must stay below this line. Records at 10:00 and 10:45
    // then add 2700 seconds to both the day and the period. Day clears the flag, which keeps the
    // time since an earlier day's last record out.
    const qint64 inAlarm = s_.OtherAlarmFlag && s_.AlarmDayLines && lastStamp_.isValid() ? lastStamp_.secsTo(t) : 0;
    lastStamp_ = t;
    SetOtherAlarmFlag(s_, s_.AlarmCurWord);
    dayTime_ += inAlarm;
    periodTime_ += inAlarm;
    const quint16 cur = s_.AlarmCurWord, prev = s_.AlarmPrevWord;
    const QString prefix = AlarmPrefix(Cell(1, row), Cell(2, row));
    const bool summary = IsFlowSensFault(cur);
    // A lone record gets lines only with hourly totals; clearing AlarmDayLines afterwards keeps
    // Day from adding a day total for it.
    if (s_.AlarmRowCount == 1) {
      if (!byHour_) return;
      if (summary && row == s_.AlarmFirstRow && t.date() == date) ContLines(prefix, cur);
      else StartEndLines(prefix, row, cur, prev);
      s_.AlarmDayLines = 0;
      return;
    }
    if (summary && row == s_.AlarmFirstRow) {
      ContLines(prefix, cur);
    } else if (summary && row == s_.AlarmLastRow) {
      if (!s_.AlarmDayLines) return;
      QString vol = Cell(kVolCol, row), volStd = Cell(kVolStdCol, row);
      // Without hourly totals the printed volumes come from the daily grid, blank when the date
      // has no row there. The period sum below still takes the alarm grid's figures.
      if (!byHour_) {
        const int dayRow = dates_.DailyRowOfDate(date);
        const auto& daily = ctx_.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid1"));
        vol = dayRow ? daily.Cell(kVolCol, dayRow) : QString();
        volStd = dayRow ? daily.Cell(kVolStdCol, dayRow) : QString();
      }
      if (dayReport_) WrAlarmTotals(ctx_);
      WrAlarmDayTotal(ctx_, shell::DateToText(ctx_.shell, date), AlarmValues(vol, volStd, Interval(dayTime_)));
      AddVolumes(Cell(kVolCol, row), Cell(kVolStdCol, row));
      closed = true;
    } else {
      StartEndLines(prefix, row, cur, prev);
    }
  }

  void ContLines(const QString& prefix, quint16 cur) {
    if (!s_.OtherAlarmFlag) return;
    for (int k = 1; k <= kAlarmItems; ++k) WrAlarmContLine(ctx_, prefix, k, cur);
  }

  void StartEndLines(const QString& prefix, int row, quint16 cur, quint16 prev) {
    for (int k = 1; k <= kAlarmItems; ++k)
      WrAlarmEmptyRow(ctx_, prefix, AlarmStartEndText(ctx_, k, cur, prev),
                      AlarmValues(Cell(kVolCol, row), Cell(kVolStdCol, row), Interval(dayTime_)));
  }

  void AddVolumes(const QString& vol, const QString& volStd) {
    periodVol_ += CellValue(ctx_, vol);
    periodVolStd_ += CellValue(ctx_, volStd);
  }

  // A day report gets no period total. For a month without hourly totals, the monthly grid's
  // volumes replace the sums when the month has a row there; the duration is the accumulated one
  // either way.
  void PeriodTotal() {
    const PeriodKind kind = ChosenPeriod(ctx_);
    if (kind != PeriodKind::Month && kind != PeriodKind::Period) return;
    const int monthRow = dates_.MonthlyRowOfMonth(ctx_.Part<ReportState>().RepDateBeg);
    if (kind == PeriodKind::Month && !byHour_ && monthRow) {
      const auto& monthly = ctx_.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid3"));
      periodVol_ = CellValue(ctx_, monthly.Cell(kVolCol, monthRow));
      periodVolStd_ = CellValue(ctx_, monthly.Cell(kVolStdCol, monthRow));
    }
    WrAlarmTotals(ctx_);
    WrAlarmMonthTotal(ctx_, AlarmValues(VolText(ctx_, periodVol_), VolText(ctx_, periodVolStd_), Interval(periodTime_)));
  }

  QString Interval(qint64 secs) const { return shell::IntervalToText(ctx_, secs); }

  shell::AppContext& ctx_;
  AlarmState& s_;
  const shell::GridModel& grid_;
  const GridStamps alarms_;
  const ArchiveDates dates_;
  const ContractHours hours_;
  const bool byHour_, dayReport_;
  QDateTime lastStamp_;
  qint64 dayTime_ = 0, periodTime_ = 0;
  double periodVol_ = 0, periodVolStd_ = 0;
};

}  // namespace

void PrAlarmTabRows(shell::AppContext& ctx) { AlarmTableWalk(ctx).Run(); }

}  // namespace reports
