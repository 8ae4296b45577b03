#pragma once
#include <QDateTime>
#include <QObject>
#include <functional>

namespace shell {

// "Now" and the one-shot timers of the program; tests replace it with a set clock, or with
// one whose time moves only while the program waits.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
  // Runs the action on the main loop ms milliseconds from now, unless `owner` is gone by then.
  virtual void CallAfter(int ms, const QObject* owner, std::function<void()> action);
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
  QDateTime Now() const override { return now_; }
  void Set(const QDateTime& now) { now_ = now; }
  void AddSecs(qint64 s) { now_ = now_.addSecs(s); }

 private:
  QDateTime now_;
};

}  // namespace shell
