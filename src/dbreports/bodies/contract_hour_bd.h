#pragma once
#include <QDateTime>

namespace shell {
class AppContext;
}

namespace dbreports {

// The contract hour stored with the daily row of the date: characters 25-26 of the parameter
// block (position 19) when the block is 32 hexadecimal digits and the hour 0..23; -1 without
// such a row.
int ContrHourOfDateBD(shell::AppContext& ctx, const QDate& date);

// Saves the contract-hour edit (MaskEdit3) and takes the contract hour in force from it; when
// the daily row of the day before d holds one, that hour is in force, shown in the edit, and
// PeriodStart moves to it.
void ContrHourOfDayBD(shell::AppContext& ctx, const QDateTime& d);
// NextDayStart := d, moved by the change of the contract hour that the daily row of the day
// before d records (later for a later hour); the new hour is then in force and shown.
void ContrHourNextDayBD(shell::AppContext& ctx, QDateTime d);

// Writes the saved contract-hour text back into the edit when it goes out of scope, so every
// way out of a body restores it.
class ContrHourRestore {
 public:
  explicit ContrHourRestore(shell::AppContext& ctx) : ctx_(ctx) {}
  ~ContrHourRestore();
  ContrHourRestore(const ContrHourRestore&) = delete;
  ContrHourRestore& operator=(const ContrHourRestore&) = delete;

 private:
  shell::AppContext& ctx_;
};

}  // namespace dbreports
