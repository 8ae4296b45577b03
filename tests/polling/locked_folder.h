#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace pollingtest {

// A folder in which no file can be created: read-only, or, for root, which read-only does
// not stop, immutable. locked() is false where neither works here.
class LockedFolder {
 public:
  explicit LockedFolder(QString path) : path_(std::move(path)) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
    if (CanCreate()) immutable_ = SetImmutable(true);
    locked_ = !CanCreate();
  }
  ~LockedFolder() {
    if (immutable_) SetImmutable(false);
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
  bool SetImmutable(bool on) const {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }

  QString path_;
  bool immutable_ = false;
  bool locked_ = false;
};

}  // namespace pollingtest
