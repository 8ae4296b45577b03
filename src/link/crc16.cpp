#include "crc16.h"

#include <QtEndian>
#include <algorithm>

namespace devlink {
namespace {

// Eight tables of 256 entries one after the other: the first is the byte-at-a-time table, entry
// b of table k the CRC change of byte b followed by k zero bytes, so that eight bytes are taken
// in one step. One flat array, each entry found from one base: small enough to stay in the cache.
struct Tables {
  quint16 t[8 * 256];
};

constexpr Tables MakeTables() {
  Tables tables{};
  quint16* t = tables.t;
  for (int i = 0; i < 256; ++i) {
    quint16 c = static_cast<quint16>(i);
    for (int b = 0; b < 8; ++b) c = (c & 1) ? static_cast<quint16>((c >> 1) ^ 0xA001) : static_cast<quint16>(c >> 1);
    t[i] = c;
  }
  for (int i = 256; i < 8 * 256; ++i) t[i] = static_cast<quint16>((t[i - 256] >> 8) ^ t[t[i - 256] & 0xFF]);
  return tables;
}

constexpr Tables kTables = MakeTables();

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
  const quint16* t = kTables.t;
  qsizetype i = 0;
  // Eight bytes read as one little-endian word and taken apart by shifts.
  for (; i + 8 <= length; i += 8) {
    const quint64 w = qFromLittleEndian<quint64>(p + i) ^ crc;
    crc = static_cast<quint16>(t[7 * 256 + (w & 0xFF)] ^ t[6 * 256 + ((w >> 8) & 0xFF)] ^
                               t[5 * 256 + ((w >> 16) & 0xFF)] ^ t[4 * 256 + ((w >> 24) & 0xFF)] ^
                               t[3 * 256 + ((w >> 32) & 0xFF)] ^ t[2 * 256 + ((w >> 40) & 0xFF)] ^
                               t[256 + ((w >> 48) & 0xFF)] ^ t[w >> 56]);
  }
  for (; i < length; ++i) crc = static_cast<quint16>((crc >> 8) ^ t[(crc ^ quint8(p[i])) & 0xFF]);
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
