#include "status_text.h"

namespace archives {

QString ArcStatusText(quint16 a, quint16 b) {
  static const QChar kPair[4] = {u'x', u'.', u'o', u'O'};  // index: bit of B * 2 + bit of A
  QString s(16, u'x');
  s[3] = u'/';
  for (int bit = 11; bit >= 0; --bit) s[15 - bit] = kPair[((b >> bit) & 1) * 2 + ((a >> bit) & 1)];
  if (a & 0x4000) s[0] = u'З';
  if (a & 0x2000) s[1] = u'И';
  if (a & 0x1000) s[2] = u'В';
  return s;
}

}  // namespace archives
