/*
 * Checks the CRC and exception-table functions of the link against fixed values and against a
 * second, bitwise calculation. BitwiseCrc16 takes one bit at a time and gives the expected result
 * where CalcCrc16 is run over many lengths, starts and byte values. The trailer test seals the
 * same digits in both ways and requires each check to accept its own form and refuse the other.
 * The exception test ties Modbus codes to table positions, classes and texts.
 */
#include <gtest/gtest.h>

#include "link/crc16.h"
#include "link/modbus_exceptions.h"

namespace {

const QByteArray kDigits("123456789");

TEST(Crc16, CheckValueAndThePlacements) {
  // The CRC bytes go low byte first: 0x4B37 is stored as 37 4B, and its complement as C8 B4.
  EXPECT_EQ(devlink::CalcCrc16(kDigits), 0x4B37);
  EXPECT_EQ(devlink::AddCrc16(kDigits), kDigits + QByteArray::fromHex("374B"));
  EXPECT_EQ(devlink::AddCrc16Inv(kDigits), kDigits + QByteArray::fromHex("C8B4"));
  EXPECT_EQ(devlink::InsCrc16(kDigits), QByteArray::fromHex("374B") + kDigits);
}

TEST(Crc16, LengthsAndBuffersOfAnySize) {
  // With no bytes to take in, the result stays at the start value 0xFFFF; a negative length counts
  // as none.
  EXPECT_EQ(devlink::CalcCrc16(QByteArray()), 0xFFFF);
  EXPECT_EQ(devlink::CalcCrc16(kDigits, 0), 0xFFFF);
  EXPECT_EQ(devlink::CalcCrc16(kDigits, -3), 0xFFFF);
  EXPECT_EQ(devlink::CalcCrc16(kDigits + "xyz", 9), 0x4B37) << "only the given length counts";
  EXPECT_EQ(devlink::CalcCrc16(kDigits, 500), 0x4B37) << "a length past the end stops at the end";
  // A Modbus read request of the standard's example: 01 03 00 00 00 0A -> C5 CD.
  EXPECT_EQ(devlink::AddCrc16(QByteArray::fromHex("01030000000A")).toHex(), "01030000000ac5cd");
  const QByteArray big(2000, '\x5A');
  EXPECT_TRUE(devlink::EndsWithCrc16(devlink::AddCrc16(big))) << "no fixed-size work buffer";
}

// The CRC bit by bit, as its polynomial defines it.
quint16 BitwiseCrc16(QByteArrayView bytes) {
  quint16 crc = 0xFFFF;
  for (char byte : bytes) {
    crc ^= quint8(byte);
    // 0xA001 is the bit-reversed polynomial: bits leave at the low end, and a set bit brings the
    // polynomial in.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
  }
  return crc;
}

TEST(Crc16, EveryLengthAndStartAgreesWithTheBitwiseCrc) {
  QByteArray bytes(600, '\0');
  // A fixed seed gives every run the same bytes, so a failure can be repeated.
  quint32 seed = 12345;
  for (char& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = char(seed >> 24);
  }
  // Lengths on both sides of every multiple of eight, from starts that are not aligned, and a
  // whole device page.
  for (int start : {0, 1, 3, 7})
    for (int length = 0; length <= 100; ++length) {
      const QByteArray part = bytes.mid(start, length);
      ASSERT_EQ(devlink::CalcCrc16(part), BitwiseCrc16(part)) << "start " << start << " length " << length;
      // The buffer goes on past the length here, so a read beyond the length would change the
      // result.
      ASSERT_EQ(devlink::CalcCrc16(bytes.mid(start), length), BitwiseCrc16(part)) << "start " << start;
    }
  EXPECT_EQ(devlink::CalcCrc16(bytes, 526), BitwiseCrc16(QByteArrayView(bytes).first(526)));
  EXPECT_EQ(devlink::CalcCrc16(QByteArray(526, '\xFF')), BitwiseCrc16(QByteArray(526, '\xFF')));
  // Every value of the CRC's low byte with the byte added, alone and inside a word.
  for (int b = 0; b < 256; ++b) {
    // From 0xFFFF the low byte becomes 0xFF ^ b, so the 256 values of b reach every one. Nine
    // bytes make one group of eight and a single byte after it.
    const QByteArray one(1, char(b)), nine = QByteArray(8, char(b)) + char(255 - b);
    ASSERT_EQ(devlink::CalcCrc16(one), BitwiseCrc16(one)) << b;
    ASSERT_EQ(devlink::CalcCrc16(nine), BitwiseCrc16(nine)) << b;
  }
}

TEST(Crc16, TrailerChecksTellThePlacementsApart) {
  const QByteArray plain = devlink::AddCrc16(kDigits), inv = devlink::AddCrc16Inv(kDigits);
  EXPECT_TRUE(devlink::EndsWithCrc16(plain));
  EXPECT_FALSE(devlink::EndsWithCrc16Inv(plain));
  EXPECT_TRUE(devlink::EndsWithCrc16Inv(inv));
  EXPECT_FALSE(devlink::EndsWithCrc16(inv));
  // One byte is too short to hold a trailer.
  EXPECT_FALSE(devlink::EndsWithCrc16(QByteArray(1, '\x01')));
  EXPECT_TRUE(devlink::EndsWithCrc16(QByteArray(2, '\xFF'))) << "the CRC of no bytes";
  EXPECT_TRUE(devlink::EndsWithCrc16Inv(QByteArray(2, '\0'))) << "the complemented CRC of no bytes";
  for (const QByteArray& sealed : {plain, inv}) {
    for (qsizetype at : {sealed.size() - 2, sealed.size() - 1, qsizetype(0)}) {
      QByteArray bad = sealed;
      // One flipped bit, in either trailer byte or in the first data byte, must fail both checks.
      bad[at] = char(bad[at] ^ 0x10);
      EXPECT_FALSE(devlink::EndsWithCrc16(bad) || devlink::EndsWithCrc16Inv(bad)) << "byte " << at << " changed";
    }
  }
}

TEST(ModbusExceptions, PositionsClassesAndTexts) {
  struct Case {
    int code, index, statusClass;
  };
  // Positions skip the gaps between codes: 17 comes after 8 and has position 9, and 33 comes after
  // 0x19 (position 17) and has position 18.
  for (const Case c : {Case{1, 1, 6}, Case{5, 5, 4}, Case{6, 6, 5}, Case{8, 8, 6}, Case{17, 9, 6},
                       Case{0x15, 13, 7}, Case{0x19, 17, 6}, Case{33, 18, 6}, Case{43, 28, 6}}) {
    EXPECT_EQ(devlink::ModbusErrIndex(c.code), c.index) << c.code;
    ASSERT_NE(devlink::ModbusExceptionAt(c.index), nullptr);
    EXPECT_EQ(devlink::ModbusExceptionAt(c.index)->statusClass, c.statusClass) << c.code;
  }
  for (int absent : {0, 9, 0x10, 0x1A, 0x20, 0x2C, 0xFF}) EXPECT_EQ(devlink::ModbusErrIndex(absent), -1) << absent;
  EXPECT_EQ(devlink::ModbusExceptionText(9), QString::fromUtf8("$11-Номер параметра, указанный в запросе, не существует."));
  EXPECT_EQ(devlink::ModbusExceptionText(15),
            QString::fromUtf8("$17-Ошибка идентификации номера прибора \"Таво\" при записи параметра."));
  EXPECT_EQ(devlink::ModbusExceptionText(27), QString::fromUtf8("$2a-Ошибки чтения архивной записи."));
  EXPECT_TRUE(devlink::ModbusExceptionText(0).isEmpty());
  EXPECT_TRUE(devlink::ModbusExceptionText(29).isEmpty());
  EXPECT_EQ(devlink::LinkStatusText(3), QString::fromUtf8("ошибка адреса ModBas"));
  EXPECT_EQ(devlink::LinkStatusText(7), QString::fromUtf8("Авария-прекратить попытки"));
  EXPECT_TRUE(devlink::LinkStatusText(8).isEmpty());
}

}  // namespace
