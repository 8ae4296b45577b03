/*
 * Turns names such as COM3 into device paths and finds out whether those devices open. Lookups by
 * COM name go through PortDevicePath, which prefers a link in the Ports folder over the ttyS
 * device; PortExists and ProbePort open the result, and LinkPort creates the link that later
 * lookups follow. Nothing is cached, so a changed link takes effect at the next call.
 */
#include "port_map.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include "shell/port_texts.h"

namespace platform {

namespace {

QString LinkPath(const QString& dirProg, int n) {
  QString dir = dirProg;
  if (!dir.endsWith('/')) dir += '/';
  return dir + QStringLiteral("Ports/COM%1").arg(n);
}

}  // namespace

QString PortDevicePath(const QString& dirProg, int n) {
  if (n < 1) return QString();
  const QString link = LinkPath(dirProg, n);
  const QFileInfo info(link);
  // exists() follows links, so isSymLink() is what keeps a dangling link in use instead of falling
  // back to ttyS.
  if (info.isSymLink() || info.exists()) return link;
  // COM numbers start at 1 and ttyS at 0: COM3 becomes /dev/ttyS2.
  return QStringLiteral("/dev/ttyS%1").arg(n - 1);
}

QString PortDevicePath(const QString& dirProg, const QString& portName) {
  return PortDevicePath(dirProg, shell::ComNumber(portName));
}

bool PortExists(const QString& dirProg, const QString& portName) {
  const QString device = PortDevicePath(dirProg, portName);
  if (device.isEmpty() || !QFileInfo::exists(device)) return false;
  QSerialPort port(device);
  if (port.open(QIODevice::ReadWrite)) {
    port.close();
    return true;
  }
  // Qt gives PermissionError both for missing rights and for a port held by another program;
  // either way the port is there.
  return port.error() == QSerialPort::PermissionError;
}

QString PortDeviceText(const QString& dirProg, const QString& portName) {
  const QString device = portName.startsWith(QLatin1Char('/')) ? portName : PortDevicePath(dirProg, portName);
  const QFileInfo info(device);
  if (!info.isSymLink()) return device;
  return device + QStringLiteral(" -> ") + info.symLinkTarget();
}

OpenFailure OpenFailureFromQt(QSerialPort::SerialPortError error) {
  switch (error) {
    case QSerialPort::NoError: return OpenFailure::None;
    case QSerialPort::DeviceNotFoundError: return OpenFailure::NotFound;
    case QSerialPort::PermissionError: return OpenFailure::NoAccess;
    case QSerialPort::OpenError: return OpenFailure::Busy;
    default: return OpenFailure::Other;
  }
}

PortProbe ProbeDevice(const QString& device) {
  PortProbe probe{device, OpenFailure::None, QString()};
  if (device.isEmpty()) {
    probe.failure = OpenFailure::NotFound;
    return probe;
  }
  QSerialPort port(device);
  if (port.open(QIODevice::ReadWrite)) {
    port.close();
    return probe;
  }
  probe.failure = OpenFailureFromQt(port.error());
  // A failed open must not come back as None, which callers read as success.
  if (probe.failure == OpenFailure::None) probe.failure = OpenFailure::Other;
  probe.reason = port.errorString();
  return probe;
}

PortProbe ProbePort(const QString& dirProg, const QString& portName) {
  PortProbe probe = ProbeDevice(PortDevicePath(dirProg, portName));
  probe.device = PortDeviceText(dirProg, portName);
  return probe;
}

QList<SerialDevice> SerialDevices() {
  QList<SerialDevice> devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    devices.push_back({info.systemLocation(), info.description()});
  return devices;
}

bool LinkPort(const QString& dirProg, const QString& portName, const QString& device) {
  const int n = shell::ComNumber(portName);
  if (n < 1) return false;
  const QString link = LinkPath(dirProg, n);
  const QFileInfo info(link);
  if (info.isSymLink()) {
    // symLinkTarget() is absolute, so the device is made absolute before comparing.
    if (info.symLinkTarget() == QFileInfo(device).absoluteFilePath()) return true;
    // Removes the link itself, not the device it points to.
    if (!QFile::remove(link)) return false;
  } else if (info.exists()) {
    return false;
  }
  return QDir().mkpath(info.path()) && QFile::link(device, link);
}

}  // namespace platform
