/*
 * Pins the byte-level conversions down to literal bytes: checksum, integers, singles, hex texts
 * and the refilling of a buffer. Expected values are spelled out byte by byte, so byte order is
 * checked directly and not only by round trips. Short or unreadable input is expected to give
 * zeros, not an error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "shell/byte_conv.h"

namespace {

using namespace shell;

QByteArray Bytes(std::initializer_list<int> v) {
  QByteArray r;
  // Appending one char at a time keeps zero bytes, at which a plain C string would end.
  for (int b : v) r += char(b);
  return r;
}

// The checksum is the inverted low byte of the sum: 02 + 13 + 06 = 1B, inverted E4. In the last
// case 80 + 80 + 01 = 101, cut to 01, gives FE.
TEST(ByteConv, CheckSumNot) {
  EXPECT_EQ(CheckSumNot(Bytes({0x02, 0x13, 0x06})), 0xE4);
  EXPECT_EQ(CheckSumNot(Bytes({0x02, 0x00, 0x20})), 0xDD);
  EXPECT_EQ(CheckSumNot(QByteArray()), 0xFF);
  EXPECT_EQ(CheckSumNot(Bytes({0xFF})), 0x00);
  EXPECT_EQ(CheckSumNot(Bytes({0x80, 0x80, 0x01})), 0xFE) << "the sum wraps modulo 256";
}

TEST(ByteConv, IntegersAreLittleEndianExceptWordBE) {
  EXPECT_EQ(WordToStr2(0x1234), Bytes({0x34, 0x12}));
  EXPECT_EQ(WordToStrBE(0x1234), Bytes({0x12, 0x34}));
  EXPECT_EQ(Str2ToWord(Bytes({0x34, 0x12})), 0x1234);
  EXPECT_EQ(Str2ToWordB(Bytes({0xFF, 0xFF})), 0xFFFF);
  EXPECT_EQ(Str2ToSmallInt(Bytes({0xFF, 0xFF})), -1);
  EXPECT_EQ(DWordToStr4(0x12345678), Bytes({0x78, 0x56, 0x34, 0x12}));
  // The second argument is the start offset, here stepping over AA.
  EXPECT_EQ(Str4ToDWord(Bytes({0xAA, 0x78, 0x56, 0x34, 0x12}), 1), 0x12345678u);
  EXPECT_EQ(Int64ToStr8(-2), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Str8ToInt64(Int64ToStr8(std::numeric_limits<qint64>::min())), std::numeric_limits<qint64>::min());
  EXPECT_EQ(Str4ToDWord(Bytes({0x01})), 1u) << "missing bytes count as 0";
  EXPECT_EQ(Str2ToWord(QByteArray(), 5), 0);
}

TEST(ByteConv, AssignBytesFillsItsOwnBufferAndLeavesASharedOne) {
  QByteArray own("a longer text than the bytes");
  const char* const buffer = own.constData();
  AssignBytes(own, "abcd");
  EXPECT_EQ(own, "abcd");
  EXPECT_EQ(own.constData(), buffer) << "no new buffer for fewer bytes";

  QByteArray shared("first text");
  // The copy shares the buffer with its source, so a fill in place would change both texts.
  const QByteArray sharer = shared;
  AssignBytes(shared, "xy");
  EXPECT_EQ(shared, "xy");
  EXPECT_EQ(sharer, "first text");

  QByteArray overlap("0123456789");
  // The view points into the very buffer being filled, so the four bytes must survive their own
  // move to the front.
  AssignBytes(overlap, QByteArrayView(overlap).sliced(3, 4));
  EXPECT_EQ(overlap, "3456");

  QByteArray none;
  AssignBytes(none, "12345");
  EXPECT_EQ(none, "12345");
  AssignBytes(none, QByteArrayView());
  EXPECT_TRUE(none.isEmpty());
}

// Bytes are little-endian: 00 00 20 C1 is C1200000, or -10. The patterns 7FFFFFFF, a NaN, and
// 7F800000, infinity, read as 0, and both kinds are written as four zero bytes.
TEST(ByteConv, SinglesNeverCarryNaNOrInfinity) {
  EXPECT_EQ(SingleToStr4(1.0f), Bytes({0x00, 0x00, 0x80, 0x3F}));
  EXPECT_EQ(Str4ToSingle(Bytes({0x00, 0x00, 0x80, 0x3F})), 1.0f);
  EXPECT_EQ(Str4ToSingle(Bytes({0x00, 0x00, 0x20, 0xC1})), -10.0f);
  EXPECT_EQ(Str4ToSingle(Bytes({0xFF, 0xFF, 0xFF, 0x7F})), 0.0f);
  EXPECT_EQ(Str4ToSingle(Bytes({0x00, 0x00, 0x80, 0x7F})), 0.0f);
  EXPECT_EQ(SingleToStr4(std::numeric_limits<float>::infinity()), QByteArray(4, '\0'));
  EXPECT_EQ(SingleToStr4(std::numeric_limits<float>::quiet_NaN()), QByteArray(4, '\0'));
  const QByteArray mem = Bytes({0x00, 0x00, 0xC0, 0x3F});
  EXPECT_EQ(BytesToSingleSafe(mem.constData()), 1.5f);
}

TEST(ByteConv, HexTexts) {
  // Without spaces only whole pairs count, so the odd last digit is dropped; in the spaced form a
  // lone digit is a byte of its own.
  EXPECT_EQ(HexToBin("0A1"), Bytes({0x0A}));
  EXPECT_EQ(HexSpacedToBin("0A 1"), Bytes({0x0A, 0x01}));
  EXPECT_EQ(HexSpacedToBin("02 13 06 e4"), Bytes({0x02, 0x13, 0x06, 0xE4}));
  EXPECT_EQ(HexToBin("zz10"), Bytes({0x00, 0x10})) << "a pair that is no hex number is 0";
  EXPECT_EQ(BinToHexSpaced(Bytes({0x01, 0x0F})), "01 0F ");
  EXPECT_EQ(BinToHexSpaced(QByteArray()), "");
  QByteArray all;
  for (int i = 0; i < 256; ++i) all += char(i);
  EXPECT_EQ(HexSpacedToBin(BinToHexSpaced(all)), all) << "longer than 255 characters";
}

}  // namespace
