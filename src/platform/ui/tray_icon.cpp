/*
 * Wraps the system tray icon and turns its activation reasons into separate left-click and
 * right-click signals. Other reasons, such as a double or middle click, are not passed on. Hiding
 * keeps the object and its connections, so the icon can be shown again.
 */
#include "tray_icon.h"

#include <QSystemTrayIcon>

namespace platform {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), tray_(new QSystemTrayIcon(this)) {
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) emit LeftClicked();
    if (reason == QSystemTrayIcon::Context) emit RightClicked();
  });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::Add(const QIcon& icon, const QString& tip) {
  // The icon is set before show(), since Qt warns when an icon-less tray entry is made visible.
  tray_->setIcon(icon);
  tray_->setToolTip(tip);
  tray_->show();
}

void TrayIcon::Remove() { tray_->hide(); }

bool TrayIcon::Shown() const { return tray_->isVisible(); }

}  // namespace platform
