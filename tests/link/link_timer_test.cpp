#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "link/link_timer.h"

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

}  // namespace
