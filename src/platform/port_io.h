#pragma once
#include <QString>
#include <functional>

namespace platform {

// Byte access to the registers of a parallel port: `Out32` writes a register, `Inp32`
// reads one. Addresses are the port base + 0 (data), + 1 (status), + 2 (control).
class PortIo {
 public:
  virtual ~PortIo() = default;
  virtual void Out32(quint16 address, quint8 value) = 0;
  virtual quint8 Inp32(quint16 address) = 0;
  // False when the port could not be opened; every access then does nothing (reads 0xFF).
  virtual bool IsOpen() const = 0;
  // Why the port could not be opened: the device and the system's reason; empty while open.
  virtual QString Error() const { return QString(); }
};

// The parallel port /dev/parport<n> through Linux ppdev: the device is opened and claimed
// once; the register is the address minus the base given here.
class PpdevPort : public PortIo {
 public:
  PpdevPort(int device, quint16 base);
  ~PpdevPort() override;
  PpdevPort(const PpdevPort&) = delete;
  PpdevPort& operator=(const PpdevPort&) = delete;

  void Out32(quint16 address, quint8 value) override;
  quint8 Inp32(quint16 address) override;
  bool IsOpen() const override { return fd_ >= 0; }
  QString Error() const override { return error_; }

 private:
  int fd_ = -1;
  quint16 base_;
  QString error_;
};

// A parallel port with a device behind it: data register writes go to the device, the
// status register reads what the device answers; the control register is only kept.
class SimulatedParallelPort : public PortIo {
 public:
  explicit SimulatedParallelPort(quint16 base = 0x378) : base_(base) {}
  std::function<void(quint8 data)> onData;
  std::function<quint8()> status;

  void Out32(quint16 address, quint8 value) override;
  quint8 Inp32(quint16 address) override;
  bool IsOpen() const override { return true; }
  int StatusReads() const { return statusReads_; }

 private:
  quint16 base_;
  quint8 data_ = 0, control_ = 0;
  int statusReads_ = 0;
};

}  // namespace platform
