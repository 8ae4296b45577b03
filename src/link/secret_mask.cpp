#include "secret_mask.h"

#include <QString>

#include "crc16.h"
#include "shell/byte_conv.h"

namespace devlink {
namespace {

// Device slots of the seven password entries and of their changes.
bool IsPasswordSlot(quint8 slot) { return (slot >= 176 && slot <= 182) || (slot >= 184 && slot <= 190); }

constexpr quint8 kClassicWrite = 0x80;
constexpr quint8 kModbusWriteMany = 0x10;

quint8 At(const QByteArray& b, int i) { return quint8(b[i]); }

}  // namespace

SecretSpan PasswordValueSpan(const QByteArray& frame, const std::function<bool(quint16)>& isPasswordRegister) {
  const int len = int(frame.size());
  // Classic: command | address x 2, slot, 6, corrector number (2), value (4), checksum.
  if (len == 10 && (At(frame, 0) & 0xE1) == kClassicWrite && IsPasswordSlot(At(frame, 1)) && At(frame, 2) == 6)
    return {5, 4};
  // Modbus: address, 16, register (2), count (2), byte count, corrector number (4), value, CRC (2).
  if (len > 13 && At(frame, 1) == kModbusWriteMany && isPasswordRegister && EndsWithCrc16(frame) &&
      isPasswordRegister(quint16(At(frame, 2) << 8 | At(frame, 3))))
    return {11, len - 13};
  return {};
}

QString MaskedHexSpaced(const QByteArray& frame, SecretSpan secret) {
  QString hex = shell::BinToHexSpaced(frame);
  for (int i = secret.pos; i < secret.pos + secret.len; ++i) hex.replace(3 * i, 2, QStringLiteral("**"));
  return hex;
}

}  // namespace devlink
