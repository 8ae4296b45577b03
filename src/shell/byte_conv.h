#pragma once
#include <QByteArray>
#include <QString>

namespace shell {

// Numbers in byte strings, little-endian unless named BE. The readers take the bytes from
// 0-based position `at`; bytes missing past the end count as 0.
qint64 Str8ToInt64(const QByteArray& b, qsizetype at = 0);
QByteArray Int64ToStr8(qint64 v);
// IEEE single in memory order; NaN and infinities are written and read as 0.0.
QByteArray SingleToStr4(float v);
float Str4ToSingle(const QByteArray& b, qsizetype at = 0);
float BytesToSingleSafe(const char* fourBytes);
QByteArray DWordToStr4(quint32 v);
quint32 Str4ToDWord(const QByteArray& b, qsizetype at = 0);
QByteArray WordToStr2(quint16 v);
QByteArray WordToStrBE(quint16 v);  // high byte first (Modbus register order)
quint16 Str2ToWord(const QByteArray& b, qsizetype at = 0);
quint16 Str2ToWordB(const QByteArray& b, qsizetype at = 0);
qint16 Str2ToSmallInt(const QByteArray& b, qsizetype at = 0);

// Blanks removed, each pair of hex digits one byte (0 for a pair that is no hex number);
// an odd last digit is a byte of its own.
QByteArray HexSpacedToBin(const QString& text);
// Pairs of hex digits to bytes as above; an odd last digit is dropped.
QByteArray HexToBin(const QString& text);
// Two upper-case hex digits and a blank per byte ("01 0F ").
QString BinToHexSpaced(const QByteArray& b);

// out := the bytes, in out's own buffer when it has one (no allocation once it has held as
// many); the bytes may be a part of out.
void AssignBytes(QByteArray& out, QByteArrayView bytes);

// The frame checksum: NOT of the 8-bit sum of all bytes (0xFF for no bytes).
quint8 CheckSumNot(QByteArrayView b);

}  // namespace shell
