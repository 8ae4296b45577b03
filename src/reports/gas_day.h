#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>

namespace shell {
class AppContext;
}

namespace reports {

// The contract hour of each day stored in the daily grid's service cells (characters 25-26 of
// a 32-character cell, hexadecimal); the first such row of a date counts.
class ContractHours {
 public:
  explicit ContractHours(shell::AppContext& ctx);
  // The hour of the daily row dated `date`; -1 when there is none.
  int HourOf(QDate date) const { return hours_.value(date, -1); }

 private:
  QHash<QDate, int> hours_;
};

// Saves the contract hour of the parameters window and moves PeriodStart to the contract hour
// of the day before `start` when the daily grid holds it (MaskEdit3 shows that hour).
void GasDayStartFromArc(shell::AppContext& ctx, const ContractHours& hours, const QDateTime& start);
// NextDayStart := d, moved by a change of the contract hour recorded on the day before d.
void NextGasDayStart(shell::AppContext& ctx, const ContractHours& hours, QDateTime d);
// The end of the gas day that ends before NextDayStart: NextDayStart - 1 day + 23:59.
QDateTime GasDayEnd(shell::AppContext& ctx);
// RepPeriodBegText and RepPeriodEndText from PeriodStart and PeriodEnd.
void SetRepPeriodTexts(shell::AppContext& ctx);
// MaskEdit3 back to the text saved by GasDayStartFromArc.
void RestoreContractText(shell::AppContext& ctx);

}  // namespace reports
