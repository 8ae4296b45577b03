#pragma once
#include <QString>
#include <QStringList>

#include "serial_component.h"

namespace platform {

// Probes a serial device by opening it. Present: it exists (held open elsewhere counts);
// NoAccess: it exists but this user may not open it.
enum class ProbeResult { Present, NoAccess, Absent };
ProbeResult ProbeDevice(const QString& devicePath);

// The port probe for a port name ("COM3" or a device path) below the program folder.
bool PortExists(const QString& dirProg, const QString& name);

// "COM1" .. "COM<count>" that exist, in order.
QStringList ExistingPorts(const QString& dirProg, int count);

// A person-readable reason for a failed open, in the interface language (1 UA, 2 RU,
// 3 EN); empty when there is nothing to add.
QString OpenFailureText(OpenFailure failure, const QString& name, int lang);

}  // namespace platform
