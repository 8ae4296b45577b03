#pragma once
#include <QTimer>
#include <functional>
#include <memory>

#include "shell/app_context.h"
#include "shell/clock.h"

namespace fuzzsupport {

// The fixed clock of a harness whose readers start timers: an action without delay is posted
// (FuzzContext::Flush runs it), one with a delay is dropped at once instead of waiting as a
// timer that never fires, so that inputs do not pile timers up.
class HandClock : public shell::FixedClock {
 public:
  using FixedClock::FixedClock;
  void CallAfter(int ms, const QObject* owner, std::function<void()> action) override {
    if (ms <= 0) QTimer::singleShot(0, owner, std::move(action));
  }
};

// Puts the hand clock in place of the context's clock (once per process: the context of Next
// keeps it).
inline void UseHandClock(shell::AppContext& ctx) {
  static const bool installed = (ctx.SetClock(std::make_unique<HandClock>(ctx.clock().Now())), true);
  Q_UNUSED(installed);
}

}  // namespace fuzzsupport
