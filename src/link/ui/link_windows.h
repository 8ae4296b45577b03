#pragma once
#include <QPointer>

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace devlink {
class TDebug_RS;
class TInRS232;

// The link's long-lived windows, the debugger TDebug_RS and the settings window TInRS232,
// created at start-up with the main window as owner; the main window opens them by name
// and through its УСТАНОВКИ command.
class LinkWindows {
 public:
  LinkWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~LinkWindows();

  // The main menu's УСТАНОВКИ: captions, LangBefore, modal.
  void ShowInRS232();
  // The debugger, modal.
  void ShowDebugRS();

  TInRS232& Settings();
  TDebug_RS& Debugger();

 private:
  shell::AppContext& ctx_;
  QPointer<TDebug_RS> debugger_;
  QPointer<TInRS232> settings_;
};

}  // namespace devlink
