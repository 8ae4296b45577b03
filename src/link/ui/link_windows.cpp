/*
 * Creates the debugger and settings windows once, as children of the main window, and registers
 * the openers through which the main window shows them. The openers capture this object, so the
 * destructor takes them back before deleting the windows.
 */
#include "link_windows.h"

#include "debug_window.h"
#include "settings_window.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/main_window.h"

namespace devlink {

LinkWindows::LinkWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : ctx_(ctx), debugger_(new TDebug_RS(ctx, &owner)), settings_(new TInRS232(ctx, &owner)) {
  QObject::connect(settings_, &TInRS232::ControlRsRequested, &owner, &shell::TMenuCorr::RunHap_QT);
  auto& main = ctx.Part<shell::MainHooks>();
  main.ShowInRS232 = [this] { ShowInRS232(); };
  main.FormOpeners.insert(QStringLiteral("TInRS232"), [this](int) { ShowInRS232(); });
  main.FormOpeners.insert(QStringLiteral("TDebug_RS"), [this](int) { ShowDebugRS(); });
}

LinkWindows::~LinkWindows() {
  auto& main = ctx_.Part<shell::MainHooks>();
  main.ShowInRS232 = nullptr;
  main.FormOpeners.remove(QStringLiteral("TInRS232"));
  main.FormOpeners.remove(QStringLiteral("TDebug_RS"));
  // The QPointer is null if the owner has already destroyed its child, and deleting null does
  // nothing.
  delete settings_;
  delete debugger_;
}

TInRS232& LinkWindows::Settings() { return *settings_; }

TDebug_RS& LinkWindows::Debugger() { return *debugger_; }

// The qualified name selects the free function; unqualified, the call would find this member.
void LinkWindows::ShowInRS232() { devlink::ShowInRS232(ctx_, *settings_); }

void LinkWindows::ShowDebugRS() { debugger_->exec(); }

}  // namespace devlink
