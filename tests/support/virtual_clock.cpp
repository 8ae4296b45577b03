#include "virtual_clock.h"

#include <QCoreApplication>

#include <memory>

namespace testsupport {

namespace {
// Passes of the event loop without a due call after which nothing is left to happen.
constexpr int kIdlePasses = 4;
}  // namespace

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)) {}

void VirtualClock::CallAfter(int ms, const QObject* owner, std::function<void()> action) {
  Due d;
  d.owned = owner != nullptr;
  d.owner = const_cast<QObject*>(owner);
  d.action = std::move(action);
  due_.emplace(std::make_pair(now_ + std::max(ms, 0), seq_++), std::move(d));
  PostStep();
}

bool VirtualClock::Halted() const {
  if (!running_ || resuming_) return true;
  if (done_ && done_()) return true;
  return !due_.empty() && due_.begin()->first.first > limit_;
}

void VirtualClock::PostStep() {
  if (stepPosted_ || due_.empty() || Halted()) return;
  stepPosted_ = true;
  QMetaObject::invokeMethod(&anchor_, [this] { Step(); }, Qt::QueuedConnection);
}

// One due call per step; the next step is posted after it, behind whatever it posted.
void VirtualClock::Step() {
  stepPosted_ = false;
  if (due_.empty() || Halted()) return;
  auto first = due_.begin();
  now_ = std::max(now_, first->first.first);
  Due d = std::move(first->second);
  due_.erase(first);
  if (!d.owned || d.owner) d.action();
  PostStep();
}

void VirtualClock::Pass(QEventLoop& loop) {
  // Posted events that were already queued when the handler in hand began are sent here too:
  // the event dispatcher itself only looks again once something new is posted.
  QCoreApplication::sendPostedEvents();
  loop.processEvents(QEventLoop::AllEvents);
}

void VirtualClock::Wait(int ms) {
  const auto reached = std::make_shared<bool>(false);
  const int depth = ++waitDepth_;
  // Once the innermost wait is over, the clock stands still until its caller goes on.
  CallAfter(ms, &anchor_, [this, reached, depth] {
    *reached = true;
    if (depth == waitDepth_) resuming_ = true;
  });
  QEventLoop loop;
  while (!*reached && !Halted()) Pass(loop);
  --waitDepth_;
  resuming_ = false;
  PostStep();
}

bool VirtualClock::RunUntil(const std::function<bool()>& done, qint64 limitMs) {
  done_ = done;
  limit_ = limitMs;
  running_ = true;
  PostStep();
  int idle = 0;
  while (!done() && idle < kIdlePasses) {
    QEventLoop loop;
    Pass(loop);
    if (!due_.empty() && due_.begin()->first.first > limit_) break;
    idle = stepPosted_ ? 0 : idle + 1;
  }
  const bool ok = done();
  running_ = false;
  done_ = nullptr;
  return ok;
}

void VirtualClock::Tick() {
  if (driving_) CallAfter(kDriverTickMs, &anchor_, [this] { Tick(); });
}

void VirtualClock::Drive(const std::function<void()>& driver, qint64 limitMs) {
  limit_ = limitMs;
  running_ = true;
  driving_ = true;
  Tick();
  driver();
  driving_ = false;
  running_ = false;
}

}  // namespace testsupport
