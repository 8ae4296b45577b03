/*
 * Hands a one-shot action to Qt's precise timer, bound to its owner.
 */
#include "clock.h"

#include <QTimer>

namespace shell {

void Clock::CallAfter(int ms, const QObject* owner, std::function<void()> action) {
  QTimer::singleShot(ms, Qt::PreciseTimer, owner, std::move(action));
}

}  // namespace shell
