#pragma once
#include <QDateTime>
#include <functional>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace devices {

// A one-shot timer of the controller's windows that keeps the time it is due on the
// context's clock. In manual mode it never fires by itself: a test that runs the windows on
// a set clock moves the clock to the earliest due timer and fires it.
class ClockedTimer {
 public:
  explicit ClockedTimer(shell::AppContext& ctx);
  std::function<void()> onTimeout;

  void Start(int intervalMs);
  void Stop() { timer_.Stop(); }
  bool IsActive() const { return timer_.IsActive(); }
  int Interval() const { return timer_.Interval(); }
  const QDateTime& Due() const { return due_; }
  void SetManual(bool manual) { timer_.SetManual(manual); }
  bool Fire() { return timer_.Fire(); }

 private:
  shell::AppContext& ctx_;
  devlink::LinkTimer timer_;
  QDateTime due_;
};

}  // namespace devices
