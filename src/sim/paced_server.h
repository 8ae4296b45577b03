#pragma once
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <utility>

namespace sim {

// Serves a simulated device (any with Feed() and an `output` slot) on a terminal device (a
// new pseudo-terminal, or an existing tty such as one end of a socat pair) or on a socket. At a baud rate above 0 the wire time is real: a
// request is taken only when its last byte would have arrived, and every reply byte is due
// 10 bit times after the one before; the bytes go out in 16-byte bursts, as a receive FIFO
// hands them on, each when its last byte is due, or earlier when the line goes quiet. A
// device with a `pause` slot can keep the line quiet between its chunks.
class PacedServer {
 public:
  using Bytes = std::function<void(const QByteArray&)>;
  template <class Device>
  PacedServer(Device& device, int baud)
      : PacedServer([&device](const QByteArray& b) { device.Feed(b); }, device.output, baud) {
    if constexpr (requires { device.pause; }) {
      pause_ = &device.pause;
      device.pause = [this](int ms) { Pause(ms); };
    }
  }
  PacedServer(Bytes feed, Bytes& output, int baud);
  ~PacedServer();
  PacedServer(const PacedServer&) = delete;
  PacedServer& operator=(const PacedServer&) = delete;

  // Creates a pseudo-terminal; its device path is SlavePath().
  bool OpenPty(QString* error);
  bool OpenDevice(const QString& path, QString* error);
  // Creates a socket pair, serves one end and hands the other to the caller (who closes
  // it), for a SocketSerial: the same wire without a terminal driver.
  bool OpenSocketPair(int* clientFd, QString* error);
  const QString& SlavePath() const { return slavePath_; }

  // Called on every turn of the serving loop (at least every 20 ms), for devices that send
  // by themselves.
  std::function<void()> onIdle;

  // Serves until `stop` turns true.
  void Run(const std::atomic<bool>& stop);

 private:
  using Ns = long long;
  static Ns Now();
  void Queue(const QByteArray& bytes);
  void Pause(int ms);
  void ReadInput(Ns now);
  void WriteDue(Ns now);
  Ns BurstDue() const;

  Bytes feed_;
  Bytes& output_;
  std::function<void(int)>* pause_ = nullptr;
  Ns byteNs_;
  int fd_ = -1, slaveFd_ = -1;
  QString slavePath_;
  QByteArray inPending_;
  Ns inDue_ = 0;
  std::deque<std::pair<char, Ns>> out_;
  Ns outFree_ = 0;
};

}  // namespace sim
