// The simulated Hayes modem on its own: command answers, dial outcomes, guard times.
#include <gtest/gtest.h>

#include "sim/hayes_modem.h"

namespace {

// Time is a plain counter that moves only through Wait, so delays are tested to the millisecond
// without sleeping. The modem's output is kept twice, joined in out and piece by piece in chunks.
class HayesModemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modem.nowMs = [this] { return now; };
    modem.output = [this](const QByteArray& b) {
      out += b;
      chunks << b;
    };
    modem.toFar = [this](const QByteArray& b) { far += b; };
  }
  // Time moves first and Tick then acts on it. Wait(0) just lets whatever is already due happen.
  void Wait(int ms) {
    now += ms;
    modem.Tick();
  }
  // Returns what has come since the last call and empties it, so each check sees only its own
  // answer.
  QByteArray Take() { return std::exchange(out, {}); }

  sim::HayesModem modem;
  qint64 now = 1000000;
  QByteArray out, far;
  QList<QByteArray> chunks;
};

TEST_F(HayesModemTest, CommandsAnswerOkOrErrorWithEchoAndCodes) {
  struct Case {
    const char* line;
    QByteArray answer;
  } cases[] = {
      {"AT&FE0S0=0\r", "\r\nOK\r\n"}, {"ATZ\r", "\r\nOK\r\n"}, {"ATS0=0\r", "\r\nOK\r\n"},
      {"ATH0\r", "\r\nOK\r\n"},       {"ATX9\r", "\r\nERROR\r\n"}, {"ATD\r", "\r\nERROR\r\n"},
  };
  for (const Case& c : cases) {
    // Reset for each case, so that none depends on the echo state the one before it left.
    modem.echo = false;
    modem.Feed(c.line);
    EXPECT_EQ(Take(), c.answer) << c.line;
  }
  modem.Feed("ATE1\r");  // typed while echo was off
  EXPECT_EQ(Take(), QByteArray("\r\nOK\r\n"));
  modem.Feed("ATZ\r");
  EXPECT_EQ(Take(), QByteArray("ATZ\r\r\nOK\r\n"));
  modem.Feed("ATE0V0\r");
  // The command is echoed because echo was still on when it was typed. V0 already applies to its
  // own answer: 0 with a bare carriage return in place of OK.
  EXPECT_EQ(Take(), QByteArray("ATE0V0\r0\r"));
  modem.Feed("ATQ\r");
  // 4 is the numeric form of ERROR.
  EXPECT_EQ(Take(), QByteArray("4\r"));
  // The six table lines and the four after them. Refused commands are counted too.
  EXPECT_EQ(modem.commands.size(), 10);
}

TEST_F(HayesModemTest, DialOutcomesComeAfterTheirDelay) {
  // Connect must stay last: it puts the modem online, where the next dial line would pass as data.
  struct Case {
    sim::HayesCall::Outcome outcome;
    QByteArray answer;
  } cases[] = {{sim::HayesCall::Busy, "\r\nBUSY\r\n"},           {sim::HayesCall::NoCarrier, "\r\nNO CARRIER\r\n"},
               {sim::HayesCall::NoDialtone, "\r\nNO DIALTONE\r\n"}, {sim::HayesCall::NoAnswer, "\r\nNO ANSWER\r\n"},
               {sim::HayesCall::Error, "\r\nERROR\r\n"},          {sim::HayesCall::Ring, "\r\nRING\r\n"},
               {sim::HayesCall::Silent, ""},                      {sim::HayesCall::Connect, "\r\nCONNECT 2400\r\n"}};
  modem.echo = false;
  for (const Case& c : cases) {
    modem.numbers[QStringLiteral("77")] = {c.outcome, 3000, QStringLiteral("2400")};
    modem.Feed("ATDP77\r");
    // One millisecond short of the 3000 delay nothing may have come. Silent stays empty after it
    // as well.
    Wait(2999);
    EXPECT_EQ(Take(), QByteArray()) << c.answer.constData();
    Wait(1);
    EXPECT_EQ(Take(), c.answer);
  }
  EXPECT_TRUE(modem.Online());
}

TEST_F(HayesModemTest, OnlineBridgesAndEscapesOnlyBetweenGuardTimes) {
  modem.echo = false;
  modem.numbers[QStringLiteral("1")] = {sim::HayesCall::Connect, 0, QStringLiteral("9600")};
  modem.Feed("ATDP1\r");
  Wait(0);
  Take();
  modem.Feed("ab");
  modem.FromFar("xy");
  EXPECT_EQ(far, QByteArray("ab"));
  EXPECT_EQ(Take(), QByteArray("xy"));
  Wait(500);
  modem.Feed("+++");  // too soon after data: passes as data
  Wait(1500);
  EXPECT_TRUE(modem.Online());
  // The rejected "+++" was data itself, so the quiet time runs anew from it: 1500 and 1000 make
  // 2500 ms, enough for the next one.
  Wait(1000);
  modem.Feed("+++");
  // The escape needs a full 1000 ms of silence after it as well: at 999 the line is still up.
  Wait(999);
  EXPECT_TRUE(modem.Online());
  Wait(1);
  EXPECT_FALSE(modem.Online());
  EXPECT_EQ(Take(), QByteArray("\r\nOK\r\n"));
  // Both "+++" reached the far side, including the one that worked as an escape.
  EXPECT_EQ(far, QByteArray("ab++++++"));
}

TEST_F(HayesModemTest, CarrierLossFaultsAndDeadModem) {
  modem.echo = false;
  modem.numbers[QStringLiteral("1")] = {sim::HayesCall::Connect, 0, QStringLiteral("9600")};
  modem.Feed("ATDP1\r");
  Wait(0);
  Take();
  modem.DropCarrier();
  EXPECT_EQ(Take(), QByteArray("\r\nNO CARRIER\r\n"));
  EXPECT_FALSE(modem.Online());

  modem.faults.leadingFF = 1;
  // The split counts the extra leading byte: FF, CR and LF make the first piece of three, and the
  // rest follows in a second.
  modem.faults.split = {3};
  chunks.clear();
  modem.Feed("ATZ\r");
  EXPECT_EQ(chunks, (QList<QByteArray>{QByteArray("\xFF\r\n"), QByteArray("OK\r\n")}));
  Take();
  modem.faults.dead = true;
  modem.Feed("ATZ\r");
  EXPECT_EQ(Take(), QByteArray());
}

}  // namespace
