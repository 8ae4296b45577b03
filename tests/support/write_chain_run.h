#pragma once
#include <initializer_list>

#include "link/classic_link.h"
#include "link/link_timer.h"
#include "link/new_sender.h"
#include "params/sp_par_modbus.h"
#include "shell/app_context.h"
#include "support/paged_sim_link.h"

namespace testsupport {

// The single-parameter window's Modbus core run to its close against the in-process
// simulator, its timers fired by hand (the reply time-out every twentieth round).
inline void RunSpParWindow(shell::AppContext& ctx, params::SpParModbus& sp, PagedSimLink& sim) {
  bool closed = false;
  sp.closeWindow = [&closed] { closed = true; };
  ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
  sp.Start();
  for (int i = 0; i < 400 && !closed; ++i) {
    sim.Pump();
    for (devlink::LinkTimer* t : {&sp.tContrVers, &sp.tSetPass, &sp.tContrCom_MB}) t->Fire();
    if (i % 20 == 19 && !ctx.Part<devlink::NewSender>().tRSV_ToutC.Fire()) sp.tPass.Fire();
  }
  sp.Stop();
  ctx.Part<devlink::ClassicLink>().OneParBusy = 0;
}

// A write chain run until its window closes (open turns false): its step timers, the
// simulator's replies, then its chain timer, round by round. The rounds run.
inline int RunChainRounds(devlink::LinkTimer& chainTimer, std::initializer_list<devlink::LinkTimer*> steps,
                          PagedSimLink& sim, const bool& open, int limit) {
  int rounds = 0;
  while (open && rounds < limit) {
    for (devlink::LinkTimer* t : steps) t->Fire();
    sim.Pump();
    if (!chainTimer.Fire()) break;
    ++rounds;
  }
  return rounds;
}

}  // namespace testsupport
