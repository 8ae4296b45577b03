#include "single_instance.h"

#include <QDir>

namespace platform {

QString SingleInstance::LockPath(const QString& dirProg, const QString& name) {
  return QDir(dirProg).filePath(name + ".lock");
}

bool SingleInstance::Acquire(const QString& dirProg, const QString& name) {
  Release();
  QDir().mkpath(dirProg);
  lock_ = std::make_unique<QLockFile>(LockPath(dirProg, name));
  // A running holder never goes stale by age; only a dead one is taken over.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return true;
  lock_.reset();
  return false;
}

void SingleInstance::Release() {
  if (lock_) lock_->unlock();
  lock_.reset();
}

}  // namespace platform
