#pragma once
#include <functional>

#include "serial_component.h"

namespace platform {

// A serial component wired to a simulator in the same process: writes go to the peer at
// once; bytes the peer sends back arrive later, through the event loop, one Received()
// per Deliver() call, as they would from a port.
class InProcessSerial : public SerialComponent {
  Q_OBJECT
 public:
  using SerialComponent::SerialComponent;

  void SetPeer(std::function<void(const QByteArray&)> toPeer) { toPeer_ = std::move(toPeer); }
  // The port is missing until made present (tests of the missing-port paths).
  void SetPresent(bool present) { present_ = present; }
  // The port is there but Open() fails for this reason (None: it opens).
  void SetRefuseOpen(OpenFailure reason) { refuse_ = reason; }
  // Queues one received chunk.
  void Deliver(const QByteArray& chunk);
  // What Probe() answers for any name.
  void SetProbe(const PortProbe& probe) { probe_ = probe; }
  // The port hangs up: it closes and says so, as a real one whose far side went away.
  void HangUp();

  bool Open() override;
  bool Close() override;
  bool IsOpen() const override { return open_; }
  bool Write(const QByteArray& bytes) override;
  void SetRts(bool on) override { rts_ = on; }
  void SetDtr(bool on) override { dtr_ = on; }
  QString PortName() const override { return name_; }
  void SetPortName(const QString& name) override { name_ = name; }
  bool SetBaudRate(qint32 rate) override;
  qint32 BaudRate() const override { return rate_; }
  OpenFailure LastOpenFailure() const override { return failure_; }
  bool PortPresent() const override { return present_; }
  PortProbe Probe(const QString&) const override { return probe_; }

  bool Rts() const { return rts_; }
  bool Dtr() const { return dtr_; }
  int Writes() const { return writes_; }

 private:
  std::function<void(const QByteArray&)> toPeer_;
  QString name_ = QStringLiteral("COM2");
  qint32 rate_ = 9600;
  bool present_ = true, open_ = false, rts_ = true, dtr_ = true;
  int writes_ = 0;
  OpenFailure failure_ = OpenFailure::None, refuse_ = OpenFailure::None;
  PortProbe probe_;
};

}  // namespace platform
