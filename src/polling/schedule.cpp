#include "schedule.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "charg_record.h"
#include "group_file.h"
#include "group_index.h"
#include "journal.h"
#include "poll_events.h"
#include "shell/poll_flags.h"
#include "poll_hooks.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/dates.h"
#include "shell/hooks.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

constexpr int kDayMinutes = 1440;
constexpr int kStartCiklMs = 100;  // Timer_StartCikl
constexpr std::size_t kMaxSchedRow = std::numeric_limits<decltype(Schedule::SchedRowCount)>::max();

shell::GridModel& Grid(shell::AppContext& ctx) { return ctx.Part<ChargRecord>().TimeList(); }

int EndMinutes(const QString& end) {
  const int m = shell::HHMMToMin(end);
  return m == 0 ? kDayMinutes : m;
}

int NowMinutes(const shell::AppContext& ctx) {
  const QTime t = shell::NowDateTime(ctx).time();
  return t.hour() * 60 + t.minute();
}

// Row SchedRowCount, which the grid has: number, group, times and the pending texts.
void FillSchedRow(Schedule& sched, shell::GridModel& grid, const QString& group, const QString& start,
                  const QString& end, const QString& pending) {
  const int row = sched.SchedRowCount;
  grid.SetCell(kColNum, row, QString::number(row));
  grid.SetCell(kColGroup, row, group);
  grid.SetCell(kColStart, row, start);
  grid.SetCell(kColEnd, row, end);
  grid.SetCell(kColDone, row, pending);
  grid.SetCell(kColState, row, pending);
  ++sched.SchedRowCount;
}

// A poll start of the day: its minute (0 to 1440), the group and the window.
struct Start {
  int minute;
  int group;
  const PollWindow* window;
};

// The starts of a window: one at its start for no period, else every period from its start
// up to its end, none past midnight.
int StartCount(const PollWindow& w) {
  if (w.periodMin == 0) return w.startMin <= kDayMinutes ? 1 : 0;
  const int span = std::min(w.endMin, kDayMinutes + 1) - w.startMin;
  return span > 0 ? (span + w.periodMin - 1) / w.periodMin : 0;
}

// Orders the starts by minute, those of one minute in the order given (a count per minute of
// the span they cover); starts already in order stay as they are.
void OrderByMinute(std::vector<Start>& starts) {
  const auto earlier = [](const Start& a, const Start& b) { return a.minute < b.minute; };
  if (std::is_sorted(starts.begin(), starts.end(), earlier)) return;
  const auto [first, last] = std::minmax_element(starts.begin(), starts.end(), earlier);
  const int from = first->minute, span = last->minute - from + 1;
  std::vector<std::size_t> at(std::size_t(span) + 1, 0);
  for (const Start& s : starts) ++at[std::size_t(s.minute - from + 1)];
  for (int m = 1; m < span; ++m) at[m] += at[m - 1];
  std::vector<Start> out(starts.size());
  for (const Start& s : starts) out[at[std::size_t(s.minute - from)]++] = s;
  starts.swap(out);
}

// The texts of a schedule, made once for the program: the day's grid is built whole again on
// every change of a group, and a time or row number reads the same each time.
const QString& RowNumberText(int row) {
  static std::vector<QString> texts;
  if (std::size_t(row) >= texts.size()) texts.resize(std::size_t(row) + 1);
  QString& text = texts[std::size_t(row)];
  if (text.isNull()) text = QString::number(row);
  return text;
}

const QString& MinuteText(const shell::AppContext& ctx, int minute) {
  static QChar separator;
  static std::vector<QString> texts(kDayMinutes + 1);
  if (ctx.shell.TimeSep != separator) {
    separator = ctx.shell.TimeSep;
    for (QString& text : texts) text = QString();
  }
  QString& text = texts[std::size_t(std::min(minute, kDayMinutes))];
  if (text.isNull()) text = MinToSchedText(ctx, minute);
  return text;
}

}  // namespace

QString SchedPending() { return shell::JoinStateTexts.Text(0); }
QString SchedPolling() { return shell::JoinStateTexts.Text(1); }
QString SchedNormal() { return shell::JoinStateTexts.Text(2); }
QString SchedError() { return shell::JoinStateTexts.Text(3); }
QString SchedMissed() { return shell::JoinStateTexts.Text(4); }

QList<PollWindow> ParseGroupWindows(const QString& windows) {
  QList<PollWindow> out;
  for (qsizetype pos = 1;; pos += 18) {
    const QString start = windows.mid(pos, 5), end = windows.mid(pos + 6, 5), period = windows.mid(pos + 12, 5);
    if (start.isEmpty() || end.isEmpty() || period.isEmpty()) break;
    out.append({start, end, shell::HHMMToMin(start), EndMinutes(end), shell::HHMMToMin(period)});
  }
  return out;
}

QString MinToSchedText(const shell::AppContext& ctx, int minutes) {
  const int hours = minutes / 60;
  if (hours > 23) return QStringLiteral("00") + ctx.shell.TimeSep + QStringLiteral("00");
  if (minutes < 0) return shell::TwoDigits(hours) + ctx.shell.TimeSep + shell::TwoDigits(minutes % 60);
  const int mins = minutes % 60;
  const QChar text[] = {QChar(u'0' + hours / 10), QChar(u'0' + hours % 10), ctx.shell.TimeSep, QChar(u'0' + mins / 10),
                        QChar(u'0' + mins % 10)};
  return QString(text, 5);
}

void SetTimeListHeader(shell::AppContext& ctx) {
  Grid(ctx).SetRowTexts(0, {QStringLiteral("№"), QStringLiteral("Группа"), QStringLiteral("Начало"),
                            QStringLiteral("Конец"), QStringLiteral("Опрос"), QStringLiteral("Итог")});
}

void AddSchedRow(shell::AppContext& ctx, const QString& group, const QString& start, const QString& end) {
  shell::GridModel& grid = Grid(ctx);
  grid.SetRowCount(ctx.Part<Schedule>().SchedRowCount + 2);
  FillSchedRow(ctx.Part<Schedule>(), grid, group, start, end, SchedPending());
}

void BuildPollSchedule(shell::AppContext& ctx, bool groupChanged) {
  auto& sched = ctx.Part<Schedule>();
  auto& rec = ctx.Part<ChargRecord>();
  sched.ScheduleDate = shell::TodayText(ctx);
  rec.SetCaption(ChargRecord::Label_curDate, QStringLiteral("Расписание опроса на ") + sched.ScheduleDate);
  shell::GridModel& grid = Grid(ctx);

  // Each window's rows at their minutes, then ordered by minute, a minute's rows in group and
  // window order: the rows of a walk through the day minute by minute.
  QStringList names;
  QList<QList<PollWindow>> windows;
  std::vector<Start> starts;
  for (int i = 0; i < rec.CheckListBox_ChGroup.Count(); ++i) {
    const QString text = GrWindowsOfItem(ctx, i);
    if (text.size() < 8) continue;
    names.append(GrNameOfItem(ctx, i));
    windows.append(ParseGroupWindows(text));
  }
  std::size_t count = 0;
  for (const QList<PollWindow>& group : std::as_const(windows))
    for (const PollWindow& w : group) count += std::size_t(StartCount(w));
  starts.reserve(count);
  for (int g = 0; g < windows.size(); ++g)
    for (const PollWindow& w : std::as_const(windows[g])) {
      if (w.periodMin == 0) {
        if (w.startMin <= kDayMinutes) starts.push_back({w.startMin, g, &w});
        continue;
      }
      for (int m = w.startMin; m < w.endMin && m <= kDayMinutes; m += w.periodMin) starts.push_back({m, g, &w});
    }
  OrderByMinute(starts);
  const std::size_t room = kMaxSchedRow - 1;
  if (starts.size() > room)
    ctx.Part<PollFlags>().Log(2, QStringLiteral("расписание опроса: %1 запусков не помещаются (строк не более %2)")
                                     .arg(starts.size() - room)
                                     .arg(room));
  // The grid whole in one piece: the head, a row per start, then one empty row.
  const int rows = int(std::min(starts.size(), room));
  const QString pending = SchedPending();
  const QString midnight = QStringLiteral("24") + ctx.shell.TimeSep + QStringLiteral("00");
  const int cols = grid.ColCount();
  QList<QString> cells(qsizetype(rows + 2) * cols);
  QString* cell = cells.data();
  for (int c = 0; c < cols; ++c) cell[c] = grid.Cell(c, 0);
  for (int k = 0; k < rows; ++k) {
    cell += cols;
    const Start& s = starts[k];
    const PollWindow& w = *s.window;
    const bool once = w.periodMin == 0;
    const QString* const row[] = {
        &RowNumberText(k + 1),
        &std::as_const(names)[s.group],
        once ? &w.start : &MinuteText(ctx, s.minute),
        once ? (w.endMin == kDayMinutes ? &midnight : &w.end) : &MinuteText(ctx, s.minute + w.periodMin),
        &pending,
        &pending};
    for (int c = 0; c < cols && c <= kColState; ++c) cell[c] = *row[c];
  }
  grid.SetAllTexts(std::move(cells));
  sched.SchedRowCount = quint16(1 + rows);
  if (sched.SchedRowCount <= 1) return;
  if (groupChanged) {
    MarkJoinRecsCor(ctx);
    FillJoinNumStrGr(ctx);
  }
  RestoreSchedFromJournal(ctx);
  FindDueSchedRow(ctx);
}

int FindDueSchedRow(shell::AppContext& ctx) {
  shell::GridModel& grid = Grid(ctx);
  const int now = NowMinutes(ctx);
  const QString pending = SchedPending(), missed = SchedMissed();
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Cell(kColState, r) != pending) continue;
    const int start = shell::HHMMToMin(grid.Cell(kColStart, r));
    const int end = EndMinutes(grid.Cell(kColEnd, r));
    if (end < now) grid.SetCell(kColState, r, missed);
    if (start <= now && now < end) return r;
  }
  return 0;
}

void ScheduleTick(shell::AppContext& ctx) {
  auto& rec = ctx.Part<ChargRecord>();
  rec.SetText(ChargRecord::LabeledEdit_SostGr, {});
  if (ctx.Part<PollFlags>().PollMode != 3) return;
  rec.SetText(ChargRecord::LabeledEdit_curGroup, {});
  auto& sched = ctx.Part<Schedule>();
  if (sched.SchedState == 0) {
    rec.SetText(ChargRecord::LabeledEdit_SostGr, shell::JoinPollTexts.Text(1));
    const int row = FindDueSchedRow(ctx);
    if (row == 0) return;
    sched.SchedRow = quint16(row);
    Grid(ctx).SetRow(row);
    sched.SchedState = 1;
    Grid(ctx).SetCell(kColState, row, SchedPolling());
    ctx.Defer([&ctx] { StartSchedGroup(ctx); }, kStartCiklMs);
    return;
  }
  rec.SetText(ChargRecord::LabeledEdit_SostGr, shell::JoinPollTexts.Text(2));
  rec.SetText(ChargRecord::LabeledEdit_curGroup, Grid(ctx).Cell(kColGroup, sched.SchedRow));
}

void StartSchedGroup(shell::AppContext& ctx) {
  auto& sched = ctx.Part<Schedule>();
  auto& poll = ctx.Part<PollFlags>();
  if (poll.PollMode != 3 || sched.SchedState != 1) return;
  shell::GridModel& grid = Grid(ctx);
  const int row = sched.SchedRow;
  bool ready = SelectGroupByName(ctx, grid.Cell(kColGroup, row));
  if (ready) {
    SelectGroupIndex(ctx);
    LoadGroupDevices(ctx);
    LoadGroupTasks(ctx, false);
    ready = GroupHasTasks(ctx);
  }
  if (!ready) {
    grid.SetCell(kColState, row, SchedError());
    sched.SchedState = 0;
    return;
  }
  sched.GroupErrFlag = 0;
  LogPollEvent(ctx, 1);
  poll.PollDevIdx = 0;
  auto& hooks = ctx.Part<PollHooks>();
  shell::Call(hooks.ResetPollStep);
  shell::Call(ctx.Part<shell::Hooks>().SetPollControls, false);
  shell::Call(hooks.StartStepTimer);
}

void CloseSchedRow(shell::AppContext& ctx) {
  auto& sched = ctx.Part<Schedule>();
  if (sched.SchedState != 1) return;
  shell::GridModel& grid = Grid(ctx);
  grid.SetCell(kColDone, sched.SchedRow, shell::NowHHMMSS(ctx));
  grid.SetCell(kColState, sched.SchedRow, sched.GroupErrFlag ? SchedError() : SchedNormal());
  sched.SchedState = 0;
}

void FirstPendingSchedRow(shell::AppContext& ctx) {
  shell::GridModel& grid = Grid(ctx);
  const QString pending = SchedPending();
  for (int r = 1; r < grid.RowCount(); ++r)
    if (grid.Cell(kColState, r) == pending) return grid.SetRow(r);
  grid.SetRow(1);
}

bool AnyPendingSchedRow(shell::AppContext& ctx) {
  shell::GridModel& grid = Grid(ctx);
  const QString pending = SchedPending(), polling = SchedPolling();
  for (int r = 1; r < grid.RowCount(); ++r) {
    const QString state = grid.Cell(kColState, r);
    if (state == pending || state == polling) return true;
  }
  return false;
}

bool SelectGroupByName(shell::AppContext& ctx, const QString& name) {
  auto& rec = ctx.Part<ChargRecord>();
  for (int i = 0; i < rec.CheckListBox_ChGroup.Count(); ++i) {
    if (GrNameOfItem(ctx, i) != name) continue;
    rec.CheckListBox_ChGroup.SetItemIndex(i);
    rec.CheckListBox_ChCor.SetAllChecked(false);
    SelectGroupIndex(ctx);
    LoadGroupDevices(ctx);
    return true;
  }
  return false;
}

void ScheduleDayChange(shell::AppContext& ctx) {
  const auto& sched = ctx.Part<Schedule>();
  if (sched.SchedState == 0 && sched.ScheduleDate != shell::TodayText(ctx)) BuildPollSchedule(ctx, false);
}

}  // namespace polling
