#include "secret_mask.h"

#include <algorithm>

#include "crc16.h"
#include "rx_crc_check.h"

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

SecretSpan PasswordValueSpan(const QByteArray& frame, const std::function<bool(quint16)>& isPasswordRegister,
                             RxCrcCheck* trailer) {
  const int len = int(frame.size());
  if (const SecretSpan uvor = UvorPasswordSpan(frame); uvor.len > 0) return uvor;
  // Classic: command | address x 2, slot, 6, corrector number (2), value (4), checksum.
  if (len == 10 && (At(frame, 0) & 0xE1) == kClassicWrite && IsPasswordSlot(At(frame, 1)) && At(frame, 2) == 6)
    return {5, 4};
  // Modbus: address, 16, register (2), count (2), byte count, corrector number (4), value, CRC (2).
  // The register first: the CRC runs over the whole frame.
  if (len > 13 && At(frame, 1) == kModbusWriteMany && isPasswordRegister &&
      isPasswordRegister(quint16(At(frame, 2) << 8 | At(frame, 3))) &&
      (trailer ? trailer->EndsWithCrc16(frame) : EndsWithCrc16(frame)))
    return {11, len - 13};
  return {};
}

void WriteHex(QChar* out, QByteArrayView bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const quint8 u = quint8(c);
    *out++ = QLatin1Char(kHex[u >> 4]);
    *out++ = QLatin1Char(kHex[u & 0xF]);
    *out++ = QLatin1Char(' ');
  }
}

void AppendMaskedHex(QString& out, QByteArrayView frame, SecretSpan secret) {
  const qsizetype n = frame.size();
  const qsizetype at = out.size();
  // Past a few bytes Qt's own loop and a copy are quicker than a loop here: in the sanitized
  // build every step of one pays for its checks.
  constexpr qsizetype kOwnLoopBytes = 48;
  if (n > kOwnLoopBytes) {
    out.reserve(at + 3 * n);
    out.append(QLatin1String(QByteArray::fromRawData(frame.data(), n).toHex(' ').toUpper()));
    out.append(QLatin1Char(' '));
  } else {
    out.resize(at + 3 * n);
    WriteHex(out.data() + at, frame);
  }
  const qsizetype maskFrom = std::clamp<qsizetype>(secret.pos, 0, n);
  const qsizetype maskTo = std::clamp<qsizetype>(qsizetype(secret.pos) + std::max(secret.len, 0), maskFrom, n);
  QChar* p = out.data() + at;
  for (qsizetype i = maskFrom; i < maskTo; ++i) p[3 * i] = p[3 * i + 1] = QLatin1Char('*');
}

}  // namespace devlink
