#pragma once
#include <QKeyEvent>

namespace dbreports {

// The key a key release let go of; 0 for any other event.
inline int ReleasedKey(const QEvent* event) {
  return event->type() == QEvent::KeyRelease ? static_cast<const QKeyEvent*>(event)->key() : 0;
}

}  // namespace dbreports
