#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace shell {

// What the windows ask of the desktop: documents, addresses, sibling programs, the tray icon
// and window blinking. The platform layer fills the slots (platform::BindDesktop); an empty
// slot does nothing and reports failure.
struct DesktopServices {
  std::function<bool(const QString&)> OpenDocument;
  std::function<bool(const QString&)> OpenAddress;
  std::function<bool(const QString&, const QStringList&)> StartDetached;
  std::function<bool()> TrayAvailable;
  // Shows the tray icon; the two handlers take the left and the right click.
  std::function<void(const QIcon&, const QString&, std::function<void()>, std::function<void()>)> AddTrayIcon;
  std::function<void()> TrayIconRemove;
  std::function<void(QWidget*, bool)> FlashWindow;
};

}  // namespace shell
