#pragma once
#include <QString>

#include "coloured_log.h"

namespace shell {
class AppContext;
}

namespace polling {

// The polling journal: one table a day, Join\j_<YYMM>\j_<YYMMDD>.db, one record per polled
// device and one per finished group.

// Opens (creating when missing) the day's table; false when its folder cannot be made.
bool OpenTab_Join(shell::AppContext& ctx, const QString& dayStamp);
// Appends a device record (registered identifiers only) or a group record; a result other
// than "норма" sets GroupErrFlag. A record that cannot be written is logged in red.
void WrJoinRec(shell::AppContext& ctx, const QString& id, const QString& result, bool group);
// Today's journal, when it has a table, against the rebuilt schedule: with groupChanged,
// today's scheduled records of the configurator's group are marked as changed and the
// scheduled records get the numbers of their rows; then the rows polled today show their time
// and result from the journal again. The table is looked for once.
void LinkSchedToJournal(shell::AppContext& ctx, bool groupChanged);

// The journal window TfJoin: mode 0 the exchanges of the schedule's current row, 1 those of
// the whole day, as coloured lines in RichEdit_Join.
struct JoinWindowState {
  quint8 JoinMode = 0;
  ColouredLog RichEdit_Join;
};
// Opens the journal window in the mode.
void ShowJoin(shell::AppContext& ctx, quint8 mode);
// Timer_Init of the window: the report of its mode; false, with "Нет данных!!!" shown, when
// there is nothing to report (the window then closes).
bool BuildJoinReport(shell::AppContext& ctx);

}  // namespace polling
