#pragma once
#include <QPointer>

class QWidget;

namespace shell {
class AppContext;
}

namespace devlink {
class TDebug_RS;
class TInRS232;

// The link's long-lived windows, the debugger TDebug_RS and the settings window TInRS232,
// created at start-up with the main window as owner; the link's slots are bound to their
// routines.
class LinkWindows {
 public:
  LinkWindows(shell::AppContext& ctx, QWidget* owner);
  ~LinkWindows();

  // The main menu's УСТАНОВКИ: captions, LangBefore, modal.
  void ShowInRS232();
  // The debugger, modal.
  void ShowDebugRS();

  TInRS232& Settings() { return *settings_; }
  TDebug_RS& Debugger() { return *debugger_; }

 private:
  shell::AppContext& ctx_;
  QPointer<TDebug_RS> debugger_;
  QPointer<TInRS232> settings_;
};

}  // namespace devlink
