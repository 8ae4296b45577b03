/*
 * Runs a one-shot time-out on a QTimer or on the context's clock; both end in Expire. Start, Stop
 * and Expire raise a generation number, which voids clock calls still pending.
 */
#include "link_timer.h"

#include "shell/app_context.h"

namespace devlink {

LinkTimer::LinkTimer() = default;

LinkTimer::LinkTimer(shell::AppContext& ctx) : ctx_(&ctx) {}

LinkTimer::~LinkTimer() = default;

QTimer& LinkTimer::Timer() {
  if (!timer_) {
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
  }
  return *timer_;
}

void LinkTimer::Start(int intervalMs) {
  interval_ = intervalMs;
  active_ = true;
  const quint32 generation = ++generation_;
  if (manual_) return;
  if (!ctx_) {
    // Connected at the first start: a timer on the context's clock never needs it.
    if (!connected_) QObject::connect(&Timer(), &QTimer::timeout, [this] { Expire(); });
    connected_ = true;
    Timer().start(intervalMs);
    return;
  }
  // After two starts in a row the first call holds generation 1 while generation_ is 2, so it does
  // nothing.
  ctx_->clock().CallAfter(intervalMs, &Timer(), [this, generation] {
    if (generation == generation_ && active_ && !manual_) Expire();
  });
}

void LinkTimer::Stop() {
  active_ = false;
  ++generation_;
  if (timer_) timer_->stop();
}

void LinkTimer::SetManual(bool manual) {
  manual_ = manual;
  if (manual_ && timer_) timer_->stop();
}

bool LinkTimer::Fire() {
  if (!active_) return false;
  Expire();
  return true;
}

// The state is cleared before the callback, so onTimeout may call Start and the new run stays
// active.
void LinkTimer::Expire() {
  active_ = false;
  ++generation_;
  if (onTimeout) onTimeout();
}

}  // namespace devlink
