/*
 * Converts И/В marks between cell text and bits so that marks can be merged with a bitwise OR.
 * "И/-" gives 1, "И/В" gives 3, "--" gives 0.
 */
#include "gr_marks.h"

namespace dbreports {

QString DashToZero(const QString& text) { return text == QStringLiteral("--") ? QStringLiteral("0") : text; }

quint8 MarkBits(const QString& text) {
  quint8 bits = 0;
  if (!text.isEmpty() && text[0] == QChar(u'И')) bits |= 1;
  if (text.size() >= 3 && text[2] == QChar(u'В')) bits |= 2;
  return bits;
}

QString MarkText(quint8 bits) {
  QString text = QStringLiteral("-/-");
  if (bits & 1) text[0] = QChar(u'И');
  if (bits & 2) text[2] = QChar(u'В');
  return text;
}

}  // namespace dbreports
