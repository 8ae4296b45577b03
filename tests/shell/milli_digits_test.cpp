/*
 * Checks that MilliDigits works on the text itself, dropping the point or comma and padding the
 * fraction with zeros to three digits.
 */
#include <gtest/gtest.h>

#include "shell/milli_digits.h"

namespace {

TEST(MilliDigits, ThousandthsOfDecimalTexts) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case c : {Case{"12.5", "12500"}, Case{"7", "7000"}, Case{"", "000"}, Case{"0.125", "0125"},
                       Case{"5", "5000"}, Case{"1,5", "1500"}, Case{"12.", "12000"}, Case{"3.141", "3141"}})
    EXPECT_EQ(shell::MilliDigits(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
