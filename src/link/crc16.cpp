#include "crc16.h"

#include <algorithm>
#include <array>

namespace devlink {
namespace {

constexpr std::array<quint16, 256> MakeTable() {
  std::array<quint16, 256> t{};
  for (int i = 0; i < 256; ++i) {
    quint16 c = static_cast<quint16>(i);
    for (int b = 0; b < 8; ++b) c = (c & 1) ? static_cast<quint16>((c >> 1) ^ 0xA001) : static_cast<quint16>(c >> 1);
    t[static_cast<size_t>(i)] = c;
  }
  return t;
}

constexpr std::array<quint16, 256> kTable = MakeTable();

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
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const quint16* table = kTable.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) crc = static_cast<quint16>((crc >> 8) ^ table[(crc ^ p[i]) & 0xFF]);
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
