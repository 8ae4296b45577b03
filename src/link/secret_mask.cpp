#include "secret_mask.h"

#include <algorithm>

#include "crc16.h"

namespace devlink {
namespace {

// Device slots of the seven password entries and of their changes.
bool IsPasswordSlot(quint8 slot) { return (slot >= 176 && slot <= 182) || (slot >= 184 && slot <= 190); }

constexpr quint8 kClassicWrite = 0x80;
constexpr quint8 kModbusWriteMany = 0x10;

quint8 At(const QByteArray& b, int i) { return quint8(b[i]); }

// uVor frames: a request ("iQZM") or reply (0x96 "QZM"), the command code at 31, the payload
// from 32. The flow-computer password: 12 bytes after the address and the identification code
// in a 175 request, at page offset 7 of a reply to 204 with page 192.
constexpr int kUvorCodeAt = 31, kUvorPayloadAt = 32, kUvorPasswordLen = 12;
constexpr quint8 kUvorKronWrite = 175, kUvorPageRead = 204;
constexpr quint16 kUvorKronPage = 192;

SecretSpan UvorPasswordSpan(const QByteArray& frame) {
  const int len = int(frame.size());
  if (len < kUvorPayloadAt + 2 || QByteArrayView(frame).sliced(1, 3) != "QZM") return {};
  const quint8 code = At(frame, kUvorCodeAt);
  if (At(frame, 0) == 'i' && code == kUvorKronWrite) {
    const int at = kUvorPayloadAt + 5;
    return {at, std::max(0, std::min(kUvorPasswordLen, len - at))};
  }
  if (At(frame, 0) == 0x96 && code == kUvorPageRead &&
      quint16(At(frame, kUvorPayloadAt) | At(frame, kUvorPayloadAt + 1) << 8) == kUvorKronPage) {
    const int at = kUvorPayloadAt + 9;
    return {at, std::max(0, std::min(kUvorPasswordLen, len - at))};
  }
  return {};
}

}  // namespace

SecretSpan PasswordValueSpan(const QByteArray& frame, const std::function<bool(quint16)>& isPasswordRegister) {
  const int len = int(frame.size());
  if (const SecretSpan uvor = UvorPasswordSpan(frame); uvor.len > 0) return uvor;
  // Classic: command | address x 2, slot, 6, corrector number (2), value (4), checksum.
  if (len == 10 && (At(frame, 0) & 0xE1) == kClassicWrite && IsPasswordSlot(At(frame, 1)) && At(frame, 2) == 6)
    return {5, 4};
  // Modbus: address, 16, register (2), count (2), byte count, corrector number (4), value, CRC (2).
  if (len > 13 && At(frame, 1) == kModbusWriteMany && isPasswordRegister && EndsWithCrc16(frame) &&
      isPasswordRegister(quint16(At(frame, 2) << 8 | At(frame, 3))))
    return {11, len - 13};
  return {};
}

void AppendMaskedHex(QString& out, QByteArrayView frame, SecretSpan secret) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const qsizetype n = frame.size();
  const qsizetype at = out.size();
  out.resize(at + 3 * n);
  QChar* p = out.data() + at;
  const auto* bytes = reinterpret_cast<const uchar*>(frame.data());
  const qsizetype maskFrom = std::clamp<qsizetype>(secret.pos, 0, n);
  const qsizetype maskTo = std::clamp<qsizetype>(qsizetype(secret.pos) + std::max(secret.len, 0), maskFrom, n);
  // The masked range is written apart, so that no byte is tested against it.
  const auto plain = [&](qsizetype from, qsizetype to) {
    for (const uchar* b = bytes + from; b < bytes + to; ++b) {
      *p++ = QLatin1Char(kHex[*b >> 4]);
      *p++ = QLatin1Char(kHex[*b & 0xF]);
      *p++ = QLatin1Char(' ');
    }
  };
  plain(0, maskFrom);
  for (qsizetype i = maskFrom; i < maskTo; ++i) {
    *p++ = QLatin1Char('*');
    *p++ = QLatin1Char('*');
    *p++ = QLatin1Char(' ');
  }
  plain(maskTo, n);
}
}  // namespace devlink
