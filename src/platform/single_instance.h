#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace platform {

// The program's named mutex: a lock file in the program folder. The first copy holds it
// until its process ends; a lock left by a copy that died is taken over.
class SingleInstance {
 public:
  // Lock file name for the mutex name, below dirProg.
  static QString LockPath(const QString& dirProg, const QString& name);

  // Takes the lock; false when another running copy holds it.
  bool Acquire(const QString& dirProg, const QString& name);
  bool Held() const { return lock_ && lock_->isLocked(); }
  void Release();

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform
