#include "qt_serial_component.h"

#include <QFileInfo>

#include "port_map.h"

namespace platform {

namespace {

bool IsStandardRate(qint32 rate) {
  switch (rate) {
    case 1200: case 2400: case 4800: case 9600: case 19200: case 38400: case 57600: case 115200:
      return true;
    default:
      return false;
  }
}

// A device path names its device; "COMn" goes through the port map.
bool IsDevicePath(const QString& name) { return name.startsWith(QLatin1Char('/')); }

}  // namespace

QtSerialComponent::QtSerialComponent(SerialRole role, QString dirProg, QObject* parent)
    : SerialComponent(parent), role_(role), dirProg_(std::move(dirProg)) {
  port_.setReadBufferSize(0);
  // The bytes are handed on through the event loop, not from inside readyRead: the port
  // signals no further bytes while a readyRead handler runs, so a handler that waits (a
  // message box, DelayMs) would hold back whatever arrived meanwhile until more came. A hang-up
  // is told the same way, after the bytes read before it; neither outlives a close or open by
  // the program.
  connect(&port_, &QSerialPort::readyRead, this, [this] {
    const QByteArray chunk = port_.readAll();
    if (!chunk.isEmpty()) Later([this, chunk] { emit Received(chunk); });
  });
  connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
    if (!port_.isOpen() || (e != QSerialPort::ReadError && e != QSerialPort::ResourceError)) return;
    port_.close();
    port_.clearError();
    Later([this] { emit Lost(); });
  });
}

void QtSerialComponent::Later(std::function<void()> tell) {
  const quint32 session = session_;
  QMetaObject::invokeMethod(
      this, [this, session, tell = std::move(tell)] {
        if (session == session_) tell();
      },
      Qt::QueuedConnection);
}

bool QtSerialComponent::Open() {
  if (port_.isOpen()) return true;
  port_.setPortName(IsDevicePath(name_) ? name_ : PortDevicePath(dirProg_, name_));
  if (!port_.open(QIODevice::ReadWrite)) {
    failure_ = OpenFailureFromQt(port_.error());
    if (failure_ == OpenFailure::None) failure_ = OpenFailure::Other;
    port_.clearError();
    return false;
  }
  failure_ = OpenFailure::None;
  ++session_;
  port_.setBaudRate(rate_);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  return true;
}

bool QtSerialComponent::PortPresent() const {
  if (port_.isOpen()) return true;
  return IsDevicePath(name_) ? QFileInfo::exists(name_) : PortExists(dirProg_, name_);
}

PortProbe QtSerialComponent::Probe(const QString& name) const {
  if (IsDevicePath(name)) return ProbeDevice(name);
  return ProbePort(dirProg_, name);
}

bool QtSerialComponent::Close() {
  ++session_;
  port_.close();
  return true;
}

bool QtSerialComponent::Write(const QByteArray& bytes) {
  if (!port_.isOpen()) return false;
  const qint64 n = port_.write(bytes);
  port_.flush();
  return n == bytes.size();
}

void QtSerialComponent::SetRts(bool on) {
  if (port_.isOpen()) port_.setRequestToSend(on);
}

void QtSerialComponent::SetDtr(bool on) {
  if (port_.isOpen()) port_.setDataTerminalReady(on);
}

bool QtSerialComponent::SetBaudRate(qint32 rate) {
  const bool custom = rate == 230000 || rate == 460000 || rate == 921000;
  if (!IsStandardRate(rate) && !(custom && role_ == SerialRole::Extended)) return false;
  rate_ = rate;
  if (port_.isOpen()) port_.setBaudRate(rate_);
  return true;
}

}  // namespace platform
