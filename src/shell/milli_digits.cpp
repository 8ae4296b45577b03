#include "milli_digits.h"

namespace shell {

QString MilliDigits(const QString& text) {
  QString digits;
  int fraction = -1;  // digits after the first non-digit; -1 while none was met
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      digits += c;
      if (fraction >= 0) ++fraction;
    } else if (fraction < 0) {
      fraction = 0;
    }
  }
  const int have = fraction < 0 ? 0 : fraction;
  for (int i = have; i < 3; ++i) digits += u'0';
  return digits;
}

}  // namespace shell
