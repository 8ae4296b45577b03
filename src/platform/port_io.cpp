/*
 * Gives register access to a parallel port, either through Linux ppdev or in memory. Both classes
 * compare the full address with the base, so with base 0x378 the data, status and control
 * registers are 0x378, 0x379 and 0x37A; other addresses are ignored on write and read as 0xFF.
 */
#include "port_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#if defined(__linux__)
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#endif

#include "parallel_port.h"

namespace platform {

PpdevPort::PpdevPort(int device, quint16 base) : base_(base) {
#if defined(__linux__)
  const QByteArray path = ParPortDevicePath(device).toLocal8Bit();
  fd_ = ::open(path.constData(), O_RDWR);
  if (fd_ < 0) {
    error_ = ParPortDevicePath(device) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  // ppdev refuses register transfers until the port is claimed, so a failed claim is treated as a
  // failed open.
  if (::ioctl(fd_, PPCLAIM) != 0) {
    // The text is built before the close, which may change errno.
    error_ = ParPortDevicePath(device) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd_);
    fd_ = -1;
  }
#else
  error_ = ParPortDevicePath(device) + QStringLiteral(": no ppdev interface");
#endif
}

PpdevPort::~PpdevPort() {
#if defined(__linux__)
  if (fd_ >= 0) {
    ::ioctl(fd_, PPRELEASE);
    ::close(fd_);
  }
#endif
}

void PpdevPort::Out32(quint16 address, quint8 value) {
#if defined(__linux__)
  if (fd_ < 0) return;
  unsigned char v = value;
  if (address == base_) ::ioctl(fd_, PPWDATA, &v);
  if (address == base_ + 2) ::ioctl(fd_, PPWCONTROL, &v);
#else
  Q_UNUSED(address);
  Q_UNUSED(value);
#endif
}

quint8 PpdevPort::Inp32(quint16 address) {
#if defined(__linux__)
  if (fd_ < 0) return 0xFF;
  // Stays 0xFF when no register matches or the ioctl fails.
  unsigned char v = 0xFF;
  if (address == base_) ::ioctl(fd_, PPRDATA, &v);
  if (address == base_ + 1) ::ioctl(fd_, PPRSTATUS, &v);
  if (address == base_ + 2) ::ioctl(fd_, PPRCONTROL, &v);
  return v;
#else
  Q_UNUSED(address);
  return 0xFF;
#endif
}

void SimulatedParallelPort::Out32(quint16 address, quint8 value) {
  if (address == base_) {
    data_ = value;
    if (onData) onData(value);
  } else if (address == base_ + 2) {
    control_ = value;
  }
}

quint8 SimulatedParallelPort::Inp32(quint16 address) {
  if (address == base_) return data_;
  if (address == base_ + 2) return control_;
  if (address != base_ + 1) return 0xFF;
  // Counts status reads only, whether or not a status callback is set.
  ++statusReads_;
  return status ? status() : 0xFF;
}

}  // namespace platform
