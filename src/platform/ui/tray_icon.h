#pragma once
#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace platform {

// The notification-area icon of the main window (id 1 of the original design). A left click
// and a right click are reported separately; the owner pops its menu or shows its text.
class TrayIcon : public QObject {
  Q_OBJECT
 public:
  explicit TrayIcon(QObject* parent = nullptr);
  ~TrayIcon() override;

  // Shows the icon with the tip; adding twice keeps one icon.
  void Add(const QIcon& icon, const QString& tip);
  void Remove();
  bool Shown() const;

 signals:
  void LeftClicked();
  void RightClicked();

 private:
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace platform
