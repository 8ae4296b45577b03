/*
 * Checks what the poll code writes to its two logs, RichEdit_WinCh for steps and
 * RichEdit_StepQuest for events, and what an event sets off besides its line. The fixture replaces
 * the sound player and the hooks with recorders, so a test logs an event by its code and then
 * reads the log, the recorded calls and the schedule state. The last two tests need no fixture and
 * exercise the line splitting of AppendColoredLine alone.
 */
#include <gtest/gtest.h>

#include "archives/classic/alarm_signal.h"
#include "platform/sound_player.h"
#include "polling/poll_events.h"
#include "polling/poll_hooks.h"
#include "polling/schedule.h"
#include "polling_fixture.h"
#include "shell/hooks.h"

namespace {

using namespace polling;

class PollEvents : public pollingtest::PollingTest {
 protected:
  // The alarm part takes ownership of the player, so `sound` is a plain pointer that stays valid
  // only while that part keeps it. The timer and control hooks share one list, which lets a test
  // check their order as well as their number.
  void SetUp() override {
    auto player = std::make_unique<platform::RecordingSoundPlayer>();
    sound = player.get();
    ctx().Part<archives::AlarmSignal>().player = std::move(player);
    ctx().Part<shell::Hooks>().RestoreFromTrayIfHidden = [this] { ++restored; };
    auto& hooks = ctx().Part<PollHooks>();
    hooks.StopPollTimers = [this] { calls << "stop timers"; };
    hooks.CorLinkPhone = [] { return QStringLiteral("0441234567"); };
    ctx().Part<shell::Hooks>().SetPollControls = [this](bool on) { calls << (on ? "controls idle" : "controls running"); };
    // The group name is padded to 20 columns before its times, here five letters and 15 spaces.
    // The expected event texts quote the bare name, so the padding must not reach the log.
    charg().CheckListBox_ChGroup.Add(QStringLiteral("Север").leftJustified(20) + "/10:00-11:00-00:00/");
    charg().CheckListBox_ChGroup.SetItemIndex(0);
    poll().PollDevName = QStringLiteral("ТАВО-1.01   №12345");
  }
  // Needs at least one logged event, because last() may not be called on an empty list.
  const ColouredLine& LastEvent() { return charg().RichEdit_StepQuest.Lines().last(); }

  platform::RecordingSoundPlayer* sound = nullptr;
  int restored = 0;
  QStringList calls;
};

// Codes 1 and 2 name the selected group, most of the others the device in PollDevName, and code 8
// the telephone number from CorLinkPhone too. Code 12 has no text but still adds a line, which
// holds just the time and a space.
TEST_F(PollEvents, EachCodeLogsItsLineInItsColour) {
  struct {
    int code;
    const char* text;
    LogColour colour;
  } cases[] = {
      {1, "*СТАРТ* группы   - \"Север\"", LogColour::Black},
      {2, "*СТОП*  группы   - \"Север\"", LogColour::Black},
      {3, "*СТАРТ* прибора - \"ТАВО-1.01   №12345\"", LogColour::Black},
      {4, "*БРАК*  прибора - \"ТАВО-1.01   №12345\"", LogColour::Red},
      {5, "*НОРМА* прибора - \"ТАВО-1.01   №12345\"", LogColour::Blue},
      {6, "*СТОП ОПРОС*", LogColour::Black},
      {7, "*НЕТ СВЯЗИ С МОДЕМОМ ДИСПЕТЧ.*\"", LogColour::Red},
      {8, "*НЕТ СВЯЗИ С МОДЕМОМ - \"0441234567\" * коррект. - \"ТАВО-1.01   №12345\"", LogColour::Red},
      {9, "*СТОП*  прибор - \"ТАВО-1.01   №12345\" нет заданий!!!", LogColour::Red},
      {10, "*СТОП*  прибор - \"ТАВО-1.01   №12345\" нет номера телефона!!!", LogColour::Red},
      {11, "*СТОП*  прибор - \"ТАВО-1.01   №12345\" не определен вид связи!!!", LogColour::Red},
      {12, "", LogColour::Black},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    LogPollEvent(ctx(), c.code);
    // The numero sign is shown as "N" in the log.
    QString expected = QStringLiteral("07:08:09 ") + QString::fromUtf8(c.text);
    expected.replace(u'№', u'N');
    EXPECT_EQ(LastEvent().text, expected);
    EXPECT_EQ(LastEvent().colour, c.colour);
    EXPECT_EQ(LastEvent().pointSize, 8);
  }
}

// Filling a log exactly to kLogLineCap must not clear it. The next line empties the log first and
// is then added, so the count falls to 1 and not to 0.
TEST_F(PollEvents, TheThousandAndFirstLineClearsEachLog) {
  for (int i = 0; i < kLogLineCap; ++i) {
    LogPollLine(ctx(), 0, QString::number(i));
    LogPollEvent(ctx(), 3);
  }
  EXPECT_EQ(charg().RichEdit_WinCh.LineCount(), kLogLineCap);
  EXPECT_EQ(charg().RichEdit_StepQuest.LineCount(), kLogLineCap);
  LogPollLine(ctx(), 2, QStringLiteral("последняя"));
  LogPollEvent(ctx(), 1);
  ASSERT_EQ(charg().RichEdit_WinCh.LineCount(), 1);
  EXPECT_EQ(charg().RichEdit_WinCh.Lines()[0].text, QStringLiteral("07:08:09 * последняя"));
  EXPECT_EQ(charg().RichEdit_WinCh.Lines()[0].colour, LogColour::Red);
  ASSERT_EQ(charg().RichEdit_StepQuest.LineCount(), 1);
  EXPECT_EQ(charg().RichEdit_StepQuest.Lines()[0].text, QStringLiteral("07:08:09 *СТАРТ* группы   - \"Север\""));
}

// Colour code 1 is dropped from the step log by both LogPollLine and AddPollMsg, while AddEventMsg
// writes it to the event log.
TEST_F(PollEvents, BlueShowsOnlyInTheEventLog) {
  LogPollLine(ctx(), 1, QStringLiteral("синяя"));
  EXPECT_EQ(charg().RichEdit_WinCh.LineCount(), 0);
  AddPollMsg(ctx(), 1, QStringLiteral("синяя"));
  EXPECT_EQ(charg().RichEdit_WinCh.LineCount(), 0);
  AddEventMsg(ctx(), 1, QStringLiteral("синяя"));
  ASSERT_EQ(charg().RichEdit_StepQuest.LineCount(), 1);
  EXPECT_EQ(LastEvent().colour, LogColour::Blue);
}

// The blue code 5 and the black code 3 come first, while the counters are still at zero, so the
// one restore and the alarm can come only from the red code 4.
TEST_F(PollEvents, ARedEventBringsTheProgramBackAndSoundsTheAlarm) {
  LogPollEvent(ctx(), 5);
  LogPollEvent(ctx(), 3);
  EXPECT_EQ(restored, 0);
  EXPECT_TRUE(sound->calls.isEmpty());
  LogPollEvent(ctx(), 4);
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(sound->playing, home.Path("Sound\\Alarm1.wav"));
}

// The event itself ends the poll, so the mode, the schedule row and the two group fields are set
// again for each code. The controls must go idle before the timers are stopped, as the compared
// list is ordered.
TEST_F(PollEvents, StopEventsEndPollingByTime) {
  for (int code : {6, 7}) {
    SCOPED_TRACE(code);
    calls.clear();
    ctx().shell.ProgEdition = 1;
    poll().PollMode = 3;
    auto& grid = charg().TimeList();
    grid.SetRowCount(3);
    grid.SetRowTexts(1, {"1", "Север", "10:00", "11:00", "--", "опрос"});
    auto& sched = ctx().Part<Schedule>();
    sched.SchedRow = 1;
    sched.SchedState = 1;
    charg().SetText(ChargRecord::LabeledEdit_curGroup, QStringLiteral("Север"));
    charg().SetText(ChargRecord::LabeledEdit_SostGr, QStringLiteral("опрос"));
    LogPollEvent(ctx(), code);
    EXPECT_EQ(poll().PollMode, 0);
    EXPECT_EQ(sched.SchedState, 0);
    EXPECT_EQ(grid.Cell(kColState, 1), QStringLiteral("--"));
    EXPECT_EQ(charg().Text(ChargRecord::LabeledEdit_curGroup), QString());
    EXPECT_EQ(charg().Text(ChargRecord::LabeledEdit_SostGr), QString());
    EXPECT_EQ(calls, (QStringList{"controls idle", "stop timers"}));
  }
  // Other modes only stop the timers.
  calls.clear();
  poll().PollMode = 2;
  LogPollEvent(ctx(), 6);
  EXPECT_EQ(poll().PollMode, 2);
  EXPECT_EQ(calls, QStringList{"stop timers"});
}

// The hook's result tells whether the line was taken: it is refused with nothing written until
// PollMode shows a running poll. A line through the hook gets no time, whereas one through Log
// gets the time and an asterisk.
TEST_F(PollEvents, TheLinkReachesTheStepLogWhileAPollRuns) {
  const auto& red = ctx().Part<shell::Hooks>().PollLogRed;
  ASSERT_TRUE(red);
  EXPECT_FALSE(red(QStringLiteral("нет опроса")));
  EXPECT_EQ(charg().RichEdit_WinCh.LineCount(), 0);
  poll().PollMode = 1;
  EXPECT_TRUE(red(QStringLiteral("ошибка №1")));
  poll().Log(0, QStringLiteral("шаг"));
  ASSERT_EQ(charg().RichEdit_WinCh.LineCount(), 2);
  EXPECT_EQ(charg().RichEdit_WinCh.Lines()[0].text, QStringLiteral("ошибка N1"));
  EXPECT_EQ(charg().RichEdit_WinCh.Lines()[0].colour, LogColour::Red);
  EXPECT_EQ(charg().RichEdit_WinCh.Lines()[1].text, QStringLiteral("07:08:09 * шаг"));
}

// The pair \r\n counts as one break, so two lines result and not three. The numero sign is
// replaced after the break too, and smallFont lowers the size from 8 to 7.
TEST(ColouredLog, SmallScreenLinesAndLineBreaks) {
  ColouredLog log;
  log.smallFont = true;
  AppendColoredLine(log, QStringLiteral("первая\r\nвторая №2"), LogColour::Blue);
  ASSERT_EQ(log.LineCount(), 2);
  EXPECT_EQ(log.Lines()[1].text, QStringLiteral("вторая N2"));
  EXPECT_EQ(log.Lines()[1].pointSize, 7);
  EXPECT_EQ(QString::fromLatin1(ColouredLog::kFont), QStringLiteral("Courier New"));
}

TEST(ColouredLog, EachBreakStartsALine) {
  // An empty text still makes one empty line, and a break at the end opens a further empty one, so
  // "a\r\n" gives "a" and "". Two breaks in a row keep the empty line between them.
  const struct {
    QString text;
    QStringList lines;
  } kCases[] = {
      {QStringLiteral("one line №1"), {QStringLiteral("one line N1")}},
      {QString(), {QString()}},
      {QStringLiteral("a\rb\nc\r\nd"), {"a", "b", "c", "d"}},
      {QStringLiteral("a\n\nb"), {"a", "", "b"}},
      {QStringLiteral("a\r\n"), {"a", ""}},
  };
  for (const auto& c : kCases) {
    ColouredLog log;
    AppendColoredLine(log, c.text, LogColour::Red);
    QStringList lines;
    for (const ColouredLine& l : log.Lines()) {
      lines << l.text;
      EXPECT_EQ(l.colour, LogColour::Red);
      EXPECT_EQ(l.pointSize, 8);
    }
    // Comparing whole lists also catches a missing or surplus line, which the checks inside the
    // loop would pass over.
    EXPECT_EQ(lines, c.lines) << c.text.toStdString();
  }
}

}  // namespace
