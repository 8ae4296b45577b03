#include "link_timer.h"

namespace devlink {

LinkTimer::LinkTimer() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Expire(); });
}

void LinkTimer::Start(int intervalMs) {
  interval_ = intervalMs;
  active_ = true;
  if (!manual_) timer_.start(intervalMs);
}

void LinkTimer::Stop() {
  active_ = false;
  timer_.stop();
}

void LinkTimer::SetManual(bool manual) {
  manual_ = manual;
  if (manual_) timer_.stop();
}

bool LinkTimer::Fire() {
  if (!active_) return false;
  Expire();
  return true;
}

void LinkTimer::Expire() {
  active_ = false;
  if (onTimeout) onTimeout();
}

}  // namespace devlink
