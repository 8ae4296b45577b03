#include "crc16.h"

#include <QtEndian>
#include <algorithm>
#include <bit>

namespace devlink {
namespace {

// The CRC continued over one byte. The change the byte makes is the entry of the usual
// byte-at-a-time table, worked out instead of looked up: for x, the low byte of the CRC
// with the byte added, it is x shifted by six and by seven with 0xC001 added when x has an odd
// number of one bits. No memory is read.
constexpr quint16 ByteStep(quint16 crc, quint8 byte) {
  const quint32 x = (crc ^ byte) & 0xFFu;
  const quint32 odd = quint32(std::popcount(x)) & 1u;
  return static_cast<quint16>((crc >> 8) ^ (0xC001u & (0u - odd)) ^ (x << 6) ^ (x << 7));
}

// The same over eight bytes read as one little-endian word.
inline quint16 WordStep(quint16 crc, const char* bytes) {
  const quint64 w = qFromLittleEndian<quint64>(bytes);
  crc = ByteStep(crc, quint8(w));
  crc = ByteStep(crc, quint8(w >> 8));
  crc = ByteStep(crc, quint8(w >> 16));
  crc = ByteStep(crc, quint8(w >> 24));
  crc = ByteStep(crc, quint8(w >> 32));
  crc = ByteStep(crc, quint8(w >> 40));
  crc = ByteStep(crc, quint8(w >> 48));
  return ByteStep(crc, quint8(w >> 56));
}

QByteArray LowHigh(quint16 crc) {
  QByteArray b(2, '\0');
  b[0] = static_cast<char>(crc & 0xFF);
  b[1] = static_cast<char>(crc >> 8);
  return b;
}

QByteArray WithLowHigh(const QByteArray& frame, quint16 crc) {
  QByteArray out;
  out.reserve(frame.size() + 2);
  out += frame;
  out += static_cast<char>(crc & 0xFF);
  out += static_cast<char>(crc >> 8);
  return out;
}

// The buffer's last two bytes are crc, low byte first.
bool EndsWithLowHigh(const QByteArray& buffer, quint16 crc) {
  const qsizetype n = buffer.size();
  return static_cast<quint8>(buffer[n - 2]) == (crc & 0xFF) && static_cast<quint8>(buffer[n - 1]) == (crc >> 8);
}

}  // namespace

quint16 CalcCrc16From(quint16 crc, QByteArrayView bytes) {
  const char* p = bytes.data();
  const qsizetype length = bytes.size();
  qsizetype i = 0;
  for (; length - i >= 8; i += 8) crc = WordStep(crc, p + i);
  for (; i < length; ++i) crc = ByteStep(crc, quint8(p[i]));
  return crc;
}

quint16 CalcCrc16(const QByteArray& buffer, int length) {
  if (length > buffer.size()) length = static_cast<int>(buffer.size());
  return CalcCrc16From(0xFFFF, QByteArrayView(buffer.constData(), std::max(length, 0)));
}

quint16 CalcCrc16(const QByteArray& buffer) { return CalcCrc16(buffer, static_cast<int>(buffer.size())); }

QByteArray Crc16Bytes(const QByteArray& frame) { return LowHigh(CalcCrc16(frame)); }

QByteArray Crc16InvBytes(const QByteArray& frame) { return LowHigh(static_cast<quint16>(~CalcCrc16(frame))); }

QByteArray AddCrc16(const QByteArray& frame) { return WithLowHigh(frame, CalcCrc16(frame)); }

QByteArray AddCrc16Inv(const QByteArray& frame) { return WithLowHigh(frame, static_cast<quint16>(~CalcCrc16(frame))); }

QByteArray InsCrc16(const QByteArray& frame) { return Crc16Bytes(frame) + frame; }

bool EndsWithCrc16(const QByteArray& buffer) {
  return buffer.size() >= 2 && EndsWithLowHigh(buffer, CalcCrc16(buffer, static_cast<int>(buffer.size() - 2)));
}

bool EndsWithCrc16Inv(const QByteArray& buffer) {
  return buffer.size() >= 2 &&
         EndsWithLowHigh(buffer, static_cast<quint16>(~CalcCrc16(buffer, static_cast<int>(buffer.size() - 2))));
}

}  // namespace devlink
