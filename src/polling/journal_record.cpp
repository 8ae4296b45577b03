/*
 * Composes the field texts of journal records and finds the schedule row that a stored record
 * belongs to. Nothing is written here; the caller stores the result. JoinRecordFields reads the
 * polling mode, selected group and current schedule row at the moment of the call, so it must run
 * before the poll moves on. The flag texts it sets are the ones the journal's selections compare
 * with.
 */
#include "journal_record.h"

#include "charg_record.h"
#include "group_index.h"
#include "join_fields.h"
#include "shell/poll_flags.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

constexpr int kDayMinutes = 1440;

// An end of 0 minutes means midnight closing the day, so 0 and 1440 compare as equal.
int DayEnd(int minutes) { return minutes == 0 ? kDayMinutes : minutes; }

// The record must already have its full size, since this assigns by index.
void Set(JoinRecord& r, JoinField f, const QString& text) { r[f - 1] = text; }

}  // namespace

JoinRecord JoinRecordFields(shell::AppContext& ctx, const CorRegFields& reg, const QString& result, bool group) {
  const auto& poll = ctx.Part<PollFlags>();
  auto& rec = ctx.Part<ChargRecord>();
  const QString none = QStringLiteral("--");
  const bool byTime = poll.PollMode == 3;
  const int row = ctx.Part<Schedule>().SchedRow;
  shell::GridModel& grid = rec.TimeList();
  const QString zeroTime = QStringLiteral("00:00:00");

  // jNum stays empty in both builders.
  JoinRecord r(kJoinFieldCount);
  Set(r, jGroup, poll.PollMode == 1 ? none : GrNameOfItem(ctx, rec.CheckListBox_ChGroup.ItemIndex()));
  Set(r, jIdentif, group ? none : reg.Identif);
  Set(r, jTypeMesk, group ? none : reg.TypeMesk);
  Set(r, jSerialNum, group ? none : reg.SerialNum);
  Set(r, jDateTime, shell::DateTimeToTextHMS(shell::NowDateTime(ctx)));
  Set(r, jnRegWrkCh, QString::number(poll.PollMode));
  Set(r, jsRegWrkCh, shell::PollStateTexts.Text(poll.PollMode));
  // SchedRow is used only in mode 3; in other modes fixed texts stand in for the schedule's cells.
  Set(r, jBegCh, byTime ? grid.Cell(kColStart, row) : zeroTime);
  Set(r, jEndCh, byTime ? grid.Cell(kColEnd, row) : zeroTime);
  Set(r, jNumStrT, byTime ? grid.Cell(kColNum, row) : QStringLiteral("0"));
  Set(r, jFlagModif, byTime ? QStringLiteral("0") : QStringLiteral("2"));
  Set(r, jDateModif, shell::NowHHMMSS(ctx));
  Set(r, jResult, result);
  Set(r, jIdJoin, group ? QStringLiteral("2") : QStringLiteral("1"));
  Set(r, jComment, QStringLiteral("0"));
  return r;
}

JoinRecord JoinPlaceholder(shell::AppContext& ctx) {
  const QString none = QStringLiteral("--"), zeroTime = QStringLiteral("00:00:00"), zero = QStringLiteral("0");
  JoinRecord r(kJoinFieldCount);
  for (JoinField f : {jGroup, jIdentif, jTypeMesk, jSerialNum, jsRegWrkCh, jResult, jComment}) Set(r, f, none);
  for (JoinField f : {jBegCh, jEndCh, jDateModif}) Set(r, f, zeroTime);
  // With jIdJoin "0" the placeholder is neither a device nor a group record, so selections asking
  // for "1" or "2" pass it by.
  for (JoinField f : {jnRegWrkCh, jNumStrT, jFlagModif, jIdJoin}) Set(r, f, zero);
  Set(r, jDateTime, shell::DateTimeToTextHMS(shell::NowDateTime(ctx)));
  return r;
}

QString FindTimeListRow(shell::AppContext& ctx, const QString& group, int startMin, int endMin) {
  shell::GridModel& grid = ctx.Part<ChargRecord>().TimeList();
  for (int r = 1; r < ctx.Part<Schedule>().SchedRowCount; ++r) {
    if (grid.Cell(kColGroup, r) != group) continue;
    // Times are compared as minutes, so their spelling may differ. A row from 22:00 to 00:00 gives
    // 1320 and 0, and matches a record whose end is 0 or 1440; only the end is treated this way.
    if (shell::HHMMToMin(grid.Cell(kColStart, r)) == startMin &&
        DayEnd(shell::HHMMToMin(grid.Cell(kColEnd, r))) == DayEnd(endMin))
      return grid.Cell(kColNum, r);
  }
  // The same "0" that records outside polling by time carry, meaning no row.
  return QStringLiteral("0");
}

}  // namespace polling
