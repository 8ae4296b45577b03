#include "link_register.h"

#include "classic_link.h"
#include "debug_dump.h"
#include "link_settings.h"
#include "settings_layout.h"
#include "handlers.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

namespace devlink {

void RegisterLink(shell::AppContext& ctx) {
  // The port set-up pauses and the write wait: the program's one waiting primitive.
  ctx.Part<Handlers>().DelayMs = shell::DelayMs;
  ctx.Part<shell::Hooks>().SettingsRead = [&ctx] { ApplyLinkSettings(ctx); };
  ctx.Part<shell::MainHooks>().SetWaitWr = [&ctx](bool newer) { SetWaitWr(ctx, newer); };
  BindSettingsHooks(ctx);
  BindDebugHooks(ctx);
}

}  // namespace devlink
