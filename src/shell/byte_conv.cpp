/*
 * Converts numbers and hex text to and from byte strings. The fixed-width little-endian functions
 * share two helpers, ReadLE and WriteLE, and differ in width and cast; the hex readers share
 * PairsToBin. Float conversions pass through SafeSingle in both directions. Nothing is kept
 * between calls.
 */
#include "byte_conv.h"

#include <QtEndian>
#include <bit>
#include <cstring>

#include "number_text.h"
#include "str_routines.h"

namespace shell {

namespace {

// n bytes from `at`, little-endian; missing bytes are 0.
quint64 ReadLE(const QByteArray& b, qsizetype at, int n) {
  // n must be at most 8, the size of the word the bytes are copied into.
  const uchar* bytes = reinterpret_cast<const uchar*>(b.constData());
  if (at >= 0 && at + n <= b.size()) {
    // Zeroed first, so the bytes above n stay 0 when fewer than 8 are read.
    uchar word[8] = {};
    std::memcpy(word, bytes + at, size_t(n));
    return qFromLittleEndian<quint64>(word);
  }
  // Built from the highest byte down. Bytes 01 02 read as four give 0x00000201; positions before
  // the start count as 0 too.
  quint64 v = 0;
  for (int i = n - 1; i >= 0; --i) {
    const qsizetype p = at + i;
    v = (v << 8) | ((p >= 0 && p < b.size()) ? bytes[p] : 0u);
  }
  return v;
}

QByteArray WriteLE(quint64 v, int n) {
  QByteArray r(n, Qt::Uninitialized);
  // The lowest byte goes first: 0x1234 as two bytes becomes 34 12.
  for (int i = 0; i < n; ++i, v >>= 8) r[i] = char(v & 0xFF);
  return r;
}

QByteArray PairsToBin(const QString& digits, bool keepOddLast) {
  QByteArray r;
  r.reserve(digits.size() / 2 + 1);
  const QStringView view(digits);
  for (qsizetype i = 0; i + 1 < view.size(); i += 2) r += char(HexTextToInt(view.sliced(i, 2)));
  // "0FA" gives 0F 0A with keepOddLast and 0F alone without it.
  if (keepOddLast && view.size() % 2) r += char(HexTextToInt(view.last(1)));
  return r;
}

}  // namespace

qint64 Str8ToInt64(const QByteArray& b, qsizetype at) { return qint64(ReadLE(b, at, 8)); }

QByteArray Int64ToStr8(qint64 v) { return WriteLE(quint64(v), 8); }

QByteArray SingleToStr4(float v) { return WriteLE(std::bit_cast<quint32>(SafeSingle(v)), 4); }

float Str4ToSingle(const QByteArray& b, qsizetype at) {
  return SafeSingle(std::bit_cast<float>(quint32(ReadLE(b, at, 4))));
}

void AssignBytes(QByteArray& out, QByteArrayView bytes) {
  const size_t n = size_t(bytes.size());
  // The buffer belongs to out alone and is large enough. The source may overlap it, hence memmove.
  if (out.isDetached() && bytes.size() <= out.size()) {
    // Moved before the cut, which ends the text with a zero where the bytes may lie.
    if (n > 0) std::memmove(out.data(), bytes.data(), n);
    out.truncate(bytes.size());
    return;
  }
  // A source longer than out cannot lie inside it. For a shared buffer the other holder keeps the
  // old bytes alive while out gets its own.
  out.resize(bytes.size());  // a buffer the bytes are not in: grown, or out's own for a shared one
  if (n > 0) std::memcpy(out.data(), bytes.data(), n);
}

float BytesToSingleSafe(const char* fourBytes) {
  return SafeSingle(std::bit_cast<float>(qFromLittleEndian<quint32>(fourBytes)));
}

QByteArray DWordToStr4(quint32 v) { return WriteLE(v, 4); }

quint32 Str4ToDWord(const QByteArray& b, qsizetype at) { return quint32(ReadLE(b, at, 4)); }

QByteArray WordToStr2(quint16 v) { return WriteLE(v, 2); }

QByteArray WordToStrBE(quint16 v) {
  QByteArray r(2, Qt::Uninitialized);
  r[0] = char(v >> 8);
  r[1] = char(v & 0xFF);
  return r;
}

quint16 Str2ToWord(const QByteArray& b, qsizetype at) { return quint16(ReadLE(b, at, 2)); }

quint16 Str2ToWordB(const QByteArray& b, qsizetype at) { return Str2ToWord(b, at); }

// Reads the same 16 bits as signed: FF FF gives -1.
qint16 Str2ToSmallInt(const QByteArray& b, qsizetype at) { return qint16(Str2ToWord(b, at)); }

QByteArray HexSpacedToBin(const QString& text) { return PairsToBin(RemoveSpaces(text), true); }

QByteArray HexToBin(const QString& text) { return PairsToBin(text, false); }

QString BinToHexSpaced(const QByteArray& b) {
  static const char kHex[] = "0123456789ABCDEF";
  // Left uninitialized because the loop fills exactly three characters per byte.
  QString r(b.size() * 3, Qt::Uninitialized);
  QChar* out = r.data();
  for (char c : b) {
    const quint8 u = quint8(c);
    *out++ = QLatin1Char(kHex[u >> 4]);
    *out++ = QLatin1Char(kHex[u & 0xF]);
    *out++ = QLatin1Char(' ');
  }
  return r;
}

quint8 CheckSumNot(QByteArrayView b) {
  quint8 sum = 0;
  // The cast drops the carry: FF 02 sums to 0x101, kept as 01, and the result is FE.
  for (char c : b) sum = quint8(sum + quint8(c));
  return quint8(~sum);
}

}  // namespace shell
