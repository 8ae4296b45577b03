#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The archive collection of one corrector (row SelCorRow of sgSelCor) of the group selection:
// its records of the period (leBeg .. leEnd, both included, ascending by the corrector's time
// stamp, ties by record number) added into the time slots of sgSelArc, its totals into its row
// of sgSlimArc, the completeness of its data into its row of sgSelCor, and its own values into
// its page while the summary table is wanted. Slot sums and totals add in double beside the
// grids and are shown with one decimal. A number field that does not read counts 0.

// CollectDayArc: the daily archive, one slot per date.
void CollectDayArc(shell::AppContext& ctx);
// CollectHourArc: the hourly archive, a record in the slot of its hour.
void CollectHourArc(shell::AppContext& ctx);

// FindSlotRow: the first row of sgSelArc from start on that matches the key, 0 when none.
// Daily: its date cell is the key ("dd.MM.yyyy"). Hourly: the key ("dd.MM.yyyy HH:mm") is not
// "--" and its date and hour are those of the row.
int FindSlotRow(shell::AppContext& ctx, int start, const QString& key);
// SelStateText: "нет данных" without data; "норма" when the first and last keys are the
// period's begin and end texts, else "мало данных".
QString SelStateText(bool dataSeen, const QString& firstKey, const QString& lastKey, const QString& begText,
                     const QString& endText);

}  // namespace dbreports
