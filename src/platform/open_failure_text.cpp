/*
 * Turns open failures and probe results into text for the user. OpenFailureText picks a sentence
 * by failure kind and language; PortProbeText puts the device and the system's reason first and
 * borrows that sentence as a second line for two kinds of failure. A language other than 1 or 3
 * gets the Russian text.
 */
#include "open_failure_text.h"

namespace platform {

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

QString PortProbeText(const PortProbe& probe, const QString& name, int lang) {
  if (probe.failure == OpenFailure::None) return probe.device;
  // A failure without a device means the name gave no path, so the message is about the name
  // itself.
  if (probe.device.isEmpty())
    return lang == 1   ? QStringLiteral("\"%1\" не є назвою порту COMn").arg(name)
           : lang == 3 ? QStringLiteral("\"%1\" is not a port name COMn").arg(name)
                       : QStringLiteral("\"%1\" не имя порта COMn").arg(name);
  QString text = probe.device;
  if (!probe.reason.isEmpty()) text += QStringLiteral(": ") + probe.reason;
  // Other kinds add no second line: /dev/ttyS1 with the reason "No such device" stays "/dev/ttyS1:
  // No such device".
  if (probe.failure == OpenFailure::NoAccess || probe.failure == OpenFailure::Busy)
    text += QLatin1Char('\n') + OpenFailureText(probe.failure, name, lang);
  return text;
}

}  // namespace platform
