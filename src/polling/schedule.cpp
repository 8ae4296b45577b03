#include "schedule.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <list>
#include <memory>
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

// HHMMToMin of a time text, its two fields read in place when they are plain digits, as every
// time the schedule writes is.
int TextMinutes(const QString& text) {
  if (text.size() >= 5) {
    const char16_t* const c = reinterpret_cast<const char16_t*>(text.constData());
    const auto digit = [](char16_t d) { return d >= u'0' && d <= u'9'; };
    if (digit(c[0]) && digit(c[1]) && digit(c[3]) && digit(c[4]))
      return (c[0] - u'0') * 600 + (c[1] - u'0') * 60 + (c[3] - u'0') * 10 + (c[4] - u'0');
  }
  return shell::HHMMToMin(text);
}

int EndMinutes(const QString& end) {
  const int m = TextMinutes(end);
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

// A start's row in a grid of other than six columns: number, group, times and the two state
// columns pending in the cells it has room for, any past them empty.
void PutSchedRowOfWidth(QString* const out, int cols, const QString& number, const QString& name,
                        const QString& start, const QString& end, const QString& pending) {
  const QString* const texts[] = {&number, &name, &start, &end, &pending, &pending};
  for (int c = 0; c < cols; ++c) out[c] = c <= kColState ? *texts[c] : QString();
}

// The poll starts of one window, in time order: count starts from minute first, step minutes
// apart (one at its start for no period, else every period from its start up to its end; none
// past midnight, 1440). Their row texts are the minute texts of a start and of the start a
// period later (up to 1440), or for a window without a period its own start and end (an end
// of 00:00 being the midnight text).
struct StartRun {
  int group;  // the group's place in the schedule's lists
  int first, step, count;
  const QString* start;  // a window without a period (step 0): its texts
  const QString* end;
  int Last() const { return first + (count - 1) * step; }
};

// How many of the first n starts of a run with a period have their next start by midnight, so
// that their end text is the minute text of that next start (the others end at 1440).
int FullStarts(const StartRun& run, int n) {
  const int room = kDayMinutes - run.first - run.step;
  return room < 0 ? 0 : std::min(n, room / run.step + 1);
}

// The texts of a start's row (group, start, end) placed before the grid is written.
struct RowTexts {
  const QString *name, *start, *end;
};

// What the rows of a schedule are made of: the runs and the group names they index, the minute
// texts, and the rows placed by time when the runs are not in time order (else null).
struct SchedPlan {
  const std::vector<StartRun>& runs;
  const QString* names;
  const QString* minutes;
  const RowTexts* placed;
  int rows;
};

// One row of a start from `out`, in a grid of the schedule's six columns (Six) or of `cols`.
template <bool Six>
void PutSchedRow(QString* const out, int cols, const QString& number, const QString& group, const QString& start,
                 const QString& end, const QString& pending) {
  if constexpr (Six) {
    out[kColNum] = number;
    out[kColGroup] = group;
    out[kColStart] = start;
    out[kColEnd] = end;
    out[kColDone] = pending;
    out[kColState] = pending;
  } else {
    PutSchedRowOfWidth(out, cols, number, group, start, end, pending);
  }
}

// Writes the plan's rows from `out` on, `number` the text of the first; answers the row after
// the last. Runs in time order are written as they come, others from their placed rows.
template <bool Six>
QString* WriteSchedRows(QString* out, int cols, const QString* number, const QString& pending, const SchedPlan& plan) {
  const auto put = [&](const QString& group, const QString& start, const QString& end) {
    PutSchedRow<Six>(out, cols, *number, group, start, end, pending);
    out += cols;
    ++number;
  };
  if (plan.placed) {
    for (const RowTexts *t = plan.placed, *const end = t + plan.rows; t != end; ++t) put(*t->name, *t->start, *t->end);
    return out;
  }
  int row = 0;  // of the next start
  for (const StartRun& run : plan.runs) {
    const QString& group = plan.names[run.group];
    const int n = std::min(run.count, plan.rows - row);  // its starts that fit
    row += n;
    if (n == 0) continue;
    if (run.step == 0) {
      put(group, *run.start, *run.end);
      continue;
    }
    const int full = FullStarts(run, n);
    const QString* start = plan.minutes + run.first;
    for (int k = 0; k < full; ++k, start += run.step) put(group, *start, start[run.step]);
    for (int k = full; k < n; ++k, start += run.step) put(group, *start, plan.minutes[kDayMinutes]);
  }
  return out;
}

// Appends the runs of a group's windows that have a start, in window order.
void AddStartRuns(std::vector<StartRun>& runs, int group, const QList<PollWindow>& windows, const QString& midnight) {
  for (const PollWindow& w : windows) {
    if (w.periodMin == 0) {
      if (w.startMin <= kDayMinutes)
        runs.push_back({group, w.startMin, 0, 1, &w.start, w.endMin == kDayMinutes ? &midnight : &w.end});
      continue;
    }
    const int end = std::min(w.endMin, kDayMinutes + 1);
    if (w.startMin < end)
      runs.push_back(
          {group, w.startMin, w.periodMin, (end - w.startMin + w.periodMin - 1) / w.periodMin, nullptr, nullptr});
  }
}

// The texts of a schedule, made once for the program: the day's grid is built whole again on
// every change of a group, and a time or row number reads the same each time. Their
// characters stay in blocks that never move, so that the grid's thousands of copies share
// them without a count.
QString LastingText(QStringView text) {
  constexpr qsizetype kBlock = 4096;
  static std::vector<std::unique_ptr<char16_t[]>> blocks;
  static qsizetype used = kBlock;  // of the last block
  if (text.isEmpty() || text.size() > kBlock) return text.toString();
  if (used + text.size() > kBlock) {
    blocks.push_back(std::make_unique<char16_t[]>(std::size_t(kBlock)));
    used = 0;
  }
  char16_t* const at = blocks.back().get() + used;
  std::copy(text.utf16(), text.utf16() + text.size(), at);
  used += text.size();
  return QString::fromRawData(reinterpret_cast<const QChar*>(at), text.size());
}

// The row numbers' texts, from 0 to at least last.
const QString* RowNumberTexts(int last) {
  static std::vector<QString> texts;
  for (int row = int(texts.size()); row <= last; ++row) texts.push_back(LastingText(QString::number(row)));
  return texts.data();
}

// The texts of the minutes 0 to 1440 (which reads 00:00) in the program's time separator, a
// table per separator met.
const QString* MinuteTexts(const shell::AppContext& ctx) {
  static std::vector<std::pair<QChar, std::vector<QString>>> tables;
  const QChar separator = ctx.shell.TimeSep;
  auto table = std::find_if(tables.begin(), tables.end(), [separator](const auto& t) { return t.first == separator; });
  if (table == tables.end()) {
    std::vector<QString> texts;
    for (int minute = 0; minute <= kDayMinutes; ++minute) texts.push_back(LastingText(MinToSchedText(ctx, minute)));
    tables.emplace_back(separator, std::move(texts));
    table = tables.end() - 1;
  }
  return table->second.data();
}

}  // namespace

QString SchedPending() { return shell::JoinStateTexts.Text(0); }
QString SchedPolling() { return shell::JoinStateTexts.Text(1); }
QString SchedNormal() { return shell::JoinStateTexts.Text(2); }
QString SchedError() { return shell::JoinStateTexts.Text(3); }
QString SchedMissed() { return shell::JoinStateTexts.Text(4); }

QList<PollWindow> ParseGroupWindows(const QString& windows) {
  QList<PollWindow> out;
  out.reserve(windows.size() / 18 + 1);
  for (qsizetype pos = 1;; pos += 18) {
    const QString start = windows.mid(pos, 5), end = windows.mid(pos + 6, 5), period = windows.mid(pos + 12, 5);
    if (start.isEmpty() || end.isEmpty() || period.isEmpty()) break;
    out.append({start, end, TextMinutes(start), EndMinutes(end), TextMinutes(period)});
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

  // The rows of a walk through the day minute by minute, a minute's rows in group and window
  // order: each start goes to the row after the starts of earlier minutes and those of its
  // minute met before it. Items with the windows text of the item before share its parse.
  QStringList names;
  std::list<QList<PollWindow>> windows;  // their texts stay where the runs point
  std::vector<StartRun> runs;
  const QString midnight = QStringLiteral("24") + ctx.shell.TimeSep + QStringLiteral("00");
  QString previousText;
  std::size_t previousRuns = 0;  // where the runs of the last parsed item begin
  for (int i = 0; i < rec.CheckListBox_ChGroup.Count(); ++i) {
    const QString text = GrWindowsOfItem(ctx, i);
    if (text.size() < 8) continue;
    const int group = int(names.size());
    names.append(GrNameOfItem(ctx, i));
    if (text == previousText) {
      const std::size_t from = previousRuns, to = runs.size();
      for (std::size_t r = from; r < to; ++r) {
        StartRun run = runs[r];
        run.group = group;
        runs.push_back(run);
      }
      previousRuns = to;
      continue;
    }
    previousText = text;
    previousRuns = runs.size();
    AddStartRuns(runs, group, windows.emplace_back(ParseGroupWindows(text)), midnight);
  }
  const QString* const minutes = MinuteTexts(ctx);
  // Starts already in time order take their rows as they come; others are counted per minute
  // and summed over the minutes they span into the row of each minute's first start.
  std::size_t starts = 0;
  int first = kDayMinutes, last = 0, previous = 0;
  bool ordered = true;
  for (const StartRun& run : runs) {
    starts += std::size_t(run.count);
    ordered = ordered && run.first >= previous;
    previous = run.Last();
    first = std::min(first, run.first);
    last = std::max(last, previous);
  }
  const std::size_t room = kMaxSchedRow - 1;
  if (starts > room)
    ctx.Part<PollFlags>().Log(2, QStringLiteral("расписание опроса: %1 запусков не помещаются (строк не более %2)")
                                     .arg(starts - room)
                                     .arg(room));
  const int rows = int(std::min(starts, room));
  // The grid whole in place: the head as it is, a row per start (the two state columns
  // pending, columns past them empty), then one empty row. Starts in time order are written as
  // they come; others are first placed by row in a table of their texts, so that the cells are
  // still written row after row rather than spread over the whole grid once per run.
  const QString* const name = names.constData();
  const QString pending = SchedPending();
  const int cols = grid.ColCount();
  const QString* const numbers = RowNumberTexts(rows);
  std::unique_ptr<RowTexts[]> placed;
  if (!ordered) {
    std::array<int, kDayMinutes + 2> counts;  // counts[m + 1]: the starts at minute m
    int* const before = counts.data();        // then before[m]: the starts before minute m
    std::memset(before + first, 0, sizeof(int) * std::size_t(last - first + 2));
    for (const StartRun& run : runs)
      for (int k = 0, m = run.first; k < run.count; ++k, m += run.step) ++before[m + 1];
    for (int m = first + 1; m <= last; ++m) before[m] += before[m - 1];
    // Every row is written before it is read.
    placed = std::make_unique_for_overwrite<RowTexts[]>(std::size_t(rows));
    RowTexts* const at = placed.get();
    for (const StartRun& run : runs) {
      const QString* const group = name + run.group;
      if (run.step == 0) {
        const int row = before[run.first]++;
        if (row < rows) at[row] = {group, run.start, run.end};
        continue;
      }
      const int full = FullStarts(run, run.count);
      const QString* start = minutes + run.first;
      int* count = before + run.first;
      for (int k = 0; k < full; ++k, start += run.step, count += run.step) {
        const int row = (*count)++;
        if (row < rows) at[row] = {group, start, start + run.step};
      }
      for (int k = full; k < run.count; ++k, start += run.step, count += run.step) {
        const int row = (*count)++;
        if (row < rows) at[row] = {group, start, minutes + kDayMinutes};
      }
    }
  }
  const SchedPlan plan{runs, name, minutes, placed.get(), rows};
  grid.SetAllTexts(rows + 2, [&](QString* const cell) {
    QString* const out = cols == kColState + 1 ? WriteSchedRows<true>(cell + cols, cols, numbers + 1, pending, plan)
                                               : WriteSchedRows<false>(cell + cols, cols, numbers + 1, pending, plan);
    for (int c = 0; c < cols; ++c) out[c].clear();
  });
  sched.SchedRowCount = quint16(1 + rows);
  if (sched.SchedRowCount <= 1) return;
  LinkSchedToJournal(ctx, groupChanged);
  FindDueSchedRow(ctx);
}

int FindDueSchedRow(shell::AppContext& ctx) {
  shell::GridModel& grid = Grid(ctx);
  const int now = NowMinutes(ctx);
  const QString pending = SchedPending(), missed = SchedMissed();
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Cell(kColState, r) != pending) continue;
    const int end = EndMinutes(grid.Cell(kColEnd, r));
    if (end < now) {
      grid.SetCell(kColState, r, missed);
      continue;
    }
    if (now < end && TextMinutes(grid.Cell(kColStart, r)) <= now) return r;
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
  if (ready) ready = GroupHasTasks(ctx);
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
    const QString file = ReadGroupFile(ctx);
    LoadGroupDevices(ctx, file);
    LoadGroupTasks(ctx, file, false);
    return true;
  }
  return false;
}

void ScheduleDayChange(shell::AppContext& ctx) {
  const auto& sched = ctx.Part<Schedule>();
  if (sched.SchedState == 0 && sched.ScheduleDate != shell::TodayText(ctx)) BuildPollSchedule(ctx, false);
}

}  // namespace polling
