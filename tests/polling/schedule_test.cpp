/*
 * Builds the day's poll schedule from the windows texts of the group list and compares the grid it
 * leaves, then lets schedule ticks start, hold back and close its rows. The clock is set by SetNow
 * and the groups are in the list before BuildPollSchedule runs, because the build reads both.
 * Ticks, closing and the day change then work on the same grid and on the Schedule part, where
 * SchedState tells whether a group is being polled. The polling itself is replaced by hooks that
 * only record their calls.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "polling/group_index.h"
#include "polling/poll_hooks.h"
#include "polling/schedule.h"
#include "polling_fixture.h"
#include "shell/hooks.h"

namespace {

using namespace polling;

// The three cells of a grid row that identify a poll start. They are compared as text, so an end
// of "24:00" and one of "00:00" count as different.
struct Row {
  QString group, start, end;
  bool operator==(const Row&) const = default;
};
// GoogleTest finds this by argument lookup and prints a failed row comparison as readable text
// instead of raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << (r.group + " " + r.start + "-" + r.end).toStdString(); }

// Holds the shortcuts for putting groups into the list or the files and for reading the schedule's
// rows back. AddGroup alone is enough to build rows; a row that is to be polled also needs
// WriteGroup and LoadGrList.
class ScheduleTest : public pollingtest::PollingTest {
 protected:
  // A group item of the console's list: the name to 20, then its windows text.
  void AddGroup(const QString& name, const QString& windows) {
    // leftJustified pads but does not cut, so a name longer than 20 characters would push the
    // windows text out of its column.
    charg().CheckListBox_ChGroup.Add(name.leftJustified(20) + windows);
  }
  // A group in the files, so that a scheduled start finds its devices and tasks.
  void WriteGroup(const QString& name, const QString& file, const QString& window, const QString& tasks) {
    // The index collects the groups over all calls and is written whole each time, so a second
    // WriteGroup keeps the first group in it.
    index << "0/" + file + "/" + name;
    WriteLines("Group\\name_G.000", index);
    WriteLines("Group\\" + file, {"0*" + name, "1*" + window, "2*" + tasks});
  }
  shell::GridModel& grid() { return charg().TimeList(); }
  Schedule& sched() { return ctx().Part<Schedule>(); }
  QList<Row> Rows() {
    QList<Row> rows;
    // Row 0 is the head and SchedRowCount counts it, so two poll starts give a count of 3 and the
    // loop reads rows 1 and 2.
    for (int r = 1; r < sched().SchedRowCount; ++r)
      rows << Row{grid().Cell(kColGroup, r), grid().Cell(kColStart, r), grid().Cell(kColEnd, r)};
    return rows;
  }
  QString State(int row) { return grid().Cell(kColState, row); }

  QStringList index;
};

TEST_F(ScheduleTest, WindowsGiveTheirRows) {
  // A window is start, end and period. With a period, a row begins at each step before the end,
  // and the last may run past it: 10:00-10:50 by 00:20 starts at 10:00, 10:20 and 10:40, the last
  // ending at 11:00. A start that falls on the end gives no row, so 08:00-09:30 by 00:45 has two.
  // A zero period gives one row for the whole window, and an end of 00:00 means the end of the
  // day.
  struct {
    const char* windows;
    QList<Row> rows;
  } cases[] = {
      {"/22:00-00:00-01:00/", {{"G", "22:00", "23:00"}, {"G", "23:00", "00:00"}}},
      {"/08:00-09:30-00:45/", {{"G", "08:00", "08:45"}, {"G", "08:45", "09:30"}}},
      {"/07:00-07:30-00:00/", {{"G", "07:00", "07:30"}}},
      {"/00:00-00:00-00:00/", {{"G", "00:00", "24:00"}}},
      {"/10:00-10:50-00:20/", {{"G", "10:00", "10:20"}, {"G", "10:20", "10:40"}, {"G", "10:40", "11:00"}}},
      {"/", {}},
  };
  // At midnight none of these rows has passed, so each state is expected to be pending.
  SetNow(QTime(0, 0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windows);
    // Only the group list is emptied between the cases. The grid keeps the rows of the case
    // before, which is what makes the check for leftover rows meaningful.
    charg().CheckListBox_ChGroup.Clear();
    AddGroup(QStringLiteral("G"), QString::fromLatin1(c.windows));
    BuildPollSchedule(ctx(), false);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(grid().RowCount(), c.rows.size() + 2) << "the head, the rows and one empty row";
    EXPECT_EQ(grid().RowTexts(int(c.rows.size()) + 1), QStringList(grid().ColCount(), QString()))
        << "nothing of a longer schedule before stays";
    for (int r = 1; r <= c.rows.size(); ++r) {
      EXPECT_EQ(grid().Cell(kColNum, r), QString::number(r));
      EXPECT_EQ(grid().Cell(kColDone, r), QStringLiteral("--"));
      EXPECT_EQ(State(r), QStringLiteral("--"));
    }
  }
  EXPECT_EQ(charg().Caption(ChargRecord::Label_curDate), QStringLiteral("Расписание опроса на 05.03.2024"));
  // The build does not write row 0, so the column titles need this call of their own.
  SetTimeListHeader(ctx());
  EXPECT_EQ(grid().RowTexts(0), (QStringList{"№", "Группа", "Начало", "Конец", "Опрос", "Итог"}));
}

TEST_F(ScheduleTest, ARebuildOverAWiderGridKeepsItsHeadAndNothingElseOfBefore) {
  grid().SetColCount(8);
  grid().SetRowCount(6);
  // Each cell carries its row number, so a head that was overwritten or moved would no longer read
  // "x0", and an old data row would show up as "x1" to "x5".
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 8; ++c) grid().SetCell(c, r, QStringLiteral("x%1").arg(r));
  AddGroup(QStringLiteral("G"), QStringLiteral("/08:00-09:00-00:30/"));
  SetNow(QTime(0, 0));
  BuildPollSchedule(ctx(), false);
  EXPECT_EQ(grid().RowCount(), 4);
  EXPECT_EQ(grid().RowTexts(0), QStringList(8, QStringLiteral("x0")));
  // The schedule fills six columns; the two further ones must be emptied as well, or the "x1" put
  // there before would stay.
  EXPECT_EQ(grid().RowTexts(1), (QStringList{"1", "G", "08:00", "08:30", "--", "--", "", ""}));
  EXPECT_EQ(grid().RowTexts(2), (QStringList{"2", "G", "08:30", "09:00", "--", "--", "", ""}));
  EXPECT_EQ(grid().RowTexts(3), QStringList(8, QString()));
}

TEST_F(ScheduleTest, RowsGoByTimeThenByGroupOrder) {
  AddGroup(QStringLiteral("Первая"), QStringLiteral("/10:00-11:00-00:00/"));
  AddGroup(QStringLiteral("Вторая"), QStringLiteral("/09:00-12:00-01:00/"));
  AddGroup(QStringLiteral("Третья"), QStringLiteral("/10:00-10:30-00:00/"));
  SetNow(QTime(0, 0));
  BuildPollSchedule(ctx(), false);
  // The start minute decides first and the place in the list second; the end plays no part. At
  // 10:00 the groups therefore follow as first, second and third in the list, although the third
  // ends earliest.
  EXPECT_EQ(Rows(), (QList<Row>{{"Вторая", "09:00", "10:00"},
                                {"Первая", "10:00", "11:00"},
                                {"Вторая", "10:00", "11:00"},
                                {"Третья", "10:00", "10:30"},
                                {"Вторая", "11:00", "12:00"}}));
}

// The starts come out of the windows as 08:00, 08:30, 09:00, 09:00, 09:00 and 09:20, so they are
// in order before any sorting. The three at 09:00 must still keep the order A, B, C.
TEST_F(ScheduleTest, StartsAlreadyInTimeOrderKeepTheirGroupOrderAtOneMinute) {
  AddGroup(QStringLiteral("A"), QStringLiteral("/08:00-09:00-00:30/09:00-09:10-00:00/"));
  AddGroup(QStringLiteral("B"), QStringLiteral("/09:00-10:00-00:00/"));
  AddGroup(QStringLiteral("C"), QStringLiteral("/09:00-09:40-00:20/"));
  SetNow(QTime(0, 0));
  BuildPollSchedule(ctx(), false);
  EXPECT_EQ(Rows(), (QList<Row>{{"A", "08:00", "08:30"},
                                {"A", "08:30", "09:00"},
                                {"A", "09:00", "09:10"},
                                {"B", "09:00", "10:00"},
                                {"C", "09:00", "09:20"},
                                {"C", "09:20", "09:40"}}));
  // The head, six rows and the empty row at the end.
  EXPECT_EQ(grid().RowCount(), 8);
}

TEST_F(ScheduleTest, WindowsOfSeveralGroupsMeetAtTheSameMinutes) {
  // Rows at one minute keep group order, then window order within a group; starts past
  // midnight give no row, a start at 24:00 gives one, a period past midnight ends at "00:00".
  AddGroup(QStringLiteral("A"), QStringLiteral("/23:30-00:00-00:20/23:30-23:45-00:00/25:00-00:00-00:10/"));
  AddGroup(QStringLiteral("B"), QStringLiteral("/23:10-23:59-00:40/24:00-00:00-00:00/"));
  AddGroup(QStringLiteral("C"), QStringLiteral("/"));
  // With a period, a window whose start lies after its end has no step before the end, so
  // 23:50-23:40 gives no row. With a zero period such a window does give one, as the rebuild test
  // below relies on.
  AddGroup(QStringLiteral("D"), QStringLiteral("/23:30-23:31-00:01/23:50-23:40-00:05/"));
  SetNow(QTime(0, 0));
  BuildPollSchedule(ctx(), false);
  // B steps from 23:10 by 40 minutes to 23:50, and its second row would last until 24:30, so its
  // end is written as "00:00". The same happens to A's second step, 23:50 plus 20 minutes.
  EXPECT_EQ(Rows(), (QList<Row>{{"B", "23:10", "23:50"},
                                {"A", "23:30", "23:50"},
                                {"A", "23:30", "23:45"},
                                {"D", "23:30", "23:31"},
                                {"A", "23:50", "00:00"},
                                {"B", "23:50", "00:00"},
                                {"B", "24:00", "24:00"}}));
  EXPECT_EQ(grid().RowCount(), 9);
}

TEST_F(ScheduleTest, TimeSeparatorOfTheProgramInTheRows) {
  ctx().shell.TimeSep = u'.';
  AddGroup(QStringLiteral("G"), QStringLiteral("/22.00-00.00-01.00/07.00-00.00-00.00/"));
  SetNow(QTime(0, 0));
  BuildPollSchedule(ctx(), false);
  EXPECT_EQ(Rows(), (QList<Row>{{"G", "07.00", "24.00"}, {"G", "22.00", "23.00"}, {"G", "23.00", "00.00"}}));
  EXPECT_EQ(MinToSchedText(ctx(), 61), QStringLiteral("01.01"));
  // 1440 minutes are written as "00.00", so the "24.00" that ends a full-day row does not come
  // from this function.
  EXPECT_EQ(MinToSchedText(ctx(), 1440), QStringLiteral("00.00"));
  ctx().shell.TimeSep = u':';
  BuildPollSchedule(ctx(), false);
  // The windows text still has dots and is read correctly with the colon set. A row with a zero
  // period keeps the start as it stands in the text, "07.00", while its end and the stepped rows
  // are written anew with the colon.
  EXPECT_EQ(Rows(), (QList<Row>{{"G", "07.00", "24:00"}, {"G", "22:00", "23:00"}, {"G", "23:00", "00:00"}}))
      << "a schedule built again takes the separator of the moment where it writes the times itself";
}

TEST_F(ScheduleTest, ARebuildMarksThePassedRowsUpToTheFirstDueOne) {
  // The states a rebuild leaves, and that the grid's own scan (FindDueSchedRow) leaves the same
  // rows in when they are all pending again: rows whose end has passed missed, up to the first
  // row open now; rows after it stay pending whatever their end.
  const QString p = QStringLiteral("--"), m = QStringLiteral("пропущ.");
  // A row whose end is the current minute is neither missed nor open: at 12:00 the rows
  // 11:00-12:00 and 12:00-12:00 stay pending and row 3, 12:00-12:10, is the due one. Only the end
  // decides a miss, so 13:00-11:00 is missed at noon although its start is still ahead. In the
  // fourth case row 1 is open, so the scan stops there and 11:30-11:40 stays pending.
  struct {
    QTime now;
    QStringList groups;  // windows texts, one group each
    QStringList states;  // empty: only the scan's equality is checked
    int due;             // the scan's answer once every row is pending again
  } cases[] = {
      {QTime(12, 10), {"/10:00-13:00-01:00/"}, {m, m, p}, 3},
      {QTime(12, 0), {"/11:00-12:00-00:00/12:00-12:00-00:00/12:00-12:30-00:10/"}, {p, p, p, p, p}, 3},
      {QTime(12, 0), {"/12:30-13:00-00:00/13:00-11:00-00:00/14:00-10:00-00:00/"}, {p, m, m}, 0},
      {QTime(12, 0), {"/11:00-13:00-00:00/11:30-11:40-00:00/"}, {p, p}, 1},
      {QTime(0, 0), {"/23:54-25:00-00:03/24:00-10:00-00:00/"}, {p, p, p, p}, 3},
      {QTime(23, 59), {"/23:54-25:00-00:03/24:00-10:00-00:00/"}, {}, 0},
      {QTime(12, 0), {"/1a:00-1b:00-00:00/+1:00-+2:00-00:00/11:5 -12:30-00:00/"}, {}, 0},
      {QTime(9, 7), {"/09:00-10:00-00:05/08:00-09:30-00:00/", "/09:00-10:00-00:05/08:00-09:30-00:00/"}, {}, 0},
      {QTime(12, 0), {"/00:00-00:00-00:07/", "/11:59-12:01-00:01/"}, {}, 0},
      {QTime(23, 0), {"/00:00-11:00-01:00/"}, {m, m, m, m, m, m, m, m, m, m, m}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.groups.join(u' ').toStdString() + " at " + c.now.toString().toStdString());
    charg().CheckListBox_ChGroup.Clear();
    for (const QString& windows : c.groups) AddGroup(QStringLiteral("G"), windows);
    SetNow(c.now);
    BuildPollSchedule(ctx(), false);
    const int rows = sched().SchedRowCount - 1;
    // Without rows both state lists would be empty and equal, and the comparison below would prove
    // nothing.
    ASSERT_GT(rows, 0);
    QStringList built;
    for (int r = 1; r <= rows; ++r) built << State(r);
    if (!c.states.isEmpty()) EXPECT_EQ(built, c.states);
    // Puts the rows back to pending so that the scan has to mark them itself; otherwise it would
    // only find the marks of the build.
    for (int r = 1; r <= rows; ++r) grid().SetCell(kColState, r, p);
    // The search also writes the missed marks into the grid, so the states are read again after
    // it.
    const int due = FindDueSchedRow(ctx());
    QStringList scanned;
    for (int r = 1; r <= rows; ++r) scanned << State(r);
    EXPECT_EQ(built, scanned);
    if (!c.states.isEmpty()) EXPECT_EQ(due, c.due);
  }
}

TEST_F(ScheduleTest, StartsBeyondTheLastRowNumberAreLeftOutWithALogLine) {
  // 46 groups polled every minute start 66240 times, more than the 65534 rows a row number
  // reaches: the head and the rows that fit stay as they are, the log names what is left out.
  for (int g = 0; g < 46; ++g) AddGroup(QStringLiteral("G%1").arg(g), QStringLiteral("/00:00-00:00-00:01/"));
  SetTimeListHeader(ctx());
  const QStringList head = grid().RowTexts(0);
  SetNow(QTime(0, 0));
  BuildPollSchedule(ctx(), false);
  // 65534 rows and the head; the grid has one more for the empty row at the end.
  EXPECT_EQ(sched().SchedRowCount, 65535);
  EXPECT_EQ(grid().RowCount(), 65536);
  EXPECT_EQ(grid().RowTexts(0), head);
  EXPECT_EQ(grid().RowTexts(1), (QStringList{"1", "G0", "00:00", "00:01", "--", "--"}));
  // 1424 full minutes take 65504 rows, so row 65534 is the 30th of minute 1424, which is 23:44 and
  // group G29.
  EXPECT_EQ(grid().RowTexts(65534), (QStringList{"65534", "G29", "23:44", "23:45", "--", "--"}));
  const auto& log = charg().RichEdit_WinCh.Lines();
  ASSERT_FALSE(log.isEmpty());
  EXPECT_TRUE(log.last().text.contains(QStringLiteral("расписание опроса: 706 запусков не помещаются (строк не более 65534)")))
      << log.last().text.toStdString();
}

// Adds what a scheduled start needs: hooks that write their calls to a list in order, and the poll
// mode in which ticks start groups. A test can so tell a start from a tick that did nothing.
class ScheduledPoll : public ScheduleTest {
 protected:
  void SetUp() override {
    auto& hooks = ctx().Part<PollHooks>();
    hooks.ResetPollStep = [this] { calls << "reset"; };
    hooks.StartStepTimer = [this] { calls << "step timer"; };
    hooks.StopPollTimers = [this] { calls << "stop timers"; };
    ctx().Part<shell::Hooks>().SetPollControls = [this](bool on) { calls << (on ? "controls idle" : "controls running"); };
    // In mode 3 the tick works through the schedule; the last test sets mode 2 to show that no row
    // is started there.
    poll().PollMode = 3;
  }
  // Ticks of Timer_Cikl with the start timer's deferred call let run.
  void Tick() {
    ScheduleTick(ctx());
    // Runs the event loop so that the deferred start happens before the checks. A plain
    // ScheduleTick call leaves that part out.
    QTest::qWait(150);
  }
  QStringList calls;
};

TEST_F(ScheduledPoll, AStartAt1210MarksThePassedRowAndPollsTheOpenOne) {
  WriteGroup(QStringLiteral("Утро"), "g1", "08:00-09:00-00:00", "0010");
  WriteGroup(QStringLiteral("День"), "g2", "12:00-13:00-00:00", "0100");
  LoadGrList(ctx());
  SetNow(QTime(12, 10));
  BuildPollSchedule(ctx(), false);
  EXPECT_EQ(State(1), QStringLiteral("пропущ."));
  EXPECT_EQ(State(2), QStringLiteral("--"));
  EXPECT_TRUE(AnyPendingSchedRow(ctx()));

  Tick();
  EXPECT_EQ(State(2), QStringLiteral("опрос"));
  EXPECT_EQ(sched().SchedState, 1);
  EXPECT_EQ(sched().SchedRow, 2);
  EXPECT_EQ(grid().Row(), 2);
  // The list counts from 0 and the grid from 1 because of its head, so the second group is item 1
  // and row 2.
  EXPECT_EQ(charg().CheckListBox_ChGroup.ItemIndex(), 1);
  EXPECT_EQ(poll().GroupTaskFlags, QStringLiteral("0100"));
  EXPECT_EQ(calls, (QStringList{"reset", "controls running", "step timer"}));
  ASSERT_FALSE(charg().RichEdit_StepQuest.Lines().isEmpty());
  EXPECT_EQ(charg().RichEdit_StepQuest.Lines().last().text, QStringLiteral("12:10:00 *СТАРТ* группы   - \"День\""));

  // The group is already being polled, so this tick starts nothing and only shows the state and
  // the group's name.
  ScheduleTick(ctx());
  EXPECT_EQ(charg().Text(ChargRecord::LabeledEdit_SostGr), QStringLiteral("опрос"));
  EXPECT_EQ(charg().Text(ChargRecord::LabeledEdit_curGroup), QStringLiteral("День"));

  SetNow(QTime(12, 20, 30));
  // Closing writes the current time into the done column and takes the result from GroupErrFlag,
  // which is clear here, so the row ends as normal.
  CloseSchedRow(ctx());
  EXPECT_EQ(grid().Cell(kColDone, 2), QStringLiteral("12:20:30"));
  EXPECT_EQ(State(2), QStringLiteral("норма"));
  EXPECT_FALSE(AnyPendingSchedRow(ctx()));
  FirstPendingSchedRow(ctx());
  EXPECT_EQ(grid().Row(), 1) << "no pending row: the first";
}

TEST_F(ScheduledPoll, TwoGroupsOfOneStartMinuteWaitForEachOther) {
  WriteGroup(QStringLiteral("Первая"), "g1", "10:00-11:00-00:00", "0010");
  WriteGroup(QStringLiteral("Вторая"), "g2", "10:00-11:00-00:00", "0010");
  LoadGrList(ctx());
  SetNow(QTime(9, 59));
  BuildPollSchedule(ctx(), false);
  Tick();
  EXPECT_EQ(State(1), QStringLiteral("--"));
  EXPECT_EQ(charg().Text(ChargRecord::LabeledEdit_SostGr), QStringLiteral("ожидание"));

  SetNow(QTime(10, 0));
  Tick();
  EXPECT_EQ(State(1), QStringLiteral("опрос"));
  EXPECT_EQ(State(2), QStringLiteral("--"));
  SetNow(QTime(10, 40));
  Tick();
  EXPECT_EQ(State(2), QStringLiteral("--")) << "the second waits while the first is polled";
  // Stands for a poll that failed; closing the row turns the mark into the error state, and
  // SchedState no longer holds the second group back.
  sched().GroupErrFlag = 1;
  CloseSchedRow(ctx());
  EXPECT_EQ(State(1), QStringLiteral("ошибка"));
  Tick();
  EXPECT_EQ(State(2), QStringLiteral("опрос"));
  EXPECT_EQ(sched().GroupErrFlag, 0) << "a scheduled start clears the group's error mark";

  // Had the first taken longer than the window, the second would be passed.
  grid().SetCell(kColState, 2, QStringLiteral("--"));
  // Row 2 was just started, so both its state and SchedState are set back by hand to get a row
  // that is still waiting at 11:01, one minute after its end.
  sched().SchedState = 0;
  SetNow(QTime(11, 1));
  EXPECT_EQ(FindDueSchedRow(ctx()), 0);
  EXPECT_EQ(State(2), QStringLiteral("пропущ."));
}

TEST_F(ScheduledPoll, AGroupWithoutTasksOrGoneFromTheListEndsItsRowAsAnError) {
  WriteGroup(QStringLiteral("Пустая"), "g1", "10:00-11:00-00:00", "0000");
  LoadGrList(ctx());
  // Exists only in the list, with no files behind it, and comes after the loaded group, so it is
  // item 1.
  AddGroup(QStringLiteral("Призрак"), QStringLiteral("/10:00-11:00-00:00/"));
  SetNow(QTime(10, 5));
  BuildPollSchedule(ctx(), false);
  // Removed after the build, so row 2 still names a group that the list no longer has.
  charg().CheckListBox_ChGroup.Remove(1);
  Tick();
  EXPECT_EQ(State(1), QStringLiteral("ошибка"));
  Tick();
  EXPECT_EQ(State(2), QStringLiteral("ошибка")) << "no item of its name: nothing of another group is polled";
  // A start that fails must leave the schedule free, or the rows after it would wait for a poll
  // that never ends.
  EXPECT_EQ(sched().SchedState, 0);
  EXPECT_TRUE(calls.isEmpty());
  EXPECT_TRUE(charg().RichEdit_StepQuest.Lines().isEmpty());
}

TEST_F(ScheduledPoll, MidnightRebuildsTheGridOnceNoGroupIsPolled) {
  AddGroup(QStringLiteral("Ночь"), QStringLiteral("/23:00-00:00-00:00/"));
  SetNow(QTime(23, 59, 59), QDate(2024, 3, 5));
  BuildPollSchedule(ctx(), false);
  // Both cells are changed by hand so that a rebuild can be seen: it alone would bring back "--".
  grid().SetCell(kColState, 1, QStringLiteral("норма"));
  grid().SetCell(kColDone, 1, QStringLiteral("23:30:00"));
  ScheduleDayChange(ctx());
  EXPECT_EQ(sched().ScheduleDate, QStringLiteral("05.03.2024"));

  SetNow(QTime(0, 0, 1), QDate(2024, 3, 6));
  // Pretends a poll runs across midnight; a rebuild now would replace the row that the poll has
  // yet to close.
  sched().SchedState = 1;
  ScheduleDayChange(ctx());
  EXPECT_EQ(sched().ScheduleDate, QStringLiteral("05.03.2024")) << "not while a group is polled";
  sched().SchedState = 0;
  ScheduleDayChange(ctx());
  EXPECT_EQ(sched().ScheduleDate, QStringLiteral("06.03.2024"));
  EXPECT_EQ(State(1), QStringLiteral("--"));
  EXPECT_EQ(grid().Cell(kColDone, 1), QStringLiteral("--"));
  EXPECT_EQ(charg().Caption(ChargRecord::Label_curDate), QStringLiteral("Расписание опроса на 06.03.2024"));
}

TEST_F(ScheduledPoll, OtherModesOnlyClearTheStateText) {
  poll().PollMode = 2;
  charg().SetText(ChargRecord::LabeledEdit_SostGr, QStringLiteral("x"));
  charg().SetText(ChargRecord::LabeledEdit_curGroup, QStringLiteral("Группа"));
  // The window covers the whole day, so a row is open whatever the time, and only the mode can
  // keep it from starting.
  AddGroup(QStringLiteral("G"), QStringLiteral("/00:00-00:00-00:00/"));
  BuildPollSchedule(ctx(), false);
  Tick();
  EXPECT_EQ(charg().Text(ChargRecord::LabeledEdit_SostGr), QString());
  EXPECT_EQ(charg().Text(ChargRecord::LabeledEdit_curGroup), QStringLiteral("Группа"));
  EXPECT_EQ(State(1), QStringLiteral("--"));
}

}  // namespace
