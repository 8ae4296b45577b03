/*
 * Tests of the shell's blocking waits, which keep the event loop running while they wait, and of
 * the parser of start arguments. The wait tests use real timers and a real clock, so their limits
 * are loose on purpose. The instant mode is set without a context and so outlives a test, which is
 * why the test that turns it on turns it off again.
 */
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include "shell/delay_ms.h"
#include "shell/start_flags.h"

namespace {

TEST(DelayMs, KeepsOtherTimersFiringWhileWaiting) {
  int ticks = 0;
  QTimer other;
  QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
  other.start(10);
  QElapsedTimer elapsed;
  elapsed.start();
  shell::DelayMs(120);
  EXPECT_GE(elapsed.elapsed(), 120);
  // A 10 ms timer can fire about 12 times in 120 ms; asking for 4 leaves room for a loaded
  // machine.
  EXPECT_GE(ticks, 4);
  EXPECT_EQ(shell::DelayDepth(), 0);
}

TEST(DelayMs, ZeroOrLessHandlesPendingEventsOnce) {
  for (int ms : {0, -5}) {
    bool ran = false;
    // A zero timer fires only when the event loop runs, so the flag proves that 0 and -5 still
    // pump events instead of returning at once.
    QTimer::singleShot(0, [&] { ran = true; });
    shell::DelayMs(ms);
    EXPECT_TRUE(ran) << ms;
  }
}

// A step driver's wait ends with the first event handled, long before its bound, and
// without any event at its bound.
TEST(WaitForEvent, ReturnsOnTheFirstEventOrAtItsBound) {
  bool ran = false;
  // The wait may end on some other event before this timer is due, hence the loop. If the wait
  // slept for its full 60 seconds, the 5000 ms check below would fail.
  QTimer::singleShot(20, [&] { ran = true; });
  QElapsedTimer elapsed;
  elapsed.start();
  while (!ran && elapsed.elapsed() < 5000) shell::WaitForEvent(60'000);
  EXPECT_TRUE(ran);
  EXPECT_LT(elapsed.elapsed(), 5000);
  elapsed.restart();
  // Only an upper limit is checked, because a stray event may end this wait before its 30 ms.
  shell::WaitForEvent(30);
  EXPECT_LT(elapsed.elapsed(), 5000);
  EXPECT_EQ(shell::DelayDepth(), 0);
}

// Instant waits handle what is pending and return at once: a posted action runs, a timer
// whose time has not come does not, and neither wait blocks for its length.
TEST(DelayMs, InstantWaitsHandlePendingEventsWithoutWaiting) {
  shell::SetWaitsInstant(true);
  bool posted = false, later = false;
  QTimer::singleShot(0, [&] { posted = true; });
  QTimer far;
  far.setSingleShot(true);
  QObject::connect(&far, &QTimer::timeout, [&] { later = true; });
  far.start(60'000);
  QElapsedTimer elapsed;
  elapsed.start();
  shell::DelayMs(60'000);
  EXPECT_TRUE(posted);
  shell::WaitForEvent(60'000);
  EXPECT_LT(elapsed.elapsed(), 30'000);
  EXPECT_FALSE(later);
  EXPECT_EQ(shell::DelayDepth(), 0);
  // The checks above are EXPECTs, which carry on after a failure, so this reset is reached and
  // later tests wait for real.
  shell::SetWaitsInstant(false);
}

TEST(DelayMs, NestedWaitsUnwindAndGuardRefusesReentry) {
  quint8 busy = 0;
  int entered = 0, refused = 0;
  int innerDepth = 0;
  auto handler = [&] {
    shell::ReentryGuard guard(busy);
    if (!guard) {
      ++refused;
      return;
    }
    ++entered;
    // Read before the handler's own wait begins, so only the outer 150 ms wait is counted and the
    // depth is 1.
    innerDepth = shell::DelayDepth();
    shell::DelayMs(60);
  };
  QTimer again;
  QObject::connect(&again, &QTimer::timeout, handler);
  again.start(10);
  // The zero timer makes the first entry; the 10 ms timer then ticks inside that entry's 60 ms
  // wait, finds the byte taken and is refused.
  QTimer::singleShot(0, handler);
  shell::DelayMs(150);
  again.stop();
  EXPECT_GE(entered, 1);
  EXPECT_GE(refused, 1);
  EXPECT_EQ(innerDepth, 1);
  EXPECT_EQ(busy, 0);
}

TEST(StartFlags, OnlyTheFirstArgumentCountsWithoutCase) {
  struct Case { QStringList args; quint8 d, v; };
  const Case cases[] = {
      {{}, 0, 0},
      {{"$d"}, 1, 0},
      {{"$D"}, 1, 0},
      {{"$v"}, 0, 1},
      {{"$V", "$d"}, 0, 1},
      {{"x", "$d"}, 0, 0},
      {{"$dv"}, 0, 0},
      {{"d"}, 0, 0},
  };
  // The whole first argument must match, dollar sign included: "$dv" and "d" set nothing, and in
  // "x", "$d" the second argument is not looked at.
  for (const Case& c : cases) {
    const shell::StartFlags f = shell::ParseStartFlags(c.args);
    EXPECT_EQ(f.StartFlagD, c.d) << c.args.join(' ').toStdString();
    EXPECT_EQ(f.StartFlagV, c.v) << c.args.join(' ').toStdString();
  }
}

}  // namespace
