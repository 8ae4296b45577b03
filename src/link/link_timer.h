#pragma once
#include <QTimer>
#include <functional>
#include <memory>

namespace shell {
class AppContext;
}

namespace devlink {

// A one-shot timer of the link (the reply time-out, the write acknowledgement delay). Made
// with a context it runs on the context's clock, else on a timer of its own.
// In manual mode it never fires by itself: tests fire it with Fire(), so dialogue tests
// run without waiting.
class LinkTimer {
 public:
  LinkTimer();
  explicit LinkTimer(shell::AppContext& ctx);
  ~LinkTimer();
  LinkTimer(const LinkTimer&) = delete;
  LinkTimer& operator=(const LinkTimer&) = delete;
  std::function<void()> onTimeout;

  void Start(int intervalMs);
  void Stop();
  bool IsActive() const { return active_; }
  int Interval() const { return interval_; }
  void SetManual(bool manual);
  // Manual mode: runs the time-out now when the timer is active; true when it ran.
  bool Fire();

 private:
  void Expire();
  // The timer of its own, or the owner of its actions on the clock: made at the first start
  // that is not manual.
  QTimer& Timer();
  shell::AppContext* ctx_ = nullptr;
  std::unique_ptr<QTimer> timer_;
  bool manual_ = false, active_ = false, connected_ = false;
  int interval_ = 0;
  quint32 generation_ = 0;  // a start on the clock that a later start or stop overtook is void
};

}  // namespace devlink
