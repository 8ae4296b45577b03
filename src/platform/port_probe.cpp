/*
 * Tests for serial devices with a bare POSIX open, without configuring the line. errno decides
 * between NoAccess, Present and Absent, PortExists counts everything but Absent as there, and
 * ExistingPorts runs that test for COM1 up to the given count. OpenFailureText separately words a
 * failed open in three languages.
 */
#include "port_probe.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "port_map.h"

namespace platform {

ProbeResult ProbeDevice(const QString& devicePath) {
  const QByteArray path = QFile::encodeName(devicePath);
  // O_NONBLOCK keeps the open from waiting for a carrier, O_NOCTTY keeps the device from becoming
  // the controlling terminal, and O_CLOEXEC closes the descriptor in programs started meanwhile.
  const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return ProbeResult::Present;
  }
  switch (errno) {
    case EACCES:
    case EPERM:
      return ProbeResult::NoAccess;
    // A busy device exists, even though this open failed.
    case EBUSY:
      return ProbeResult::Present;
    default:  // ENOENT, ENXIO, ENODEV, EIO (a ttyS node without a UART behind it)
      return ProbeResult::Absent;
  }
}

bool PortExists(const QString& dirProg, const QString& name) {
  if (name.isEmpty()) return false;
  // NoAccess counts as existing, so a port the user lacks rights for is still listed.
  return ProbeDevice(PortDeviceForName(dirProg, name)) != ProbeResult::Absent;
}

QStringList ExistingPorts(const QString& dirProg, int count) {
  QStringList names;
  // A count below 1 gives an empty list.
  for (int n = 1; n <= count; ++n) {
    const QString name = QStringLiteral("COM%1").arg(n);
    if (PortExists(dirProg, name)) names << name;
  }
  return names;
}

QString OpenFailureText(OpenFailure failure, const QString& name, int lang) {
  switch (failure) {
    case OpenFailure::NotFound:
      return lang == 1   ? QStringLiteral("Порт %1 не знайдено").arg(name)
             : lang == 3 ? QStringLiteral("Port %1 not found").arg(name)
                         : QStringLiteral("Порт %1 не найден").arg(name);
    case OpenFailure::NoAccess:
      return lang == 1 ? QStringLiteral("Немає прав на порт %1: додайте користувача до групи dialout і увійдіть знову")
                             .arg(name)
             : lang == 3
                 ? QStringLiteral("No permission for port %1: add the user to the dialout group and log in again")
                       .arg(name)
                 : QStringLiteral("Нет прав на порт %1: добавьте пользователя в группу dialout и войдите снова")
                       .arg(name);
    case OpenFailure::Busy:
      return lang == 1   ? QStringLiteral("Порт %1 зайнятий іншою програмою").arg(name)
             : lang == 3 ? QStringLiteral("Port %1 is in use by another program").arg(name)
                         : QStringLiteral("Порт %1 занят другой программой").arg(name);
    default:
      return {};
  }
}

}  // namespace platform
