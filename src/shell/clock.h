#pragma once
#include <QDateTime>

namespace shell {

// "Now" for the program; tests replace it with a set clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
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
