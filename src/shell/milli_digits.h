#pragma once
#include <QString>

namespace shell {

// A decimal number text as its whole number of thousandths, in digits: the digits are kept
// in order, every other character is dropped, the first non-digit starts the fraction, and
// one "0" is appended for each of the three decimals the text lacks ("12.5" -> "12500",
// "7" -> "7000", "" -> "000"). A fraction of more than three digits is kept whole.
QString MilliDigits(const QString& text);

}  // namespace shell
