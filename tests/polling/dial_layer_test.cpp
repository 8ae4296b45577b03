// The modem dial layer against the simulated Hayes modem (in process) on a set clock; the
// simulated classic corrector answers behind the modem once the call is connected.
#include <gtest/gtest.h>

#include "modem_fixture.h"

namespace {

using polling::LogColour;
using pollingtest::ModemHome;

// gtest builds a new fixture object for each test, so modem, clock, log and sent bytes start
// afresh and no test depends on the one before it.
class DialLayerTest : public ::testing::Test, public ModemHome {};

// The answer is the last complete line, so the echoed command before OK or CONNECT does no harm
// and a chunk cut off at "CON" gives -1 until its line end arrives. A "+++" in the bytes outranks
// the lines: CONNECT 9600 followed by it gives 9, not 2.
TEST(ClassifyDialAnswer, AnswersByWordInTheirOrder) {
  struct Case {
    QByteArray rx;
    int code;
  } cases[] = {
      {"ATDP5551234\r\r\nCONNECT 9600\r\n", 2},
      {"\r\nNO CARRIER\r\n", 4},
      {"\r\nOK\r\n", 0},
      {"AT&FE0S0=0\r\r\nOK\r\n", 0},
      {"\r\nRING\r\n", 3},
      {"\r\nERROR\r\n", 5},
      {"\r\nNO DIALTONE\r\n", 6},
      {"\r\nBUSY\r\n", 7},
      {"\r\nNO ANSWER\r\n", 8},
      {"data+++more", 9},
      {"\r\nCONNECT 9600\r\n+++", 9},
      {"\r\nCON", -1},
      {"xyz\r\n", -1},
      {"\r\n  \r\n", -1},
      {"3\r", -1},  // numeric codes are not answers here
      {"\r\nNO CARRIER\r\n\r\nOK\r\n", 0},  // the last line counts
  };
  for (const Case& c : cases) EXPECT_EQ(polling::ClassifyDialAnswer(c.rx), c.code) << c.rx.toStdString();
}

TEST_F(DialLayerTest, DialConnectsReadsTheCorrectorAndCountsSeconds) {
  polling::StartDialScenario(ctx(), 1);
  while (dial().DialCmdKind != 3 || dial().DialCmdStep != 1) Step();
  // Taken when the dial command has reached step 1, so the time the initialisation took is not
  // part of the 4050 ms checked below.
  const QDateTime dialled = clock->Now();
  RunUntilIdle(20000);
  EXPECT_EQ(dial().DialResult, 0);
  EXPECT_EQ(poll().LinkDataMode, 1);
  EXPECT_TRUE(modem.Online());
  EXPECT_EQ(modem.commands, (QStringList{QStringLiteral("AT&FE0S0=0"), QStringLiteral("ATDP5551234")}));
  EXPECT_EQ(Logged(QStringLiteral("есть соединение с - \"5551234\"")), 1);
  // CONNECT 4 s after the dial, confirmed 50 ms later.
  EXPECT_EQ(dialled.msecsTo(poll().ConnectStamp[0]), 4050);
  // 60 steps of 50 ms are 3 s of open line, which the connection counter and its field must both
  // show as 3.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(poll().ConnSec, 3);
  EXPECT_EQ(charg().Text(polling::ChargRecord::LabeledEdit_TimeConnect), QStringLiteral("3"));

  // Over the open line the bytes reach the far end.
  ctx().Part<devlink::SerialFacade>().SendStrRS("frame");
  // The modem hands bytes on to the far end once it is online, so this also shows that the link
  // was left in data mode.
  EXPECT_EQ(farBytes, QByteArray("frame"));
}

// Scenario 1 ends by itself with a hang-up when the call fails. Each pass waits for the dial
// command, then for its busy flag to drop, and times the red log line from there.
TEST_F(DialLayerTest, FailedCallsEndAtOnceThenHangUp) {
  for (auto outcome : {sim::HayesCall::Busy, sim::HayesCall::NoCarrier, sim::HayesCall::NoDialtone,
                       sim::HayesCall::NoAnswer, sim::HayesCall::Error}) {
    // Log and command list are emptied for each outcome, since the checks below count one log line
    // and look at the last command of this pass alone.
    charg().RichEdit_WinCh.Clear();
    modem.commands.clear();
    modem.numbers[cfg.LabeledEdit_TelCor] = {outcome, 2000, {}};
    polling::StartDialScenario(ctx(), 1);
    while (dial().DialCmdKind != 3) Step();
    while (dial().DialBusy == 1) Step();
    const QDateTime failed = clock->Now();
    EXPECT_EQ(dial().DialCmdKind, 3) << outcome;  // the dial command ends on the next tick
    while (Logged(QStringLiteral("нет соединения между модемами"), LogColour::Red) == 0) Step();
    EXPECT_GE(failed.msecsTo(clock->Now()), 150) << outcome;  // more than two 50 ms ticks
    EXPECT_LE(failed.msecsTo(clock->Now()), 250) << outcome;
    RunUntilIdle(10000);
    // DialResult tells the endings apart: 0 for a connection, 1 when the modem never answered the
    // initialisation, 2 when the modem answered but the call failed.
    EXPECT_EQ(dial().DialResult, 2) << outcome;
    EXPECT_EQ(modem.commands.last(), QStringLiteral("ATH0")) << outcome;
    EXPECT_EQ(Logged(QStringLiteral("Вызов -> \"ГРП-1\" - завершен")), 1);
    EXPECT_TRUE(polling::DialIdle(dial()));
  }
}

// The limits count 50 ms step ticks, ten to a "second": the initialisation's 5 x 10 ticks
// are 2.5 s.
TEST_F(DialLayerTest, SilentModemGivesUpAfterFiftyTicks) {
  modem.faults.dead = true;
  polling::StartDialScenario(ctx(), 1);
  // The simulated time until the scenario is idle: 5 x 10 ticks of 50 ms are 2500 ms, and up to
  // four more ticks are allowed for closing the scenario.
  const int ms = RunUntilIdle(20000);
  EXPECT_GT(ms, 2500);
  EXPECT_LE(ms, 2700);  // the scenario's own steps after the command gave up
  EXPECT_EQ(dial().DialResult, 1);
  EXPECT_EQ(Logged(QStringLiteral("Нет связи с модемом диспетчерской"), LogColour::Red), 1);
  EXPECT_EQ(poll().LinkDataMode, 0);
  EXPECT_TRUE(polling::DialIdle(dial()));
}

// A wait of 10 is 10 x 10 ticks of 50 ms: 5 s, shown as 0 .. 10.
TEST_F(DialLayerTest, ConnectionWaitLastsItsTicksCountingTens) {
  cfg.SpinEdit_TimeConnect = 10;
  modem.numbers[cfg.LabeledEdit_TelCor] = {sim::HayesCall::Silent, 0, {}};
  polling::StartDialScenario(ctx(), 1);
  while (dial().DialCmdKind != 3) Step();
  const QDateTime dialled = clock->Now();
  QStringList shown;
  while (dial().DialCmdKind == 3) {
    Step();
    const QString t = charg().Text(polling::ChargRecord::LabeledEdit_TimeConModem);
    // Keeps a text when it differs from the last one, so the hundred or so ticks of the wait
    // shrink to the distinct values shown.
    if (shown.isEmpty() || shown.last() != t) shown << t;
  }
  const qint64 waited = dialled.msecsTo(clock->Now());
  // 10 x 10 x 50 ms are 5000 ms; the upper limit leaves two ticks for starting and ending the
  // command.
  EXPECT_GT(waited, 5000);
  EXPECT_LE(waited, 5100);
  ASSERT_EQ(shown.size(), 12);  // "00", then 0 .. 10
  EXPECT_EQ(shown[1], QStringLiteral("0"));
  EXPECT_EQ(shown.last(), QStringLiteral("10"));
  RunUntilIdle(10000);
  EXPECT_EQ(dial().DialResult, 2);
}

// Scenario 2 hangs up an open line. The order matters: a pause, "+++", another pause, then ATH0,
// because a Hayes modem takes "+++" as an escape from data mode when silence surrounds it.
TEST_F(DialLayerTest, HangUpEscapesAfterGuardTimesAndLeavesCommandMode) {
  polling::StartDialScenario(ctx(), 1);
  RunUntilIdle(20000);
  ASSERT_TRUE(modem.Online());
  // Emptied after the call is up, so the searches and the count of "+++" below see the bytes of
  // the hang-up alone.
  sentBytes.clear();
  polling::StartDialScenario(ctx(), 2);
  const QDateTime start = clock->Now();
  while (!sentBytes.contains("+++")) Step();
  EXPECT_GE(start.msecsTo(clock->Now()), 750);  // 15 ticks of 50 ms
  EXPECT_LT(start.msecsTo(clock->Now()), 850);
  // Data mode is already off when the escape goes out; it does not wait for the modem's answer.
  EXPECT_EQ(poll().LinkDataMode, 0);
  const QDateTime escaped = clock->Now();
  while (!sentBytes.contains("ATH0")) Step();
  EXPECT_GE(escaped.msecsTo(clock->Now()), 1000);  // 20 ticks
  EXPECT_LE(escaped.msecsTo(clock->Now()), 1100);
  RunUntilIdle(10000);
  EXPECT_FALSE(modem.Online());
  EXPECT_EQ(sentBytes.count("+++"), 1);
  EXPECT_EQ(Logged(QStringLiteral("Нет связи с модемом!!!"), LogColour::Red), 0);
  EXPECT_TRUE(polling::DialIdle(dial()));
  // Another 30 ticks, 1.5 s, pass before the two connection stamps are compared.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_GT(poll().ConnectStamp[1], poll().ConnectStamp[0]);  // the end after the start
}

TEST_F(DialLayerTest, UnansweredHangUpEscapesThreeTimes) {
  polling::StartDialScenario(ctx(), 1);
  RunUntilIdle(20000);
  // The modem goes silent after the connection is made, so the call itself succeeds and the
  // hang-up is what fails. Three rounds of "+++" and ATH0 follow, then one red line, and the
  // scenario still ends idle.
  modem.faults.dead = true;
  sentBytes.clear();
  polling::StartDialScenario(ctx(), 2);
  RunUntilIdle(60000);
  EXPECT_EQ(sentBytes.count("+++"), 3);
  EXPECT_EQ(sentBytes.count("ATH0"), 3);
  EXPECT_EQ(Logged(QStringLiteral("Нет связи с модемом!!!"), LogColour::Red), 1);
  EXPECT_EQ(Logged(QStringLiteral("Вызов -> \"ГРП-1\" - завершен")), 1);
  EXPECT_TRUE(polling::DialIdle(dial()));
}

TEST_F(DialLayerTest, SplitAnswerIsConfirmedOnceFiftyMsLater) {
  modem.faults.split = {5};
  polling::StartDialScenario(ctx(), 1);
  while (dial().DialCmdKind != 3) Step();
  int connects = 0;
  while (dial().DialScenario != 0) {
    const bool before = !dial().ConnTimerNext.isNull();
    Step();
    // Counts the moments at which ConnTimerNext goes from null to set. A second start of the
    // confirmation, caused by the rest of the split answer, would make it 2.
    connects += !before && !dial().ConnTimerNext.isNull();
  }
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(poll().LinkDataMode, 1);
}

// The leading FF costs one more round of the initialisation, not the call: the command goes out
// twice and the dial then connects as usual.
TEST_F(DialLayerTest, LeadingFFResendsTheInitialisation) {
  modem.echo = false;
  modem.faults.leadingFF = 1;
  polling::StartDialScenario(ctx(), 1);
  RunUntilIdle(20000);
  EXPECT_EQ(modem.commands.count(QStringLiteral("AT&FE0S0=0")), 2);
  EXPECT_EQ(dial().DialResult, 0);
  EXPECT_TRUE(modem.Online());
}

TEST_F(DialLayerTest, MissingPortSendsNothingAndIsFlagged) {
  port->SetPresent(false);
  polling::StartDialScenario(ctx(), 1);
  RunUntilIdle(20000);
  EXPECT_EQ(dial().PortErrRS, 1);
  EXPECT_TRUE(sentBytes.isEmpty());
  // The same result as for a silent modem; PortErrRS is what tells a missing port from a modem
  // that does not answer.
  EXPECT_EQ(dial().DialResult, 1);
}

}  // namespace
