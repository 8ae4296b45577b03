/*
 * Ties the link's two timers to their handlers and selects the delay before writes.
 */
#include "classic_link.h"

#include "handlers.h"
#include "shell/poll_flags.h"
#include "follow_ups.h"
#include "sender.h"
#include "shell/app_context.h"

namespace devlink {

ClassicLink::ClassicLink(shell::AppContext& c)
    : ctx(c), h(c.Part<Handlers>()), poll(c.Part<polling::PollFlags>()) {
  Timer1.onTimeout = [&c] { Timer1Timer(c); };
  Timer3.onTimeout = [&c] { AfterParWrite(c); };
}

// Copies the value, so a setting changed later counts only after another call.
void SetWaitWr(shell::AppContext& ctx, bool newer) {
  auto& L = ctx.Part<ClassicLink>();
  L.WaitWrMs = newer ? L.eTM_WaitWrNewP : L.eTM_WaitWr;
}

}  // namespace devlink
