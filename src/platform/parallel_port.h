#pragma once
#include <QString>

namespace platform {

// The parallel-port device n (from 0) of the port I/O layer: /dev/parport<n>.
QString ParPortDevicePath(int n);
bool ParPortExists(int n);
// The port I/O library of the parallel port is the kernel's ppdev interface, which every
// Linux build has; a missing port device is found when the port is opened.
bool PpdevInterfacePresent();

}  // namespace platform
