#pragma once
#include <QKeyEvent>

namespace devices {

// The key codes the telemetry windows' cores take: F10 121, Space 32, others 0.
inline int ProgramKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_F10 ? 121 : event->key() == Qt::Key_Space ? 32 : 0;
}

}  // namespace devices
