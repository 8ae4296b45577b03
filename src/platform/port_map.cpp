#include "port_map.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>

namespace platform {

QString PortDevicePath(const QString& dirProg, int n) {
  if (n < 1) return QString();
  QString dir = dirProg;
  if (!dir.endsWith('/')) dir += '/';
  const QString link = dir + QStringLiteral("Ports/COM%1").arg(n);
  const QFileInfo info(link);
  if (info.isSymLink() || info.exists()) return link;
  return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

QString PortDevicePath(const QString& dirProg, const QString& portName) {
  static const QRegularExpression com(QStringLiteral("^COM([0-9]+)$"));
  const QRegularExpressionMatch m = com.match(portName);
  return m.hasMatch() ? PortDevicePath(dirProg, m.captured(1).toInt()) : QString();
}

bool PortExists(const QString& dirProg, const QString& portName) {
  const QString device = PortDevicePath(dirProg, portName);
  if (device.isEmpty() || !QFileInfo::exists(device)) return false;
  QSerialPort port(device);
  if (port.open(QIODevice::ReadWrite)) {
    port.close();
    return true;
  }
  return port.error() == QSerialPort::PermissionError;
}

}  // namespace platform
