/*
 * Keeps the day's polling journal: appends a record when a device or group is done, brings today's
 * records into line with a rebuilt schedule, and reads them back for the schedule grid and the
 * journal window. Selections go through the query and edits through the table object of the same
 * kind. Field reads by slot, not from an object passed to it, so what is bound to Dat matters:
 * WalkToday binds the table for its run and the query again afterwards.
 */
#include "journal.h"

#include <QDir>
#include <functional>

#include "charg_record.h"
#include "database/field_access.h"
#include "database/open_routines.h"
#include "database/table_set.h"
#include "join_fields.h"
#include "journal_record.h"
#include "shell/poll_flags.h"
#include "radsil_record.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/file_stamps.h"
#include "shell/str_routines.h"
#include "shell/time_texts.h"
#include "shell/ui_port.h"

namespace polling {
namespace {

using database::Filter;
using database::kind::Join;
constexpr int kJoinSlot = 12;  // GetFieldBD slot of the journal

database::TableAddress Today(shell::AppContext& ctx) { return {Join, shell::StampYYMMDD(ctx)}; }

QString Field(shell::AppContext& ctx, JoinField f) { return database::GetFieldBD(ctx, kJoinSlot, f); }

void LogFailed(shell::AppContext& ctx, const QString& what) {
  ctx.Part<PollFlags>().Log(2, QStringLiteral("журнал опроса: ") + what + QStringLiteral(" не записан - ") +
                                   database::Tables(ctx).Store().Location(Today(ctx)));
}

Filter Eq(const char* field, const char* value) {
  return Filter::Compare(QString::fromLatin1(field), Filter::Op::Eq, QString::fromLatin1(value));
}

bool TodayExists(shell::AppContext& ctx) { return database::Tables(ctx).Store().Exists(Today(ctx)); }

// Runs the filter on today's table, which is there, through the journal's query; the rows it
// found, by record number.
QList<JoinRecord> SelectInToday(shell::AppContext& ctx, const Filter& filter) {
  database::TableSet& ts = database::Tables(ctx);
  const database::TableAddress today = Today(ctx);
  ts.PrepQueryBD(Join);
  database::QueryBD& q = ts.Of(Join).Q;
  q.Select(today, filter);
  QList<JoinRecord> rows;
  // A failed open gives the same empty list as a selection without matches, so callers cannot tell
  // the two apart.
  if (!q.Open()) return rows;
  q.First();
  for (int i = 0; i < q.RecordCount(); ++i, q.Next()) {
    // Sized first, because the loop assigns by index; field 1 goes to index 0.
    JoinRecord r(kJoinFieldCount);
    for (int f = 1; f <= kJoinFieldCount; ++f) r[f - 1] = Field(ctx, JoinField(f));
    rows << r;
  }
  q.Close();
  return rows;
}

// The same, nothing when there is no table today.
QList<JoinRecord> SelectToday(shell::AppContext& ctx, const Filter& filter) {
  return TodayExists(ctx) ? SelectInToday(ctx, filter) : QList<JoinRecord>();
}

// Walks today's table, which is there, in one writer run; `change` edits the current record
// through the table object and answers whether it did.
void WalkToday(shell::AppContext& ctx, const std::function<bool(database::TableBD&)>& change) {
  database::TableSet& ts = database::Tables(ctx);
  if (!OpenTab_Join(ctx, shell::StampYYMMDD(ctx))) return;
  database::KindTables& k = ts.Of(Join);
  // `change` reads the current record with Field, which must see the table's row here and not the
  // query's.
  k.Dat.Bind(&k.T);
  if (k.T.Open() && k.T.BeginRun()) {
    k.T.First();
    for (int i = 0; i < k.T.RecordCount(); ++i, k.T.Next())
      if (change(k.T)) k.T.Post();
    k.T.EndRun();
  }
  // Reached also when the open or the run failed, so the table is closed and the query bound again
  // either way.
  ts.CloseTabBD(Join);
  k.Dat.Bind(&k.Q);
}

// Today's scheduled records of the configurator's group are marked as changed.
void MarkJoinRecsCor(shell::AppContext& ctx) {
  // Cut to 20 characters first and trimmed after; the comparison with jGroup below is exact.
  const QString name = shell::TrimSpaces(ctx.Part<RadSilRecord>().Text(RadSilRecord::Edit_NameGr).left(20));
  WalkToday(ctx, [&](database::TableBD& t) {
    // Only "0" records are taken, so a record already marked "1" is left alone by a later walk.
    if (Field(ctx, jGroup) != name || Field(ctx, jFlagModif) != QLatin1String("0")) return false;
    t.Edit();
    return t.SetValue(jFlagModif, QStringLiteral("1"));
  });
}

// Today's scheduled records get the numbers of their rows in the rebuilt schedule.
void FillJoinNumStrGr(shell::AppContext& ctx) {
  WalkToday(ctx, [&](database::TableBD& t) {
    const QString idJoin = Field(ctx, jIdJoin);
    // Marked records keep the number they were polled under. The placeholder also carries
    // jFlagModif "0", so it is the jIdJoin test that keeps it out.
    if (Field(ctx, jFlagModif) != QLatin1String("0") || (idJoin != QLatin1String("1") && idJoin != QLatin1String("2")))
      return false;
    // Without a matching row this is "0", which is written like any other number and takes the
    // record out of the selection in RestoreSchedFromJournal.
    const QString row = FindTimeListRow(ctx, Field(ctx, jGroup), shell::HHMMToMin(Field(ctx, jBegCh)),
                                        shell::HHMMToMin(Field(ctx, jEndCh)));
    if (row == Field(ctx, jNumStrT)) return false;
    t.Edit();
    return t.SetValue(jNumStrT, row);
  });
}

// Rows polled today show their time and result from the journal again.
void RestoreSchedFromJournal(shell::AppContext& ctx) {
  // Takes only group records of polling by time that are unmarked and still have a row; a device
  // record would put one device's result in place of the group's.
  static const Filter f = Filter::Compare(QStringLiteral("jNumStrT"), Filter::Op::Ne, QStringLiteral("0"))
                              .And(Eq("jFlagModif", "0"))
                              .And(Eq("jnRegWrkCh", "3"))
                              .And(Eq("jIdJoin", "2"));
  shell::GridModel& grid = ctx.Part<ChargRecord>().TimeList();
  const int rows = ctx.Part<Schedule>().SchedRowCount;
  for (const JoinRecord& r : SelectInToday(ctx, f)) {
    const int row = r.value(jNumStrT - 1).toInt();
    // The stored number serves as the grid row. A text that is no number becomes 0 and is skipped
    // with the head, as is a row beyond the present schedule. When several records name one row,
    // the last one read stays.
    if (row < 1 || row >= rows) continue;
    grid.SetCell(kColDone, row, r.value(jDateModif - 1));
    grid.SetCell(kColState, row, r.value(jResult - 1));
  }
}

}  // namespace

void LinkSchedToJournal(shell::AppContext& ctx, bool groupChanged) {
  // Tested first because OpenTab_Join, used by the walks, creates a missing table, and
  // SelectInToday expects one to be there.
  if (!TodayExists(ctx)) return;
  if (groupChanged) {
    // Marking must come before numbering: the changed group's old records then no longer have "0"
    // and are not tied to rows of the new schedule.
    MarkJoinRecsCor(ctx);
    FillJoinNumStrGr(ctx);
  }
  RestoreSchedFromJournal(ctx);
}

bool OpenTab_Join(shell::AppContext& ctx, const QString& dayStamp) {
  database::Tables(ctx).CloseTabBD(Join);
  // The folder is named by year and month: "250314" gives Join\j_2503.
  if (!QDir().mkpath(ctx.Path(QStringLiteral("Join\\j_") + dayStamp.left(4)))) return false;
  const JoinRecord placeholder = JoinPlaceholder(ctx);
  const database::TableAddress a{Join, dayStamp};
  database::OpenTableAt(ctx, a, [&](int field) { return QVariant(placeholder.value(field - 1)); });
  // Success is judged by whether the table is now in the store, not by a result of the open.
  return database::Tables(ctx).Store().Exists(a);
}

void WrJoinRec(shell::AppContext& ctx, const QString& id, const QString& result, bool group) {
  CorRegFields reg;
  if (!group) {
    const auto& find = ctx.Part<PollHooks>().SelCorBD;
    const std::optional<CorRegFields> found = id.isEmpty() || !find ? std::nullopt : find(id);
    // An empty identifier, an unset hook or an unregistered device ends the call here, with
    // neither a record nor a change to GroupErrFlag.
    if (!found) return;
    reg = *found;
  }
  // Set before the table is touched, so a failed write does not lose the group's error.
  if (result != SchedNormal()) ctx.Part<Schedule>().GroupErrFlag = 1;
  const JoinRecord fields = JoinRecordFields(ctx, reg, result, group);
  const QString what = group ? QStringLiteral("итог группы") : QStringLiteral("прибор ") + id;
  if (!OpenTab_Join(ctx, shell::StampYYMMDD(ctx))) return LogFailed(ctx, what);
  database::TableSet& ts = database::Tables(ctx);
  database::TableBD& t = ts.Of(Join).T;
  bool written = t.Open();
  if (written) {
    t.Insert();
    // Starts at jGroup, leaving the record number unset. SetValue stands left of `&& written` so
    // that the remaining fields are still set after one fails; Post below is called the same way.
    for (int f = jGroup; f <= kJoinFieldCount; ++f) written = t.SetValue(f, fields.value(f - 1)) && written;
    written = t.Post() && written;
  }
  ts.CloseTabBD(Join);
  if (!written) LogFailed(ctx, what);
}

void ShowJoin(shell::AppContext& ctx, quint8 mode) {
  // Stored before the window opens, because BuildJoinReport takes the mode from here.
  ctx.Part<JoinWindowState>().JoinMode = mode;
  ctx.ui().OpenWindow(QStringLiteral("TfJoin"), mode);
}

bool BuildJoinReport(shell::AppContext& ctx) {
  auto& state = ctx.Part<JoinWindowState>();
  shell::GridModel& grid = ctx.Part<ChargRecord>().TimeList();
  const int row = grid.Row();
  QList<JoinRecord> records;
  if (state.JoinMode == 0) {
    const QString result = grid.Cell(kColState, row);
    // Row 0 is the head, and a row showing neither result text has no finished poll to report;
    // records then stays empty and the message below appears.
    if (row >= 1 && (result == SchedNormal() || result == SchedError()))
      records = SelectToday(ctx, Filter::Compare(QStringLiteral("jNumStrT"), Filter::Op::Eq, grid.Cell(kColNum, row))
                                     .And(Eq("jIdJoin", "1"))
                                     .And(Eq("jFlagModif", "0")));
  } else {
    // The day report does not test jFlagModif, so device records of a group changed since, and
    // those polled outside the schedule, are listed too.
    records = SelectToday(ctx, Filter::Compare(QStringLiteral("jnRegWrkCh"), Filter::Op::Ne, QStringLiteral("0"))
                                   .And(Eq("jIdJoin", "1")));
  }
  if (records.isEmpty()) {
    ctx.ui().Message(QStringLiteral("Нет данных!!!"), shell::UiPort::Icon::Error);
    return false;
  }
  if (state.JoinMode == 0) JoinRowReport(state.RichEdit_Join, grid.RowTexts(row), records);
  else JoinDayReport(state.RichEdit_Join, records);
  return true;
}

}  // namespace polling
