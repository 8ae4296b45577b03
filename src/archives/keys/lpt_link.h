#pragma once
#include <QByteArray>
#include <functional>
#include <memory>

#include "platform/port_io.h"

namespace archives {

// The parallel-port key's I2C lines, driven bit by bit through the port registers: data
// register bit 0 SCL, bit 1 SDA, bits 3-7 the key's supply; status bit 7 reads SDA back
// inverted. Chip c of the key answers to the control byte 0xA0 | (c * 2).
struct LptLink {
  quint8 LptDataReg = 0;     // last value written to the data register
  quint16 LptBitDelay = 0;   // status reads after each line change
  quint16 LptAckDelay = 0;   // extra status reads before the acknowledge clock
  quint8 LptChip = 0;        // chip of the current block (0-3)
  quint16 LptAddr = 0;       // word address of the current block inside the chip
  quint8 LptAck = 0;         // 1 when the last byte sent was acknowledged
  quint16 LptBase = 0x378;   // port base address
  int LptDevice = 0;         // /dev/parport<n>
  bool InvertData = true;    // "ИНВ" of the link debugger: block bytes are inverted

  // The port; made over ppdev for LptDevice on first use unless a test set one.
  std::unique_ptr<platform::PortIo> port;
  // Waiting with window messages processed; empty: no wait.
  std::function<void(int ms)> DelayMs;

  platform::PortIo& Port();
  // New delays, base and device (the settings); the port is reopened on next use.
  void SetOptions(quint16 delay, quint16 base, int device);
};

inline constexpr int kLptChipSize = 32768;
inline constexpr int kLptMaxRetries = 5;  // block reads after the first one
inline constexpr int kLptAckPolls = 500;

void LptDelay(LptLink& L, int n);
void LptPowerOn(LptLink& L);
void LptPowerCycle(LptLink& L);
void LptSclHigh(LptLink& L);
void LptSclLow(LptLink& L);
void LptSdaHigh(LptLink& L);
void LptSdaLow(LptLink& L);
bool LptSdaIn(LptLink& L);
void LptStart(LptLink& L);
void LptStop(LptLink& L);
// Sends 8 bits, most significant first, clocks the acknowledge and sets LptAck.
void LptSendByte(LptLink& L, quint8 byte);
quint8 LptReadByte(LptLink& L);

// Writes one 64-byte page (LptAck: the last byte's acknowledge).
void LptWritePage64(LptLink& L, int chip, int address, const QByteArray& page);
// Reads 64 bytes as stored (LptAck: the read command's acknowledge).
QByteArray LptReadPage64(LptLink& L, int chip, int address);
// Reads 256 bytes, each inverted while InvertData is on.
QByteArray LptReadBlock256(LptLink& L, int chip, int address);
// LptReadBlock256 with up to 5 retries, the key power-cycled after each failed retry;
// empty with LptAck 0 when no read was acknowledged.
QByteArray LptRdBlockRetry(LptLink& L, int chip, int address);

}  // namespace archives
