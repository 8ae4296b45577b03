/*
 * Indexes archive grids by time so that report code can find rows by date or period without
 * parsing the cells again. Constructors read the grids once, so later grid changes stay unseen
 * until a new object is built. FindAlarmRows turns a period query on the stamps into a row walk
 * stored in AlarmState.
 */
#include "alarm_rows.h"

#include <algorithm>

#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/grid_model.h"

namespace reports {
namespace {

// Consecutive months get consecutive keys across a year end: December 2023 gives 24287, January
// 2024 gives 24288.
int MonthKey(QDate d) { return d.year() * 12 + d.month() - 1; }

}  // namespace

GridStamps::GridStamps(shell::AppContext& ctx, const shell::GridModel& grid) {
  byRow_.resize(size_t(std::max(0, grid.RowCount())));
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QDate date = shell::TextToDate(ctx.shell, grid.Cell(1, row));
    const QTime time = shell::TextToTime(ctx.shell, grid.Cell(2, row));
    // A skipped row keeps its null stamp in byRow_, so row numbers still match the grid.
    if (!date.isValid() || !time.isValid()) continue;
    byRow_[size_t(row)] = QDateTime(date, time);
    sorted_.push_back({byRow_[size_t(row)], row});
  }
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Stamped& a, const Stamped& b) { return a.stamp < b.stamp; });
}

std::vector<GridStamps::Stamped> GridStamps::Between(const QDateTime& from, const QDateTime& to, bool closed) const {
  auto lo = std::lower_bound(sorted_.begin(), sorted_.end(), from,
                             [](const Stamped& r, const QDateTime& t) { return r.stamp < t; });
  std::vector<Stamped> out;
  // A period whose end precedes its start gives an empty result.
  for (auto it = lo; it != sorted_.end() && (closed ? it->stamp <= to : it->stamp < to); ++it) out.push_back(*it);
  return out;
}

bool FindAlarmRows(AlarmState& s, const GridStamps& alarms, const QDateTime& from, const QDateTime& to) {
  const std::vector<GridStamps::Stamped> rows = alarms.Between(from, to, true);
  // The row fields of s keep their earlier values here, so callers must test the result first.
  if (rows.empty()) return true;
  s.AlarmFirstRow = rows.front().row;
  s.AlarmLastRow = rows.back().row;
  // RowCount includes row 0, which is never stamped. With 101 rows, first 99 and last 2, the
  // wrapped count is 101 - 99 + 2 = 4: rows 99, 100, 1, 2.
  if (s.AlarmFirstRow == s.AlarmLastRow)
    s.AlarmRowCount = 1;
  else if (s.AlarmFirstRow < s.AlarmLastRow)
    s.AlarmRowCount = s.AlarmLastRow - s.AlarmFirstRow + 1;
  else
    s.AlarmRowCount = alarms.RowCount() - s.AlarmFirstRow + s.AlarmLastRow;
  s.AlarmRowCursor = s.AlarmFirstRow;
  return false;
}

ArchiveDates::ArchiveDates(shell::AppContext& ctx) : ctx_(ctx) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  const auto& daily = cor.Grid(QStringLiteral("StringGrid1"));
  for (int row = 1; row < daily.RowCount(); ++row) {
    const QDate d = shell::TextToDate(ctx.shell, daily.Cell(1, row));
    if (!d.isValid()) continue;
    // insert replaces an earlier entry, so the last row of a repeated date wins.
    daily_.insert(d, row);
    if (!min_.isValid() || d < min_) min_ = d;
    if (!max_.isValid() || d > max_) max_ = d;
  }
  const auto& monthly = cor.Grid(QStringLiteral("StringGrid3"));
  for (int row = 1; row < monthly.RowCount(); ++row) {
    const QDate d = shell::TextToDate(ctx.shell, monthly.Cell(1, row));
    if (d.isValid()) monthly_.insert(MonthKey(d), row);
  }
}

int ArchiveDates::MonthlyRowOfMonth(const QString& dateText) const {
  const QDate d = shell::TextToDate(ctx_.shell, dateText);
  return d.isValid() ? monthly_.value(MonthKey(d), 0) : 0;
}

void ArchiveDates::DailyDateRange(AlarmState& s) const {
  // Both dates are invalid when the daily grid held no valid date.
  s.DailyDateMin = min_;
  s.DailyDateMax = max_;
}

}  // namespace reports
