#pragma once
#include <QSerialPort>
#include <functional>

#include "serial_component.h"

namespace platform {

// The two component roles behind the link facade: Standard takes the eight standard
// rates only; Extended also the custom rates 230000, 460000 and 921000.
enum class SerialRole { Standard, Extended };

// A serial component over QSerialPort. Port names "COMn" resolve through the port map
// below the program folder, a name starting with '/' is a device path; 8 data bits, no
// parity, one stop bit, no flow control. A port that reports a read or resource error (a
// hang-up reads as 0 bytes after readiness) is closed at once and Lost() is emitted, so a
// dead descriptor is never polled again.
// Received bytes arrive later, through the event loop, as from the in-process component.
class QtSerialComponent : public SerialComponent {
  Q_OBJECT
 public:
  QtSerialComponent(SerialRole role, QString dirProg, QObject* parent = nullptr);

  bool Open() override;
  bool Close() override;
  bool IsOpen() const override { return port_.isOpen(); }
  bool Write(const QByteArray& bytes) override;
  void SetRts(bool on) override;
  void SetDtr(bool on) override;
  QString PortName() const override { return name_; }
  void SetPortName(const QString& name) override { name_ = name; }
  bool SetBaudRate(qint32 rate) override;
  qint32 BaudRate() const override { return rate_; }
  OpenFailure LastOpenFailure() const override { return failure_; }
  bool PortPresent() const override;
  PortProbe Probe(const QString& name) const override;
  SerialRole Role() const { return role_; }

 private:
  SerialRole role_;
  QString dirProg_;
  QString name_ = QStringLiteral("COM2");
  qint32 rate_ = 9600;
  OpenFailure failure_ = OpenFailure::None;
  // Runs `tell` from the event loop unless the program closes or opens the port first.
  void Later(std::function<void()> tell);

  QSerialPort port_;
  quint32 session_ = 0;  // counts the program's opens and closes
};

}  // namespace platform
