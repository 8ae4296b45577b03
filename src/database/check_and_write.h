#pragma once
#include <QDateTime>
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// A write step: named by its field-access slot code, it selects the grid, the table and the
// repeat test of one archive kind.
struct WrStep {
  int step;          // 2..8, 19, 20
  quint32 bit;       // the table kind
  const char* grid;  // the archive grid of the parameters window
  int dupCols;       // the repeat test inside the grid compares columns 1..dupCols; 0 none
  // An event record (changes, alarms, operative, special) is the same record as a stored one
  // when its grid columns 3..valueCols equal fields 9.. of it; 0 for the records of an hour,
  // a day or a month, of which a table holds one per record time.
  int valueCols;
};
// The step of a slot code; nullptr for others.
const WrStep* FindWrStep(int step);

// The date-time of a text "dd.MM.yyyy[ HH:mm[:ss]]": DateTimeOk is set when the text is not
// blank and converts; none otherwise (a text that does not convert is no date-time).
QDateTime TextToDateTimeBD(shell::AppContext& ctx, const QString& text);
// Cells 1 and 2 of a grid row joined by a blank, converted into RowDateTime; DateTimeOk.
bool GridRowDateTime(shell::AppContext& ctx, int step, int row);
// Cells 1..n of a row of the hourly, daily or monthly grid joined without separators;
// empty for other steps.
QString GridRowText(shell::AppContext& ctx, int n, int row, int step);

// The ordering: every entry none; the rows that have a date-time appended ascending by it,
// equal date-times in grid order.
void ClearWrOrder(shell::AppContext& ctx);
void OrderRows(shell::AppContext& ctx);

// One progress step; true means stop now. The keys and the stop button are served once
// every limit + 1 steps.
bool WrTick(shell::AppContext& ctx);
void WrTickPump(shell::AppContext& ctx, int limit);
// Twice the data rows of all archive grids.
int WrGaugeMax(shell::AppContext& ctx);

// Clears the date-time of every row already stored in the step's table in the period, or
// already taken from a row above it: a stored record matches when its full record number
// and its date-time (to the minute) are those of the row; besides, for the records of an hour,
// a day or a month the date-time alone matches (a device whose archive started again numbers
// the same hours anew), and for event records the date-time with the values. The record first
// stored is kept. False when stopped or the table could not be read.
bool MarkStored(shell::AppContext& ctx, const WrStep& s, const QDateTime& from, const QDateTime& to);
// The check of one step: the rows to write in WrOrderRow; false when stopped.
bool ChkStoredRows(shell::AppContext& ctx, int step);
bool ChkWrStepBD(shell::AppContext& ctx, int step);

// The whole check-and-write of the corrector in the parameters window. False when it was
// stopped or a table failed (the failure shown); the run then ends where it was.
bool ChkAndWrBD(shell::AppContext& ctx);

}  // namespace database

namespace database {
// The MarkStored family, one per step.
bool MarkStoredStep(shell::AppContext& ctx, int step, const QDateTime& from, const QDateTime& to);
inline bool MarkStored_nHour(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 2, f, t); }
inline bool MarkStored_nDay(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 3, f, t); }
inline bool MarkStored_nMon(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 4, f, t); }
inline bool MarkStored_nChang(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 5, f, t); }
inline bool MarkStored_Alarm(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 6, f, t); }
inline bool MarkStored_nOper(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 7, f, t); }
inline bool MarkStored_nSpec(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 8, f, t); }
inline bool MarkStored_nAlarmD(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 19, f, t); }
inline bool MarkStored_nAlarmH(shell::AppContext& c, const QDateTime& f, const QDateTime& t) { return MarkStoredStep(c, 20, f, t); }
}  // namespace database
