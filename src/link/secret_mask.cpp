#include "secret_mask.h"

#include <QString>
#include <algorithm>
#include <array>

#include "shell/byte_conv.h"

namespace devlink {
namespace {

// Device slots of the seven password entries and of their changes.
bool IsPasswordSlot(quint8 slot) { return (slot >= 176 && slot <= 182) || (slot >= 184 && slot <= 190); }

// Password registers of the Modbus corrector: the five entries, "all passwords", the five
// changes and the password set.
constexpr std::array<quint16, 12> kPasswordRegisters = {1792, 1808, 1824, 1840, 1856, 1872,
                                                        2048, 2064, 2080, 2096, 2112, 2128};

constexpr quint8 kClassicWrite = 0x80;
constexpr quint8 kModbusWriteMany = 0x10;

quint8 At(const QByteArray& b, int i) { return quint8(b[i]); }

}  // namespace

SecretSpan PasswordValueSpan(const QByteArray& frame) {
  const int len = int(frame.size());
  // Classic: command | address x 2, slot, 6, corrector number (2), value (4), checksum.
  if (len == 10 && (At(frame, 0) & 0xE1) == kClassicWrite && IsPasswordSlot(At(frame, 1)) && At(frame, 2) == 6)
    return {5, 4};
  // Modbus: address, 16, register (2), count (2), byte count, corrector number (4), value, CRC (2).
  if (len > 13 && At(frame, 1) == kModbusWriteMany && At(frame, 6) == len - 9) {
    const quint16 reg = quint16(At(frame, 2) << 8 | At(frame, 3));
    if (std::find(kPasswordRegisters.begin(), kPasswordRegisters.end(), reg) != kPasswordRegisters.end())
      return {11, len - 13};
  }
  return {};
}

QString MaskedHexSpaced(const QByteArray& frame, SecretSpan secret) {
  QString hex = shell::BinToHexSpaced(frame);
  for (int i = secret.pos; i < secret.pos + secret.len; ++i) hex.replace(3 * i, 2, QStringLiteral("**"));
  return hex;
}

}  // namespace devlink
