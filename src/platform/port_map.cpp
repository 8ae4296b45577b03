#include "port_map.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

int ComPortNumber(const QString& name) {
  if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) return 0;
  bool ok = false;
  const int n = name.mid(3).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

QString PortDevicePath(const QString& dirProg, int n) {
  const QString link = QDir(dirProg).filePath(QStringLiteral("Ports/COM%1").arg(n));
  if (QFileInfo(link).isSymLink() || QFileInfo::exists(link)) return link;
  return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

QString PortDeviceForName(const QString& dirProg, const QString& name) {
  const int n = ComPortNumber(name);
  return n > 0 ? PortDevicePath(dirProg, n) : name;
}

}  // namespace platform
