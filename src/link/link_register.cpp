#include "link_register.h"

#include "classic_link.h"
#include "debug_dump.h"
#include "link_settings.h"
#include "settings_layout.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

namespace devlink {

void RegisterLink(shell::AppContext& ctx) {
  ctx.Part<shell::Hooks>().SettingsRead = [&ctx] { ApplyLinkSettings(ctx); };
  ctx.Part<shell::MainHooks>().SetWaitWr = [&ctx](bool newer) { SetWaitWr(ctx, newer); };
  BindSettingsHooks(ctx);
  BindDebugHooks(ctx);
}

}  // namespace devlink
