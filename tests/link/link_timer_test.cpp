#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "link/link_timer.h"
#include "support/temp_home.h"

namespace {

// Runs the event loop until the time is up.
void RunFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A timer without a context runs on a timer of its own, with real time: a start after a start
// or a stop fires it once, at the last start's interval.
TEST(LinkTimer, OwnTimerFiresOnceForItsLastStart) {
  struct Case {
    const char* what;
    bool stopBetween;
    int starts;
  };
  for (const Case& c : {Case{"one start", false, 1}, Case{"started again", false, 3}, Case{"stopped and started", true, 2}}) {
    SCOPED_TRACE(c.what);
    devlink::LinkTimer timer;
    int fired = 0;
    timer.onTimeout = [&] { ++fired; };
    for (int i = 0; i < c.starts; ++i) {
      if (c.stopBetween) timer.Stop();
      timer.Start(10);
    }
    EXPECT_TRUE(timer.IsActive());
    RunFor(80);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.IsActive());
    timer.Start(10);
    timer.Stop();
    RunFor(40);
    EXPECT_EQ(fired, 1) << "a stopped timer does not fire";
  }
}

// On the context's clock: the last start fires once, and a timer gone before its time-out
// leaves nothing that fires.
TEST(LinkTimer, ClockTimerFiresOnceAndNotAfterItIsGone) {
  testsupport::TempHome home;
  int fired = 0;
  {
    devlink::LinkTimer timer(home.ctx());
    timer.onTimeout = [&] { ++fired; };
    timer.Start(10);
    timer.Start(20);
    RunFor(80);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.IsActive());
    timer.Start(30);
  }
  RunFor(80);
  EXPECT_EQ(fired, 1) << "the time-out of a timer that is gone";
  devlink::LinkTimer manual(home.ctx());
  manual.onTimeout = [&] { ++fired; };
  manual.SetManual(true);
  manual.Start(10);
  RunFor(40);
  EXPECT_EQ(fired, 1) << "a manual timer waits for Fire";
  EXPECT_TRUE(manual.Fire());
  EXPECT_EQ(fired, 2);
  manual.SetManual(false);
  manual.Start(10);
  RunFor(60);
  EXPECT_EQ(fired, 3) << "a timer made manual first runs by itself once it is no longer";
}

}  // namespace
