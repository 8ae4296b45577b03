// The unasked alarm-change signal while a request of the classic link is in flight.
#include "link_fixture.h"

#include "link/frame.h"
#include "link/receive_dispatcher.h"
#include "link/request.h"

using namespace devlink;

namespace {

// The answer to an hourly block read, as the simulator sends it.
QByteArray HourBlockAnswer(sim::ClassicCorrector& dev, quint8 block) {
  QByteArray answer("\0", 1);
  answer += dev.archive.mid(block * 256, 256);
  CloseFrame(answer);
  return answer;
}

}  // namespace

// Unasked, the signal leaves the request its reply time-out: without an answer the request
// is repeated, and after the last try it ends with the no-answer outcome.
TEST_F(LinkFixture, UnaskedSignalLeavesTheRequestItsTimeout) {
  int alarmTimer = 0;
  h.StartTimerIzmAlarm = [&] { ++alarmTimer; };
  ctx.shell.RepeatRS = 3;
  dev.faults.unaskedAlarm = 1;  // the first send is answered by the signal alone, the others not at all
  L.ReqKind = 3;
  SendRdReq(ctx, 0x20, 52, 0, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_EQ(alarmTimer, 1);
  EXPECT_TRUE(L.Timer1.IsActive());
  dev.faults.noReply = 2;
  EXPECT_EQ(RunOutTimeouts(), 3);
  EXPECT_EQ(sent.size(), 3);
  EXPECT_EQ(label49Shown, 1);
}

// Each case: the chunks that arrive after a block request went out.
TEST_F(LinkFixture, SignalBeforeTheAnswerKeepsTheAnswer) {
  struct Case {
    const char* name;
    QList<int> cuts;  // chunk sizes of signal + answer
  };
  const Case cases[] = {
      {"signal alone, then the answer", {6}},
      {"3 + 3, the second half with the answer's start", {3, 89, 86}},
      {"signal and the whole answer at once", {}},
      {"signal, answer start, rest", {6, 1}},
  };
  int decoded = 0;
  h.DecodeArcHour = [&] { return ++decoded, true; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    decoded = 0;
    holdReplies = true;
    L.ReqKind = 3;
    SendRdReq(ctx, 0x20, 52, 0, ctx.shell.RepeatRS, 0);
    const QByteArray bytes = kSignalAlarmChange + HourBlockAnswer(dev, 52);
    for (const QByteArray& chunk : sim::SplitChunks(bytes, c.cuts)) {
      EXPECT_TRUE(L.Timer1.IsActive()) << "the signal is no answer to the block request";
      ReceiveDispatch(ctx, chunk);
    }
    EXPECT_EQ(decoded, 1);
    EXPECT_FALSE(L.Timer1.IsActive());
    EXPECT_TRUE(L.RxBufRS.isEmpty());
  }
}

// The alarm-state check asks for the signal: the signal is its answer and ends it.
TEST_F(LinkFixture, TheAlarmCheckEndsWithTheSignal) {
  int alarmTimer = 0;
  h.StartTimerIzmAlarm = [&] { ++alarmTimer; };
  L.AlarmSigOff = 1;
  SendRdReq(ctx, 0x00, 19, 6, ctx.shell.RepeatRS, 0);
  Pump();
  EXPECT_FALSE(L.Timer1.IsActive());
  EXPECT_EQ(alarmTimer, 0);
  EXPECT_EQ(sent.size(), 1);
}
