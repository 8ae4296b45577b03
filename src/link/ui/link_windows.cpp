#include "link_windows.h"

#include "debug_window.h"
#include "link/debug_dump.h"
#include "link/settings_layout.h"
#include "settings_window.h"
#include "shell/app_context.h"

namespace devlink {

LinkWindows::LinkWindows(shell::AppContext& ctx, QWidget* owner)
    : ctx_(ctx), debugger_(new TDebug_RS(ctx, owner)), settings_(new TInRS232(ctx, owner)) {
  BindDebugHooks(ctx);
  BindSettingsHooks(ctx);
}

LinkWindows::~LinkWindows() {
  delete settings_;
  delete debugger_;
}

void LinkWindows::ShowInRS232() { devlink::ShowInRS232(ctx_, *settings_); }

void LinkWindows::ShowDebugRS() { debugger_->exec(); }

}  // namespace devlink
