/*
 * Registers the polling parts with the context in one call and adds the journal table to the main
 * window's table command.
 */
#include "polling_register.h"

#include "console_register.h"
#include "database/kinds.h"
#include "dial_layer.h"
#include "group_erase.h"
#include "journal.h"
#include "manual_modem.h"
#include "modem_test.h"
#include "poll_machine.h"
#include "poll_log.h"
#include "registry_hooks.h"
#include "shell/app_context.h"
#include "shell/file_stamps.h"
#include "shell/main_hooks.h"

namespace polling {

void RegisterPolling(shell::AppContext& ctx) {
  RegisterPollLog(ctx);
  RegisterDialLayer(ctx);
  RegisterManualModem(ctx);
  RegisterModemTest(ctx);
  RegisterConsole(ctx);
  auto& open = ctx.Part<shell::MainHooks>().OpenTabKind;
  // The handler already in the slot is copied into the lambda before the slot is overwritten, so
  // kinds other than Join still reach it.
  open = [&ctx, below = open](quint32 kind, const QString& ident) {
    if (kind == database::kind::Join) OpenTab_Join(ctx, shell::StampYYMMDD(ctx));
    else if (below) below(kind, ident);
  };
  BindRegistryHooks(ctx);
  RegisterPollMachine(ctx);
  RegisterGroupErase(ctx);
}

}  // namespace polling
