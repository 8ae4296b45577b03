#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

namespace platform {

// Why the last Open() failed.
enum class OpenFailure { None, NotFound, NoAccess, Busy, Other };

// What opening a port's device tells: the device the port name stands for and, when it does
// not open, why (the system's own words).
struct PortProbe {
  QString device;
  OpenFailure failure = OpenFailure::None;
  QString reason;
};

// One serial component: open/close a port by name, set the rate and the RTS/DTR lines,
// write bytes; received bytes arrive as chunks through Received() on the main thread.
class SerialComponent : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~SerialComponent() override = default;

  virtual bool Open() = 0;
  virtual bool Close() = 0;
  virtual bool IsOpen() const = 0;
  // Byte-exact write; true when every byte was accepted.
  virtual bool Write(const QByteArray& bytes) = 0;
  virtual void SetRts(bool on) = 0;
  virtual void SetDtr(bool on) = 0;
  virtual QString PortName() const = 0;
  virtual void SetPortName(const QString& name) = 0;
  virtual bool SetBaudRate(qint32 rate) = 0;
  virtual qint32 BaudRate() const = 0;
  virtual OpenFailure LastOpenFailure() const = 0;
  // The port probe for the port this component is set to.
  virtual bool PortPresent() const = 0;
  // Opens the device of a port name once to learn why it cannot be used; nothing known
  // by default.
  virtual PortProbe Probe(const QString& name) const {
    Q_UNUSED(name);
    return {};
  }

 signals:
  void Received(const QByteArray& chunk);
  // The open port hung up or failed (its far side closed, the device was unplugged); the
  // component has closed it already.
  void Lost();
};

}  // namespace platform
