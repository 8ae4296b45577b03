#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <vector>

#include "alarm_items.h"

namespace shell {
class AppContext;
class GridModel;
}  // namespace shell

namespace reports {

// The time stamps of an archive grid's rows (date column 1, time column 2), read once, and
// the rows in time order; a row with an invalid date or time has no stamp.
class GridStamps {
 public:
  GridStamps(shell::AppContext& ctx, const shell::GridModel& grid);
  QDateTime StampOf(int row) const { return row >= 0 && row < int(byRow_.size()) ? byRow_[size_t(row)] : QDateTime(); }
  int RowCount() const { return int(byRow_.size()); }
  struct Stamped {
    QDateTime stamp;
    int row;
  };
  // The rows stamped in [from, to] (closed) or [from, to) (half-open), in time order (a tie in
  // grid order).
  std::vector<Stamped> Between(const QDateTime& from, const QDateTime& to, bool closed) const;

 private:
  std::vector<QDateTime> byRow_;
  std::vector<Stamped> sorted_;
};

// The rows of the alarm grid StringGrid4 stamped inside [from, to]: AlarmFirstRow the row of
// the earliest stamp, AlarmLastRow of the latest, AlarmRowCount the rows to walk from the
// first (past the last grid row on from row 1 when the archive wrapped), the cursor on the
// first. True when no row was found.
bool FindAlarmRows(AlarmState& s, const GridStamps& alarms, const QDateTime& from, const QDateTime& to);

// The dates of the daily grid StringGrid1 and the monthly grid StringGrid3.
class ArchiveDates {
 public:
  explicit ArchiveDates(shell::AppContext& ctx);
  // The last daily row of the date; 0 when there is none.
  int DailyRowOfDate(QDate date) const { return daily_.value(date, 0); }
  // The last monthly row of the month and year of the date text; 0 when there is none.
  int MonthlyRowOfMonth(const QString& dateText) const;
  // DailyDateMin and DailyDateMax from the valid dates of the daily grid.
  void DailyDateRange(AlarmState& s) const;

 private:
  shell::AppContext& ctx_;
  QHash<QDate, int> daily_;
  QHash<int, int> monthly_;  // year * 12 + month - 1
  QDate min_, max_;
};

}  // namespace reports
