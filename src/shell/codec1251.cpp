#include "codec1251.h"

#include <array>

namespace shell {
namespace {

// Unicode code points of bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Unicode code points of all 256 bytes: ASCII as it is, then kHigh; a text is decoded by
// looking each byte up, without a test per byte.
constexpr std::array<char16_t, 256> kAll = [] {
  std::array<char16_t, 256> all{};
  for (size_t i = 0; i < all.size(); ++i) all[i] = i < 0x80 ? char16_t(i) : kHigh[i - 0x80];
  return all;
}();

// Reverse map for U+0400..U+04FF (Cyrillic), the block most texts use.
struct CyrillicIndex {
  std::array<unsigned char, 256> byte{};
  CyrillicIndex() {
    for (int i = 0; i < 128; ++i) {
      const char16_t cp = kHigh[i];
      if (cp >= 0x0400 && cp <= 0x04FF) byte[cp - 0x0400] = static_cast<unsigned char>(0x80 + i);
    }
  }
};

const CyrillicIndex& Cyrillic() {
  static const CyrillicIndex index;
  return index;
}

}  // namespace

QChar FromCp1251Char(char byte) { return QChar(kAll[static_cast<unsigned char>(byte)]); }

char ToCp1251Char(QChar ch) {
  const char16_t cp = ch.unicode();
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x0400 && cp <= 0x04FF) {
    const unsigned char b = Cyrillic().byte[cp - 0x0400];
    return b ? static_cast<char>(b) : '?';
  }
  for (int i = 0; i < 128; ++i)
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

void FromCp1251Into(QByteArrayView bytes, QChar* out) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const char16_t* all = kAll.data();  // every byte is an index of the table
  for (qsizetype i = 0, n = bytes.size(); i < n; ++i) out[i] = QChar(all[b[i]]);
}

QString FromCp1251(const QByteArray& bytes) {
  // ASCII bytes are the same characters in the code page: widened by Qt, without a look-up
  // per byte.
  if (!bytes.isEmpty() && QtPrivate::isAscii(QLatin1StringView(bytes))) return QString::fromLatin1(bytes);
  QString out(bytes.size(), Qt::Uninitialized);
  FromCp1251Into(bytes, out.data());
  return out;
}

void ToCp1251Into(QStringView text, QByteArray& out) {
  out.resize(text.size());
  char* dst = out.data();
  for (QChar ch : text) *dst++ = ToCp1251Char(ch);
}

QByteArray ToCp1251(const QString& text) {
  QByteArray out;
  ToCp1251Into(text, out);
  return out;
}

}  // namespace shell
