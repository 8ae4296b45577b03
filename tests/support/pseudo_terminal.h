#pragma once
#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace testsupport {

// A pseudo-terminal whose follower side stands in for a serial port.
class Pty {
 public:
  Pty() : fd_(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (fd_ >= 0 && grantpt(fd_) == 0 && unlockpt(fd_) == 0) name_ = QString::fromLocal8Bit(ptsname(fd_));
  }
  ~Pty() { HangUp(); }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
  const QString& name() const { return name_; }
  // Bytes the device sends: they arrive at the follower side.
  bool Write(const QByteArray& bytes) { return fd_ >= 0 && ::write(fd_, bytes.constData(), size_t(bytes.size())) == bytes.size(); }
  // The device goes away: the follower side hangs up.
  void HangUp() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  QString name_;
};

}  // namespace testsupport
