#pragma once
#include <QByteArray>
#include <QString>

// A corrector's 128 KB memory image as a memory key holds it, chip 3 carrying the
// identification, the parameters and the coefficient table.
struct KeyImage {
  static constexpr int kChip3 = 3 * 32768;
  QByteArray bytes = QByteArray(131072, char(0xFF));

  QByteArray Chip(int c) const { return bytes.mid(c * 32768, 32768); }
  char* At(int chip3Address) { return bytes.data() + kChip3 + chip3Address; }

  // Current layout: identification at 32000, parameter p at 32064 + 4p, check word at the
  // end of block 32512; the coefficient table at 31744 with its own check word.
  static KeyImage Current(const QByteArray& ident, bool goodSum = true, bool goodCoef = true) {
    KeyImage k;
    k.bytes.replace(kChip3 + 31744, 1024, QByteArray(1024, '\0'));
    k.bytes.replace(kChip3 + 32000, ident.size(), ident);
    for (int p = 0; p < 175; ++p) k.SetParam(p, quint32(0x01000000u * (p % 7) + p));
    for (int i = 0; i < 28; ++i) k.bytes.replace(kChip3 + 31744 + 4 * i, 4, QByteArray(4, char(0x10 + i)));
    k.Seal(32064, 32766, goodSum);
    k.Seal(31744, 31998, goodCoef);
    return k;
  }
  // Older layout: identification at byte 193 of block 32000, parameters 0..127 from 32256.
  static KeyImage Older(const QByteArray& ident) {
    KeyImage k;
    k.bytes.replace(kChip3 + 32000, 256, QByteArray(256, '\0'));
    k.bytes.replace(kChip3 + 32000 + 192, ident.size(), ident);
    for (int p = 0; p < 128; ++p) {
      const quint32 v = quint32(p * 3);
      k.bytes.replace(kChip3 + 32256 + 4 * p, 4, QByteArray(reinterpret_cast<const char*>(&v), 4));
    }
    k.Seal(32256, 32766, true);
    return k;
  }

  void SetParam(int p, quint32 v) {
    for (int i = 0; i < 4; ++i) At(32064 + 4 * p)[i] = char((v >> (8 * i)) & 0xFF);
  }
  // 16-bit sum of chip-3 bytes from..to-1 stored low byte first at `to`.
  void Seal(int from, int to, bool good) {
    quint16 sum = 0;
    for (int a = from; a < to; ++a) sum = quint16(sum + quint8(*At(a)));
    if (!good) sum = quint16(sum + 1);
    At(to)[0] = char(sum & 0xFF);
    At(to)[1] = char(sum >> 8);
  }
};

// Identification text with the version code at characters 12..15.
inline QByteArray IdentWith(const char* code) {
  return (QByteArray("TAVO-1.01  ") + code + QByteArray(" 2264 ident")).leftJustified(32, ' ', true);
}
