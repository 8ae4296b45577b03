#pragma once
#include <QDateTime>

#include "shell/clock.h"

namespace testsupport {

// The computer's clock moved to a set time of today: it runs on in real time from there, and
// its timers are the real ones. A run that needs a window of the day around "now" gets one that
// does not cross midnight, whatever the hour it runs at.
class ShiftedClock : public shell::Clock {
 public:
  explicit ShiftedClock(QTime dayTime) {
    const QDateTime now = QDateTime::currentDateTime();
    shiftMs_ = now.msecsTo(QDateTime(now.date(), dayTime));
  }
  QDateTime Now() const override { return QDateTime::currentDateTime().addMSecs(shiftMs_); }

 private:
  qint64 shiftMs_ = 0;
};

}  // namespace testsupport
