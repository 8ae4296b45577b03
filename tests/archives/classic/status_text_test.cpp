/*
 * Checks the status text built from two 16-bit words.
 */
#include <gtest/gtest.h>

#include "archives/classic/status_text.h"

using archives::ArcStatusText;

TEST(StatusText, PairsOfBitsAndTheThreeLetters) {
  struct Case {
    quint16 a, b;
    const char16_t* text;
  };
  // A bit set in neither word shows x, in B alone o, in A alone a dot, in both O; bit 11 comes
  // first and bit 0 last.
  const Case cases[] = {
      {0x7001, 0x0003, u"ЗИВ/xxxxxxxxxxoO"},
      {0x0000, 0x0000, u"xxx/xxxxxxxxxxxx"},
      {0x8FFF, 0xF000, u"xxx/............"},  // bit 15 of A and bits 12..15 of B are not shown
      {0x0800, 0x0FFF, u"xxx/Oooooooooooo"},
      {0x4000, 0x0000, u"Зxx/xxxxxxxxxxxx"},
  };
  for (const Case& c : cases) EXPECT_EQ(ArcStatusText(c.a, c.b), QString::fromUtf16(c.text)) << std::hex << c.a;
}
