#pragma once
#include <QString>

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
// Today's scheduled records of the configurator's group are marked as changed.
void MarkJoinRecsCor(shell::AppContext& ctx);
// Today's scheduled records get the numbers of their rows in the rebuilt schedule.
void FillJoinNumStrGr(shell::AppContext& ctx);
// The number of the schedule row of the group with exactly this start and end, "0" when none.
QString FindTimeListRow(shell::AppContext& ctx, const QString& group, int startMin, int endMin);
// Rows polled today show their time and result from the journal again.
void RestoreSchedFromJournal(shell::AppContext& ctx);

}  // namespace polling
