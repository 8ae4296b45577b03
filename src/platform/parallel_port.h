#pragma once
#include <QString>

namespace platform {

// The parallel-port device n (from 0) of the port I/O layer: /dev/parport<n>.
QString ParPortDevicePath(int n);
bool ParPortExists(int n);

}  // namespace platform
