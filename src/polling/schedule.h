#pragma once
#include <QList>
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// The day schedule of polling by time (mode 3), shown in StringGrid_TimeList: row 0 the
// head, rows 1.. one poll of a group each (number, group, start, end, time the poll ended,
// state), then one empty row.
struct Schedule {
  QString ScheduleDate;       // the day the grid was built, "dd.MM.yyyy"
  quint16 SchedRowCount = 1;  // the next row to fill
  quint16 SchedRow = 0;       // the row being polled
  quint8 SchedState = 0;      // 0 waiting for a row's time, 1 a row's group is being polled
  quint8 GroupErrFlag = 0;    // a device of the running group failed
};

// Columns of the schedule grid and the texts of its state column.
enum SchedCol { kColNum = 0, kColGroup, kColStart, kColEnd, kColDone, kColState };
QString SchedPending();  // "--"
QString SchedPolling();  // "опрос"
QString SchedNormal();   // "норма"
QString SchedError();    // "ошибка"
QString SchedMissed();   // "пропущ."

// One poll window of a group: times as written and in minutes; an end of 00:00 is 1440.
struct PollWindow {
  QString start, end;
  int startMin = 0, endMin = 0, periodMin = 0;
};
// The windows of a windows text "/start-end-period/...": five-character fields from
// character 2, six apart, up to the first empty one.
QList<PollWindow> ParseGroupWindows(const QString& windows);
// "HH" TimeSep "mm"; "00" TimeSep "00" from 24 hours on.
QString MinToSchedText(const shell::AppContext& ctx, int minutes);

void SetTimeListHeader(shell::AppContext& ctx);
void AddSchedRow(shell::AppContext& ctx, const QString& group, const QString& start, const QString& end);
// Rebuilds the grid for today from the group list, ordered by start minute, then by group and
// window order; with `groupChanged`
// today's journal is re-linked to the new rows first. Polled rows come back from the journal.
void BuildPollSchedule(shell::AppContext& ctx, bool groupChanged);
// Marks the pending rows whose time has passed; answers the first due row, 0 when none.
int FindDueSchedRow(shell::AppContext& ctx);
// One second of polling by time: the state texts, and the start of a due row.
void ScheduleTick(shell::AppContext& ctx);
// Starts the poll of the due row's group (Timer_StartCikl).
void StartSchedGroup(shell::AppContext& ctx);
// The group of the polled row has ended: its time and result.
void CloseSchedRow(shell::AppContext& ctx);
// The first pending row becomes the grid's current row (1 when none).
void FirstPendingSchedRow(shell::AppContext& ctx);
bool AnyPendingSchedRow(shell::AppContext& ctx);
// Selects the first group item of the name, unticks every device, ticks the group's and takes
// its task flags (GroupTaskFlags), the group file read once; false, changing nothing, when no
// item has the name.
bool SelectGroupByName(shell::AppContext& ctx, const QString& name);
// While no scheduled group is being polled: a new day rebuilds the grid.
void ScheduleDayChange(shell::AppContext& ctx);

}  // namespace polling
