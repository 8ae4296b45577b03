/*
 * Maps a parallel port number to its device node, so 0 gives /dev/parport0, and tests for it.
 */
#include "parallel_port.h"

#include <QFileInfo>

namespace platform {

QString ParPortDevicePath(int n) { return QStringLiteral("/dev/parport%1").arg(n); }

bool ParPortExists(int n) { return QFileInfo::exists(ParPortDevicePath(n)); }

bool PpdevInterfacePresent() {
#if defined(__linux__)
  return true;
#else
  return false;
#endif
}

}  // namespace platform
