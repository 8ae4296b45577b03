/*
 * Text helpers and conversions between numbers and their texts in a base. They share no state, and
 * the number writers get their leading zeros from PadLeft. The two readers differ in strictness:
 * HexTextToInt answers 0 for a malformed text, while BaseTextToInt computes a value from whatever
 * characters it gets.
 */
#include "str_routines.h"

#include "codec1251.h"

namespace shell {

QString RemoveSpaces(const QString& s) { return RemoveChar(s, ' '); }

QString RemoveSpaces(QStringView s) {
  QString r;
  r.reserve(s.size());
  for (const QChar c : s)
    if (c != u' ') r += c;
  return r;
}

// An empty text counts as blank, as both sides are then 0.
bool IsBlank(QStringView s) { return s.count(u' ') == s.size(); }

// Exactly one character may differ from a blank, and it has to be the "1": "  1 " passes, "11"
// does not.
bool IsOneAmongBlanks(QStringView s) { return s.contains(u'1') && s.count(u' ') == s.size() - 1; }

QString RemoveChar(const QString& s, QChar c) {
  QString r = s;
  r.remove(c);
  return r;
}

QString TrimLeadingSpaces(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.mid(i);
}

QString TrimTrailingSpaces(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.left(n);
}

QString TrimSpaces(const QString& s) { return TrimLeadingSpaces(TrimTrailingSpaces(s)); }

QString CollapseSpaces(const QString& s) {
  if (!s.contains(QStringLiteral("  "))) return s;
  QString r;
  r.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i)
    if (!(s[i] == ' ' && i > 0 && s[i - 1] == ' ')) r += s[i];
  return r;
}

QString RepeatChar(QChar c, int n) { return n < 1 ? QString() : QString(n, c); }

QString PadLeft(QChar fill, const QString& s, int n) { return s.rightJustified(n, fill); }

QString PadRight(QChar fill, const QString& s, int n) { return s.leftJustified(n, fill); }

QString IntToHexText(qint64 value, int digits) {
  // Narrowing to 32 bits first gives "FFFFFFFF" for -1 instead of sixteen digits; values below
  // INT32_MIN keep their 64-bit pattern.
  const quint64 bits = (value < 0 && value >= INT32_MIN) ? quint64(quint32(value)) : quint64(value);
  return PadLeft('0', QString::number(bits, 16).toUpper(), digits);
}

namespace {
int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}
}  // namespace

qint32 HexTextToInt(QStringView s) {
  // A text without "$" reads as if it started with one.
  qsizetype i = 0;
  bool neg = false;
  // Blanks and a sign are accepted only in front of a "$": "-$10" gives -16, but "-10" gives 0
  // because "-" is no hex digit.
  if (s.contains(u'$')) {
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    if (i >= s.size() || s[i] != '$') return 0;
    ++i;
  }
  if (i >= s.size()) return 0;
  quint64 v = 0;
  for (; i < s.size(); ++i) {
    const int d = HexDigit(s[i]);
    if (d < 0) return 0;
    v = v * 16 + quint64(d);
    // Tested after every digit, so v never grows far enough to overflow 64 bits, however long the
    // text is.
    if (v > 0xFFFFFFFFull) return 0;
  }
  const quint32 bits = neg ? 0u - quint32(v) : quint32(v);
  return qint32(bits);
}

QString IntToBaseText(qint32 value, int n, int base) {
  if (value < 0 || base < 2) return {};
  QString digits;
  if (value == 0) digits = "0";
  for (qint32 v = value; v > 0; v /= base) {
    const int r = v % base;
    // 55 is the code of "A" less 10, so remainder 15 becomes 70, "F"; 255 in base 16 gives "FF".
    digits.prepend(QChar(r < 10 ? '0' + r : r + 55));
  }
  return PadLeft('0', digits, n);
}

qint32 BaseTextToInt(const QString& s, int base) {
  quint32 sum = 0, weight = 1;
  for (qsizetype i = s.size() - 1; i >= 0; --i) {
    int code = quint8(ToCp1251Char(s[i]));
    // Lower-case Latin letters are raised first, so "ff" in base 16 reads as 15 + 15 * 16 = 255,
    // like "FF".
    if (code >= 'a' && code <= 'z') code -= 32;
    const int d = code > 64 ? code - 55 : code - 48;
    sum += quint32(d) * weight;
    weight *= quint32(base);
  }
  return qint32(sum);
}

}  // namespace shell
