#pragma once
#include <QDateTime>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

#include "shell/clock.h"

namespace testsupport {

// A clock whose time moves only while the program waits. Every call the context asks for
// (deferred calls, the link's time-outs, the waits below) is due at a moment of this clock;
// once the event loop has handled what was posted, the clock jumps to the earliest due
// moment and runs that call. So a dialogue of minutes runs in milliseconds, and the same
// way every time. Waits nested in a handler (a message box, DelayMs) move it too.
class VirtualClock : public shell::Clock {
 public:
  explicit VirtualClock(QDateTime start = QDateTime(QDate(2024, 12, 3), QTime(9, 7)));
  QDateTime Now() const override { return start_.addMSecs(now_); }
  void CallAfter(int ms, const QObject* owner, std::function<void()> action) override;

  // Milliseconds of this clock since it started.
  qint64 Elapsed() const { return now_; }
  // Something is due.
  bool Pending() const { return !due_.empty(); }
  // Waits ms of this clock with the event loop running (nested where called in a handler).
  // Returns early when the clock has halted.
  void Wait(int ms);
  // Runs the event loop until done() holds: true. False when nothing is left to happen or the
  // clock would pass limitMs first; the clock then halts (nothing more runs) until the next
  // RunUntil.
  bool RunUntil(const std::function<bool()>& done, qint64 limitMs);
  // Runs a driver that waits through the event loop itself (a step loop that waits a
  // millisecond at a time for its answers): the clock moves a millisecond whenever the driver
  // lets the event loop run, or to the next due call when that comes sooner; until limitMs.
  void Drive(const std::function<void()>& driver, qint64 limitMs);
  static constexpr int kDriverTickMs = 5;

 private:
  struct Due {
    QPointer<QObject> owner;
    bool owned = false;
    std::function<void()> action;
  };
  void PostStep();
  void Tick();
  static void Pass(QEventLoop& loop);
  void Step();
  bool Halted() const;

  QDateTime start_;
  qint64 now_ = 0;
  quint64 seq_ = 0;
  std::map<std::pair<qint64, quint64>, Due> due_;
  bool stepPosted_ = false;
  std::function<bool()> done_;
  qint64 limit_ = 0;
  bool running_ = false;
  bool driving_ = false;
  int waitDepth_ = 0;      // waits running, innermost last
  bool resuming_ = false;  // the innermost wait is over and its caller has not gone on yet
  QObject anchor_;  // receives the posted steps
};

}  // namespace testsupport
