#include <gtest/gtest.h>

#include "link/crc16.h"
#include "link/modbus_exceptions.h"

namespace {

const QByteArray kDigits("123456789");

TEST(Crc16, CheckValueAndThePlacements) {
  EXPECT_EQ(link::CalcCrc16(kDigits), 0x4B37);
  EXPECT_EQ(link::AddCrc16(kDigits), kDigits + QByteArray::fromHex("374B"));
  EXPECT_EQ(link::AddCrc16Inv(kDigits), kDigits + QByteArray::fromHex("C8B4"));
  EXPECT_EQ(link::InsCrc16(kDigits), QByteArray::fromHex("374B") + kDigits);
}

TEST(Crc16, LengthsAndBuffersOfAnySize) {
  EXPECT_EQ(link::CalcCrc16(QByteArray()), 0xFFFF);
  EXPECT_EQ(link::CalcCrc16(kDigits, 0), 0xFFFF);
  EXPECT_EQ(link::CalcCrc16(kDigits, -3), 0xFFFF);
  EXPECT_EQ(link::CalcCrc16(kDigits + "xyz", 9), 0x4B37) << "only the given length counts";
  EXPECT_EQ(link::CalcCrc16(kDigits, 500), 0x4B37) << "a length past the end stops at the end";
  // A Modbus read request of the standard's example: 01 03 00 00 00 0A -> C5 CD.
  EXPECT_EQ(link::AddCrc16(QByteArray::fromHex("01030000000A")).toHex(), "01030000000ac5cd");
  const QByteArray big(2000, '\x5A');
  EXPECT_TRUE(link::EndsWithCrc16(link::AddCrc16(big))) << "no fixed-size work buffer";
}

TEST(Crc16, TrailerChecksTellThePlacementsApart) {
  const QByteArray plain = link::AddCrc16(kDigits), inv = link::AddCrc16Inv(kDigits);
  EXPECT_TRUE(link::EndsWithCrc16(plain));
  EXPECT_FALSE(link::EndsWithCrc16Inv(plain));
  EXPECT_TRUE(link::EndsWithCrc16Inv(inv));
  EXPECT_FALSE(link::EndsWithCrc16(inv));
  EXPECT_FALSE(link::EndsWithCrc16(QByteArray(1, '\x01')));
}

TEST(ModbusExceptions, PositionsClassesAndTexts) {
  struct Case {
    int code, index, statusClass;
  };
  for (const Case c : {Case{1, 1, 6}, Case{5, 5, 4}, Case{6, 6, 5}, Case{8, 8, 6}, Case{17, 9, 6},
                       Case{0x15, 13, 7}, Case{0x19, 17, 6}, Case{33, 18, 6}, Case{43, 28, 6}}) {
    EXPECT_EQ(link::ModbusErrIndex(c.code), c.index) << c.code;
    ASSERT_NE(link::ModbusExceptionAt(c.index), nullptr);
    EXPECT_EQ(link::ModbusExceptionAt(c.index)->statusClass, c.statusClass) << c.code;
  }
  for (int absent : {0, 9, 0x10, 0x1A, 0x20, 0x2C, 0xFF}) EXPECT_EQ(link::ModbusErrIndex(absent), -1) << absent;
  EXPECT_EQ(link::ModbusExceptionText(9), QString::fromUtf8("$11-Номер параметра, указанный в запросе, не существует."));
  EXPECT_EQ(link::ModbusExceptionText(15),
            QString::fromUtf8("$17-Ошибка идентификации номера прибора \"Таво\" при записи параметра."));
  EXPECT_EQ(link::ModbusExceptionText(27), QString::fromUtf8("$2a-Ошибки чтения архивной записи."));
  EXPECT_TRUE(link::ModbusExceptionText(0).isEmpty());
  EXPECT_TRUE(link::ModbusExceptionText(29).isEmpty());
  EXPECT_EQ(link::LinkStatusText(3), QString::fromUtf8("ошибка адреса ModBas"));
  EXPECT_EQ(link::LinkStatusText(7), QString::fromUtf8("Авария-прекратить попытки"));
  EXPECT_TRUE(link::LinkStatusText(8).isEmpty());
}

}  // namespace
