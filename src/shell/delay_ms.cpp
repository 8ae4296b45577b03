/*
 * Lets a caller wait while Qt events go on being handled; depth counts the running waits, and
 * instant turns each wait into a single pass over the pending events.
 */
#include "delay_ms.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace shell {

namespace {
int depth = 0;
bool instant = false;
}

void SetWaitsInstant(bool on) { instant = on; }

void DelayMs(int ms) {
  if (ms <= 0 || instant) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(ms);
  ++depth;
  loop.exec();
  --depth;
}

void WaitForEvent(int maxMs) {
  if (instant) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // The timer is connected to nothing: its timeout is itself the event that ends WaitForMoreEvents
  // when no other arrives.
  QTimer guard;
  guard.setSingleShot(true);
  guard.setTimerType(Qt::PreciseTimer);
  guard.start(std::max(maxMs, 0));
  ++depth;
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  --depth;
}

int DelayDepth() { return depth; }

}  // namespace shell
