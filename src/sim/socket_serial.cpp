/*
 * Carries bytes between a socket descriptor and the serial component interface. Open arms a
 * notifier whose signal leads to one read and one Received. Close only disarms it, so the port can
 * be reopened; the destructor closes the descriptor.
 */
#include "socket_serial.h"

#include <cerrno>
#include <unistd.h>

namespace sim {

SocketSerial::SocketSerial(int fd, QObject* parent)
    : SerialComponent(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
  notifier_.setEnabled(false);
  connect(&notifier_, &QSocketNotifier::activated, this, [this] { ReadAvailable(); });
}

SocketSerial::~SocketSerial() {
  notifier_.setEnabled(false);
  if (fd_ >= 0) ::close(fd_);
}

bool SocketSerial::Open() {
  open_ = fd_ >= 0;
  notifier_.setEnabled(open_);
  return open_;
}

bool SocketSerial::Close() {
  open_ = false;
  notifier_.setEnabled(false);
  return true;
}

bool SocketSerial::Write(const QByteArray& bytes) {
  if (!open_) return false;
  // A socket may take only part of the bytes, so the rest is sent again; EINTR just repeats the
  // call.
  for (qsizetype at = 0; at < bytes.size();) {
    const ssize_t n = ::write(fd_, bytes.constData() + at, size_t(bytes.size() - at));
    if (n < 0 && errno != EINTR) return false;
    if (n > 0) at += n;
  }
  return true;
}

bool SocketSerial::SetBaudRate(qint32 rate) {
  rate_ = rate;
  return true;
}

void SocketSerial::ReadAvailable() {
  char buf[4096];
  const ssize_t n = ::read(fd_, buf, sizeof buf);
  if (n > 0 && open_) emit Received(QByteArray(buf, int(n)));
  // A descriptor at end of file stays readable and would fire the notifier endlessly.
  if (n == 0) notifier_.setEnabled(false);  // the server end is closed
}

}  // namespace sim
