/*
 * Hands documents, addresses and window alerts to the desktop through Qt, reporting whether an
 * open request was accepted.
 */
#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace platform {

bool OpenDocument(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool OpenAddress(const QString& address) {
  QUrl url = QUrl::fromUserInput(address);
  // fromUserInput would read a bare mail address as a web address with a user name, so mailto is
  // forced unless a scheme is written out.
  if (address.contains('@') && !address.contains("://")) url = QUrl("mailto:" + address);
  return url.isValid() && QDesktopServices::openUrl(url);
}

void FlashWindow(QWidget* window, bool on) {
  if (window && on) QApplication::alert(window, 500);
}

}  // namespace platform
