#pragma once
#include <QDir>
#include <QFile>
#include <QString>

#include "support/immutable_flag.h"

namespace pollingtest {

// A folder in which no file can be created: read-only, or, for root, which read-only does
// not stop, immutable. locked() is false where neither works here.
class LockedFolder {
 public:
  explicit LockedFolder(QString path) : path_(std::move(path)) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    if (CanCreate()) immutable_ = testsupport::SetImmutable(path_, true);
    locked_ = !CanCreate();
  }
  ~LockedFolder() {
    if (immutable_) testsupport::SetImmutable(path_, false);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  bool locked() const { return locked_; }

 private:
  bool CanCreate() const {
    QFile probe(path_ + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
  }
  QString path_;
  bool immutable_ = false;
  bool locked_ = false;
};

}  // namespace pollingtest
