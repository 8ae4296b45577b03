#include "paced_server.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

void MakeRaw(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return;
  cfmakeraw(&t);
  tcsetattr(fd, TCSANOW, &t);
}

constexpr long long kSpinNs = 200'000;
// Reply bytes reach the peer in bursts of a receive FIFO, each when its last byte is due.
constexpr size_t kFifoBytes = 16;

QString ErrnoText(const char* what) { return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno))); }

}  // namespace

PacedServer::PacedServer(Bytes feed, Bytes& output, int baud)
    : feed_(std::move(feed)), output_(output), byteNs_(baud > 0 ? 10'000'000'000LL / baud : 0) {
  output_ = [this](const QByteArray& bytes) { Queue(bytes); };
}

PacedServer::~PacedServer() {
  output_ = nullptr;
  if (pause_) *pause_ = nullptr;
  if (slaveFd_ >= 0) ::close(slaveFd_);
  if (fd_ >= 0) ::close(fd_);
}

PacedServer::Ns PacedServer::Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return Ns(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

bool PacedServer::OpenPty(QString* error) {
  fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0 || grantpt(fd_) != 0 || unlockpt(fd_) != 0) {
    if (error) *error = ErrnoText("posix_openpt");
    return false;
  }
  slavePath_ = QString::fromLocal8Bit(ptsname(fd_));
  // Held open so that the pair stays up while clients come and go.
  slaveFd_ = ::open(ptsname(fd_), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slaveFd_ >= 0) MakeRaw(slaveFd_);
  return true;
}

bool PacedServer::OpenDevice(const QString& path, QString* error) {
  fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    if (error) *error = ErrnoText("open");
    return false;
  }
  MakeRaw(fd_);
  slavePath_ = path;
  return true;
}

bool PacedServer::OpenSocketPair(int* clientFd, QString* error) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    if (error) *error = ErrnoText("socketpair");
    return false;
  }
  fd_ = ends[0];
  *clientFd = ends[1];
  return true;
}

void PacedServer::Queue(const QByteArray& bytes) {
  const Ns now = Now();
  for (char c : bytes) {
    outFree_ = std::max(outFree_, now) + byteNs_;
    out_.emplace_back(c, outFree_);
  }
}

void PacedServer::Pause(int ms) { outFree_ = std::max(outFree_, Now()) + Ns(ms) * 1'000'000LL; }

void PacedServer::ReadInput(Ns now) {
  char buf[4096];
  const ssize_t n = ::read(fd_, buf, sizeof buf);
  if (n <= 0) return;
  inDue_ = std::max(inDue_, now) + byteNs_ * n;
  inPending_.append(buf, int(n));
}

PacedServer::Ns PacedServer::BurstDue() const {
  // The FIFO also hands on what it holds once the line has been quiet for four byte times.
  const Ns quiet = std::max<Ns>(4 * byteNs_, 1'000'000);
  size_t n = 1;
  while (n < std::min(out_.size(), kFifoBytes) && out_[n].second - out_[n - 1].second <= quiet) ++n;
  return out_[n - 1].second;
}

void PacedServer::WriteDue(Ns now) {
  if (out_.empty() || BurstDue() > now) return;
  QByteArray due;
  while (!out_.empty() && out_.front().second <= now) {
    due.append(out_.front().first);
    out_.pop_front();
  }
  for (qsizetype at = 0; at < due.size();) {
    const ssize_t n = ::write(fd_, due.constData() + at, size_t(due.size() - at));
    if (n < 0 && errno != EINTR && errno != EAGAIN) return;
    if (n > 0) at += n;
  }
}

void PacedServer::Run(const std::atomic<bool>& stop) {
  prctl(PR_SET_TIMERSLACK, 1UL);  // wake on the byte, not up to 50 us later
  while (!stop.load()) {
    Ns now = Now();
    if (!inPending_.isEmpty() && now >= inDue_) {
      const QByteArray bytes = inPending_;
      inPending_.clear();
      feed_(bytes);
    }
    if (onIdle) onIdle();
    now = Now();
    WriteDue(now);
    Ns wake = now + 20'000'000;  // look at `stop` every 20 ms
    if (!inPending_.isEmpty()) wake = std::min(wake, inDue_);
    if (!out_.empty()) wake = std::min(wake, BurstDue());
    // The moments a peer can see, the end of a request and the last byte of a reply, are
    // kept to the bit time: a timed wake-up can come tens of microseconds late, so the
    // server sleeps until shortly before them and spins the rest.
    const bool seen = (!inPending_.isEmpty() && wake == inDue_) || (out_.size() <= kFifoBytes && !out_.empty() && wake == BurstDue());
    if (seen && wake - now <= kSpinNs) {
      while (Now() < wake) {
      }
      continue;
    }
    if (seen) wake -= kSpinNs;
    const Ns wait = std::max<Ns>(0, wake - now);
    timespec ts{time_t(wait / 1'000'000'000LL), long(wait % 1'000'000'000LL)};
    pollfd p{fd_, POLLIN, 0};
    const int r = ppoll(&p, 1, &ts, nullptr);
    if (r > 0 && (p.revents & POLLIN)) ReadInput(Now());
    if (r > 0 && (p.revents & (POLLHUP | POLLERR)) && !(p.revents & POLLIN)) {
      timespec pause{0, 10'000'000};
      nanosleep(&pause, nullptr);  // no client on the other side yet
    }
  }
}

}  // namespace sim
