/*
 * Arms the wrapped timer, noting beforehand the moment it falls due on the context's clock.
 */
#include "clocked_timer.h"

#include "shell/app_context.h"

namespace devices {

ClockedTimer::ClockedTimer(shell::AppContext& ctx) : ctx_(ctx) {
  timer_.onTimeout = [this] {
    if (onTimeout) onTimeout();
  };
}

void ClockedTimer::Start(int intervalMs) {
  due_ = ctx_.clock().Now().addMSecs(intervalMs);
  timer_.Start(intervalMs);
}

}  // namespace devices
