/*
 * Connects the shell's desktop slots to this platform's functions and keeps one tray icon behind
 * two of them. The add and remove slots share a guarded pointer: the first add creates the icon,
 * later adds reuse it, and a remove before any add does nothing.
 */
#include "bind_desktop.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <memory>

#include "desktop.h"
#include "platform/process_start.h"
#include "shell/app_context.h"
#include "shell/ui/desktop_services.h"
#include "tray_icon.h"

namespace platform {

void BindDesktop(shell::AppContext& ctx) {
  auto& d = ctx.Part<shell::DesktopServices>();
  d.OpenDocument = OpenDocument;
  d.OpenAddress = OpenAddress;
  d.StartDetached = StartDetached;
  d.FlashWindow = FlashWindow;
  d.TrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
  // The context owns the icon as its parent; QPointer turns null when the icon is destroyed, so
  // neither slot is left with a dangling pointer.
  auto tray = std::make_shared<QPointer<TrayIcon>>();
  d.AddTrayIcon = [&ctx, tray](const QIcon& icon, const QString& tip, std::function<void()> left,
                               std::function<void()> right) {
    if (!*tray) *tray = new TrayIcon(&ctx);
    // Drops the handlers of an earlier add; without this, one click after two adds would run both
    // the old and the new handlers.
    QObject::disconnect(*tray, nullptr, nullptr, nullptr);
    QObject::connect(*tray, &TrayIcon::LeftClicked, &ctx, left);
    QObject::connect(*tray, &TrayIcon::RightClicked, &ctx, right);
    (*tray)->Add(icon, tip);
  };
  d.TrayIconRemove = [tray] {
    if (*tray) (*tray)->Remove();
  };
}

}  // namespace platform
