#pragma once
#include <QSocketNotifier>

#include "platform/serial_component.h"

namespace sim {

// A serial component over the client end of the socket pair that a PacedServer serves
// (PacedServer::OpenSocketPair): the simulated wire with no terminal driver in between, so
// what is measured over it is the link's own time. It owns the descriptor; the port name
// and the rate are kept but change nothing.
class SocketSerial : public platform::SerialComponent {
  Q_OBJECT
 public:
  explicit SocketSerial(int fd, QObject* parent = nullptr);
  ~SocketSerial() override;

  bool Open() override;
  bool Close() override;
  bool IsOpen() const override { return open_; }
  bool Write(const QByteArray& bytes) override;
  void SetRts(bool) override {}
  void SetDtr(bool) override {}
  QString PortName() const override { return name_; }
  void SetPortName(const QString& name) override { name_ = name; }
  bool SetBaudRate(qint32 rate) override;
  qint32 BaudRate() const override { return rate_; }
  platform::OpenFailure LastOpenFailure() const override { return platform::OpenFailure::None; }
  bool PortPresent() const override { return true; }

 private:
  void ReadAvailable();

  int fd_;
  QSocketNotifier notifier_;
  QString name_;
  qint32 rate_ = 9600;
  bool open_ = false;
};

}  // namespace sim
