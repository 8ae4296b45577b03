/*
 * Chains the port checks by short circuit, so a later check does not run once an earlier one
 * refuses.
 */
#include "exchange_port_ready.h"

#include "archives/common/port_ready.h"
#include "exchange_window_hooks.h"
#include "shell/app_context.h"

namespace archives {

bool CheckPortReady(shell::AppContext& ctx) {
  if (PortBusy(ctx) || !CorPortPresent(ctx)) return false;
  auto& modemOk = ctx.Part<ExchWindowHooks>().ModemLinkOk;
  return !modemOk || modemOk();
}

}  // namespace archives
