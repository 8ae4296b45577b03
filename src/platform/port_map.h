#pragma once
#include <QString>

namespace platform {

// The device behind the port name "COMn" (n from 1): the link Ports/COMn in the program
// folder when it is there (a tty or a pseudo-terminal), else /dev/ttyS<n-1>. Empty for a
// name that is not "COM" followed by a number of 1 or more.
QString PortDevicePath(const QString& dirProg, const QString& portName);
QString PortDevicePath(const QString& dirProg, int n);

// True when the port's device opens for reading and writing, or refuses for lack of rights
// or because another program holds it (the port is there); false otherwise.
bool PortExists(const QString& dirProg, const QString& portName);

}  // namespace platform
