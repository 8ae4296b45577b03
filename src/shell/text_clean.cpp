/*
 * Filters for received texts: the removing ones pass a test on the character code to DropIf, the
 * replacing ones change a copy in place.
 */
#include "text_clean.h"

#include <algorithm>

namespace shell {

namespace {

// s without the characters drop picks; s itself when it has none.
template <class Drop>
QString DropIf(const QString& s, Drop drop) {
  // A text with nothing to drop is returned as it is, which shares its data instead of building a
  // new string.
  if (std::none_of(s.cbegin(), s.cend(), [&](QChar c) { return drop(c.unicode()); })) return s;
  QString r;
  r.reserve(s.size());
  for (QChar c : s)
    if (!drop(c.unicode())) r += c;
  return r;
}

}  // namespace

QString DropCtrlChars20(const QString& s) {
  // The limit is decimal 20, not 0x20: codes 21 to 31 stay here but go in DropCtrlChars.
  return DropIf(s, [](char16_t u) { return u <= 20; });
}

QString DropCtrlChars(const QString& s) {
  return DropIf(s, [](char16_t u) { return u < 0x20; });
}

QString DropCtrlCharsW(const QString& s) { return DropCtrlChars(s); }

QString CtrlCharsToBlank(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c.unicode() <= 0x0F) c = ' ';
  return r;
}

QString DropFrameCtrlChars(const QString& s) {
  return DropIf(s, [](char16_t u) { return u <= 0x02 || u == 0x0A || u == 0x0D; });
}

QString DigitsAndMinusOnly(const QString& s) {
  // A minus is kept wherever it stands, so "12-05" passes unchanged.
  return DropIf(s, [](char16_t u) { return u != '-' && (u < '0' || u > '9'); });
}

QString NumSignToN(const QString& s) {
  QString r = s;
  r.replace(QChar(0x2116), QChar('N'));  // byte 0xB9 of code page 1251
  return r;
}

}  // namespace shell
