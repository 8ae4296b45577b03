#pragma once
#include <QString>

namespace platform {

// "COMn" -> n (1..); 0 when the name is no COM port name.
int ComPortNumber(const QString& name);

// The device behind COMn: the link Ports/COMn in the program folder when it is there
// (a tty or a pseudo-terminal), else /dev/ttyS<n-1>.
QString PortDevicePath(const QString& dirProg, int n);

// Device path for a port name: COMn through the map above, any other name as it stands.
QString PortDeviceForName(const QString& dirProg, const QString& name);

}  // namespace platform
