/*
 * Pins the string helpers by example: removing and trimming blanks, padding, and turning integers
 * into hex or other base texts and back. The calls work on their arguments alone, so the tests
 * share no state and rows can be added in any order. The edge inputs carry the rules: a tab is no
 * blank, padding does not shorten, and a malformed hex text reads as 0.
 */
#include <gtest/gtest.h>

#include "shell/str_routines.h"

namespace {

using namespace shell;

TEST(StrRoutines, BlanksOnlyCountAsWhiteSpace) {
  struct Case { QString (*fn)(const QString&); QString in, out; };
  // CollapseSpaces shortens a run at either end to one blank but does not trim it away, unlike
  // TrimSpaces.
  const Case cases[] = {
      {RemoveSpaces, " a b  c ", "abc"},
      {TrimLeadingSpaces, "  a b  ", "a b  "},
      {TrimTrailingSpaces, "  a b  ", "  a b"},
      {TrimSpaces, "  a b  ", "a b"},
      {TrimSpaces, "\t a \t", "\t a \t"},
      {CollapseSpaces, "a   b", "a b"},
      {CollapseSpaces, "   a  b ", " a b "},
      {CollapseSpaces, " ", " "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.in.toStdString();
  EXPECT_EQ(RemoveChar("a-b--c", '-'), "abc");
}

// The checks on a line in place agree with RemoveSpaces: blank is what it leaves empty, and
// a "1" among blanks what it leaves as "1".
TEST(StrRoutines, BlankAndOneAgreeWithRemoveSpaces) {
  // The tab and U+00A0 texts are where a general white-space check would part from one that knows
  // only the plain space.
  const QString texts[] = {"", " ", "   ", "1", " 1 ", "  1", "11", "1 1", "x1", "10", "\t", "\t1",
                           QString::fromUtf16(u"\u00A0"), QString::fromUtf16(u"\u00A01")};
  for (const QString& t : texts) {
    EXPECT_EQ(IsBlank(t), RemoveSpaces(t).isEmpty()) << t.toStdString();
    EXPECT_EQ(IsOneAmongBlanks(t), RemoveSpaces(t) == QLatin1String("1")) << t.toStdString();
  }
  EXPECT_TRUE(IsBlank(QStringLiteral("  ")));
  EXPECT_TRUE(IsOneAmongBlanks(QStringLiteral(" 1 ")));
  EXPECT_FALSE(IsOneAmongBlanks(QStringLiteral("1 1")));
}

TEST(StrRoutines, PaddingNeverCuts) {
  EXPECT_EQ(PadLeft('0', "123", 2), "123");
  EXPECT_EQ(PadLeft('0', "7", 3), "007");
  EXPECT_EQ(PadRight(' ', "ab", 4), "ab  ");
  EXPECT_EQ(PadRight(' ', "abcdef", 4), "abcdef");
  EXPECT_EQ(RepeatChar('-', 0), "");
  EXPECT_EQ(RepeatChar('-', -3), "");
  EXPECT_EQ(RepeatChar('=', 3), "===");
}

TEST(StrRoutines, HexTexts) {
  struct Case { QString text; qint32 value; };
  // A sign or a leading blank is taken only before a $: " $1F" is 31 but " 1F" is 0. Eight digits
  // wrap to a signed value, nine are refused. Since refusal also gives 0, a caller cannot tell it
  // from a real zero.
  const Case cases[] = {
      {"1F", 31}, {"$1F", 31}, {"xyz", 0}, {"", 0}, {"ff", 255}, {"FFFFFFFF", -1},
      {"100000000", 0}, {"1F$", 0}, {"1F ", 0}, {"-$10", -16}, {"-1", 0},
      {" $1F", 31}, {"+$A", 10}, {"$", 0}, {" 1F", 0}, {"$-1", 0}, {"$$1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HexTextToInt(c.text), c.value) << c.text.toStdString();
  EXPECT_EQ(IntToHexText(255, 4), "00FF");
  // The width is a minimum, so four digits stay four.
  EXPECT_EQ(IntToHexText(0x1234, 2), "1234");
  // A negative value shows its 32-bit two's complement, eight digits whatever the width.
  EXPECT_EQ(IntToHexText(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHexText(0x1234567890LL, 2), "1234567890");
}

TEST(StrRoutines, BaseTexts) {
  EXPECT_EQ(IntToBaseText(255, 4, 16), "00FF");
  EXPECT_EQ(IntToBaseText(0, 4, 2), "0000");
  EXPECT_EQ(IntToBaseText(5, 1, 2), "101");
  EXPECT_EQ(IntToBaseText(35, 0, 36), "Z");
  EXPECT_EQ(IntToBaseText(-1, 4, 10), "");
  EXPECT_EQ(IntToBaseText(5, 2, 1), "") << "a base below 2 would never end";
  EXPECT_EQ(BaseTextToInt("ff", 16), 255);
  EXPECT_EQ(BaseTextToInt("101", 2), 5);
  EXPECT_EQ(BaseTextToInt("", 10), 0);
  EXPECT_EQ(BaseTextToInt("Z", 10), 35) << "digits outside the base are not refused";
  // The sum 4294967295 does not fit a signed 32-bit value and wraps to -1.
  EXPECT_EQ(BaseTextToInt("FFFFFFFF", 16), -1) << "32-bit arithmetic";
}

}  // namespace
