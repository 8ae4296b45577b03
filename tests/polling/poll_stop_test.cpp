// Stopping a poll: the stop window's hang-up and write, against the simulated modem and
// corrector in process, the tables in SQLite through Qt SQL.
#include "poll_machine_fixture.h"

#include "polling/console_hooks.h"
#include "polling/poll_stop.h"
#include "polling/schedule.h"

namespace {

using pollingtest::PollMachineTest;
using polling::LogColour;

// The index of the first step-log line after `from` that holds the text; -1 when none.
int LineAfter(const polling::ColouredLog& log, const QString& text, int from) {
  const auto lines = log.Lines();
  for (int i = from + 1; i < lines.size(); ++i)
    if (lines[i].text.contains(text)) return i;
  return -1;
}

// A stop while a telephone line carries the archive reading: the escape and ATH0 hang up the
// line, the poll is broken off in red, what was read is written, and the event ends the poll.
TEST_F(PollMachineTest, AStopOnATelephoneLineHangsUpWritesAndEndsThePoll) {
  const QString id = RegisterSim(PhoneCfg(QStringLiteral("010000000000")));
  modem.numbers.insert(QString::fromLatin1(kPhone), sim::HayesCall{sim::HayesCall::Connect, 500, QStringLiteral("9600")});
  RunModem();
  polling::BeginCorPoll(ctx(), 0);
  ASSERT_TRUE(RunUntil([this] { return Logged(QStringLiteral("бл. N1")) > 0; })) << StepLog().toStdString();
  polling::StopPolling(ctx(), 1);
  EXPECT_TRUE(recorder->opened.contains(QStringLiteral("TfStopQ:0")));
  ASSERT_TRUE(RunUntil([this] { return !ctx().Part<polling::StopState>().open; })) << StepLog().toStdString();
  ASSERT_TRUE(RunUntil([this] { return ctx().Part<database::WriteState>().DbWritePending == 0; }));

  const polling::ColouredLog& log = charg().RichEdit_WinCh;
  const int escape = LineAfter(log, QStringLiteral("стоп модем \"+++\""), -1);
  const int hangUp = LineAfter(log, QStringLiteral("Положить трубку"), escape);
  const int ended = LineAfter(log, QStringLiteral(" - завершен"), hangUp);
  const int broken = LineAfter(log, QStringLiteral("прерванный режим чтения"), ended);
  EXPECT_GE(escape, 0) << StepLog().toStdString();
  EXPECT_GT(hangUp, escape);
  EXPECT_GT(ended, hangUp);
  EXPECT_GT(broken, ended);
  EXPECT_EQ(Logged(QStringLiteral("прерванный режим чтения"), LogColour::Red), 1);
  ASSERT_FALSE(modem.commands.isEmpty());
  EXPECT_EQ(modem.commands.last(), QStringLiteral("ATH0"));
  EXPECT_EQ(Events(QStringLiteral("*СТОП ОПРОС*")), 1);
  EXPECT_GT(Stored(database::kind::nHour, id), 0);  // the blocks read before the stop
  EXPECT_EQ(Stored(database::kind::BookQ, id), 1);
  EXPECT_EQ(ctx().Part<polling::StopState>().Label_Reg, QStringLiteral("Останов выборочного опроса - прибора"));
  EXPECT_EQ(poll().PollMode, 0);
  EXPECT_FALSE(poll().StepTimerOn);
  EXPECT_EQ(poll().PollStopFlag, 0);
}

// A direct line: the write the stop asks for ends before the tables close.
TEST_F(PollMachineTest, ADirectLineStopWaitsForItsWriteBeforeTheTablesClose) {
  const QString id = RegisterSim(DirectCfg(QStringLiteral("010000000000")));
  polling::BeginCorPoll(ctx(), 0);
  ASSERT_TRUE(RunUntil([this] { return Logged(QStringLiteral("бл. N1")) > 0; }));
  polling::StopPolling(ctx(), 1);
  bool closedWhileWriting = false;
  ASSERT_TRUE(RunUntil([&] {
    const bool pending = ctx().Part<database::WriteState>().DbWritePending != 0;
    if (pending && Events(QStringLiteral("*СТОП ОПРОС*")) > 0) closedWhileWriting = true;
    return !ctx().Part<polling::StopState>().open;
  }));
  EXPECT_FALSE(closedWhileWriting);
  EXPECT_GT(Stored(database::kind::nHour, id), 0);
  EXPECT_EQ(Events(QStringLiteral("*СТОП ОПРОС*")), 1);
}

// Polling by time between two rows of the schedule: no stop window, the event, mode off.
TEST_F(PollMachineTest, AStopBetweenScheduleRowsOpensNoWindow) {
  poll().PollMode = 3;
  ctx().Part<polling::Schedule>().SchedState = 0;
  polling::StopPolling(ctx(), 1);
  EXPECT_FALSE(recorder->opened.contains(QStringLiteral("TfStopQ:0")));
  EXPECT_EQ(Events(QStringLiteral("*СТОП ОПРОС*")), 1);
  EXPECT_EQ(poll().PollMode, 0);
  EXPECT_EQ(poll().PollStopFlag, 0);
}

// Only the console's closing (kind 2) shows the parameters window again; the stop button does not.
TEST_F(PollMachineTest, TheConsoleClosingShowsTheParametersWindowAgain) {
  int shown = 0;
  ctx().Part<polling::ConsoleHooks>().ShowCorrectWindow = [&shown] { ++shown; };
  for (const auto& [kind, expected] : {std::pair{quint8(1), 0}, std::pair{quint8(2), 1}}) {
    shown = 0;
    polling::StopPolling(ctx(), kind);
    EXPECT_EQ(shown, expected) << int(kind);
    EXPECT_EQ(poll().PollMode, 0);
    EXPECT_EQ(poll().PollStopFlag, 0);
  }
}

}  // namespace
