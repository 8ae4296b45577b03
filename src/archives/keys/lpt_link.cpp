/*
 * Drives the parallel key's I2C bus in software, one port write per line change. Line helpers
 * build start, stop and byte transfers, and these build page and block access. LptDataReg mirrors
 * the data register so that changing one line keeps the other and the supply bits. LptAck holds
 * the result of the last byte sent; reading bytes leaves it alone, so after a read it still tells
 * whether the chip took the read command.
 */
#include "lpt_link.h"

namespace archives {

platform::PortIo& LptLink::Port() {
  if (!port) port = std::make_unique<platform::PpdevPort>(LptDevice, LptBase);
  return *port;
}

void LptLink::SetOptions(quint16 delay, quint16 base, int device) {
  LptBitDelay = delay;
  LptAckDelay = delay;
  // The comparison needs the old base and device, so it precedes the assignments. Changed delays
  // alone keep the port open.
  if (base != LptBase || device != LptDevice) port.reset();
  LptBase = base;
  LptDevice = device;
}

namespace {

void WriteData(LptLink& L, quint8 value) {
  L.LptDataReg = value;
  L.Port().Out32(L.LptBase, value);
}

// Sends or reads n bytes after the chip's write-address command; the ack of the read
// command stays in LptAck.
QByteArray ReadBytes(LptLink& L, int chip, int address, int n) {
  LptStop(L);
  LptStart(L);
  // For chip 3 the control byte is 0xA6 to write and 0xA7 to read; address 32000 (0x7D00) goes out
  // as 0x7D, 0x00. The second start turns the bus round without a stop, keeping the address just
  // set.
  LptSendByte(L, quint8(0xA0 | (chip * 2)));
  LptSendByte(L, quint8(address >> 8));
  LptSendByte(L, quint8(address & 0xFF));
  LptStart(L);
  LptSendByte(L, quint8(0xA1 | (chip * 2)));
  QByteArray out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    out.append(char(LptReadByte(L)));
    if (i < n - 1) {  // the master's acknowledge
      LptSdaLow(L);
      LptSclHigh(L);
      LptSclLow(L);
    } else {  // no acknowledge after the last byte
      LptSdaHigh(L);
      LptSclHigh(L);
      LptDelay(L, L.LptBitDelay);
      LptSclLow(L);
    }
  }
  LptStop(L);
  return out;
}

}  // namespace

// The status reads serve only to pass time; their values are dropped.
void LptDelay(LptLink& L, int n) {
  for (int i = 0; i < n; ++i) L.Port().Inp32(L.LptBase + 1);
}

// Sets the supply bits 3-7 and leaves both bus lines low.
void LptPowerOn(LptLink& L) { WriteData(L, 0xF8); }

void LptPowerCycle(LptLink& L) {
  WriteData(L, 0x00);
  if (L.DelayMs) L.DelayMs(5);
  LptPowerOn(L);
  if (L.DelayMs) L.DelayMs(50);
}

void LptSclHigh(LptLink& L) { WriteData(L, L.LptDataReg | 0x01); }
void LptSclLow(LptLink& L) { WriteData(L, L.LptDataReg & 0xFE); }
void LptSdaHigh(LptLink& L) { WriteData(L, L.LptDataReg | 0x02); }
void LptSdaLow(LptLink& L) { WriteData(L, L.LptDataReg & 0xFD); }

// True means SDA is high, since the status bit shows it inverted.
bool LptSdaIn(LptLink& L) { return (L.Port().Inp32(L.LptBase + 1) & 0x80) == 0; }

void LptStart(LptLink& L) {
  LptSclHigh(L);
  LptSdaHigh(L);
  LptDelay(L, L.LptBitDelay);
  LptSdaLow(L);
  LptDelay(L, L.LptBitDelay);
  LptSclLow(L);
  LptDelay(L, L.LptBitDelay);
}

// A full stop condition: SDA goes low under a low clock and rises while the clock is high,
// so a page write is committed whatever level the acknowledge left on the line.
void LptStop(LptLink& L) {
  LptSclLow(L);
  LptSdaLow(L);
  LptDelay(L, L.LptBitDelay);
  LptSclHigh(L);
  LptDelay(L, L.LptBitDelay);
  LptSdaHigh(L);
}

void LptSendByte(LptLink& L, quint8 byte) {
  const int d = L.LptBitDelay;
  for (int bit = 7; bit >= 0; --bit) {
    if ((byte >> bit) & 1)
      LptSdaHigh(L);
    else
      LptSdaLow(L);
    LptSclHigh(L);
    LptDelay(L, d);
    LptSclLow(L);
    LptDelay(L, d);
  }
  LptDelay(L, d);
  // SDA is released so that the key can pull it low. A line still high after 500 polls counts as
  // no acknowledge.
  LptSdaHigh(L);
  LptDelay(L, d);
  LptDelay(L, L.LptAckDelay);
  LptSclHigh(L);
  int polls = 0;
  while (polls < kLptAckPolls && LptSdaIn(L)) ++polls;
  LptDelay(L, d);
  LptSclLow(L);
  LptDelay(L, d);
  L.LptAck = polls < kLptAckPolls ? 1 : 0;
}

quint8 LptReadByte(LptLink& L) {
  // SDA must be released first, or the key could not drive its bits; each bit is sampled while the
  // clock is high.
  LptSdaHigh(L);
  LptDelay(L, L.LptBitDelay);
  quint8 b = 0;
  for (int i = 0; i < 8; ++i) {
    LptSclLow(L);
    LptDelay(L, L.LptBitDelay);
    LptSclHigh(L);
    b = quint8((b << 1) | (LptSdaIn(L) ? 1 : 0));
  }
  LptSclLow(L);
  return b;
}

void LptWritePage64(LptLink& L, int chip, int address, const QByteArray& page) {
  LptStop(L);
  LptStart(L);
  LptSendByte(L, quint8(0xA0 | (chip * 2)));
  LptSendByte(L, quint8(address >> 8));
  LptSendByte(L, quint8(address & 0xFF));
  // A page always gets 64 bytes: a shorter one is filled with zeros, a longer one is cut.
  for (int i = 0; i < 64; ++i) LptSendByte(L, i < page.size() ? quint8(page[i]) : 0);
  LptStop(L);
}

QByteArray LptReadPage64(LptLink& L, int chip, int address) { return ReadBytes(L, chip, address, 64); }

QByteArray LptReadBlock256(LptLink& L, int chip, int address) {
  QByteArray b = ReadBytes(L, chip, address, 256);
  if (L.InvertData)
    for (char& c : b) c = char(~c);
  return b;
}

QByteArray LptRdBlockRetry(LptLink& L, int chip, int address) {
  QByteArray block = LptReadBlock256(L, chip, address);
  // The first retry follows at once, without a power cycle; at most 6 reads are made in all.
  // LptPowerCycle sends no byte, so LptAck still describes the last read.
  for (int retries = 0; L.LptAck == 0 && retries < kLptMaxRetries; ++retries) {
    block = LptReadBlock256(L, chip, address);
    if (L.LptAck == 0) LptPowerCycle(L);
  }
  return L.LptAck ? block : QByteArray();
}

}  // namespace archives
