/*
 * Checks the register map and the frames built from it, without a device or context. Lookups go
 * from parameter id or register address to a row, and RegMapCell then gives that row's address,
 * register count, type and id, which is what a request needs. Several rows may share a register or
 * an id, and the first one wins.
 */
#include <gtest/gtest.h>

#include "link/crc16.h"
#include "params/modbus_frames.h"
#include "params/reg_map.h"

namespace {

using namespace params;

// Every register of the map leads back to the first row that has it; a register between them,
// below them or past them to none.
TEST(RegMap, EveryAddressFindsItsFirstRow) {
  // Counts the rows whose register already belongs to an earlier row, so the test proves that it
  // met the shared case at all.
  int shared = 0;
  for (int row = 1; row <= kRegMapRows; ++row) {
    const int addr = RegMapCell(row, kRegAddr);
    // The scan ends at row itself at the latest, since that row has the address. For row 122 with
    // register 1296 it stops at 119.
    int first = 1;
    while (RegMapCell(first, kRegAddr) != addr) ++first;
    shared += first != row;
    EXPECT_EQ(RegMapRowOfAddr(addr), first) << "row " << row << ", register " << addr;
  }
  EXPECT_GT(shared, 5) << "the map reuses registers";
  // The values surround mapped registers, such as 15 and 17. 65536 + 16 would turn into 16 if the
  // lookup cut the address to 16 bits.
  for (int none : {-16, 8, 15, 17, 2127, 2129, 65535, 65536 + 16}) EXPECT_EQ(RegMapRowOfAddr(none), 0) << none;
}

TEST(RegMap, RowsOfIdsAndAddresses) {
  EXPECT_EQ(RegMapCell(RegMapRowOfId(33), kRegAddr), 1024) << "working-temperature minimum";
  EXPECT_EQ(RegMapCell(RegMapRowOfId(32), kRegAddr), 1040) << "working-temperature maximum";
  EXPECT_EQ(RegMapRowOfId(51), 0) << "master passwords have no register";
  EXPECT_EQ(RegMapRowOfId(52), 0);
  EXPECT_EQ(RegMapRowOfId(0), 0) << "id 0 means no id";
  EXPECT_EQ(RegMapRowOfId(22), 42) << "the first row of a shared id";
  EXPECT_EQ(RegMapRowOfId(83), 89);
  // Id and row are not interchangeable: id 110 is in row 116, six further on, while id 137 is in
  // row 137.
  EXPECT_EQ(RegMapRowOfId(110), 116);
  EXPECT_EQ(RegMapRowOfId(137), 137);
  EXPECT_EQ(RegMapRowOfAddr(1296), 119) << "row 119 comes before series row 122 with the same register";
  EXPECT_EQ(RegMapRowOfAddr(880), 43) << "rows 137.. reuse registers of earlier rows";
  EXPECT_EQ(RegMapRowOfAddr(1), 0);
  struct Row {
    int row, addr, count, type, id, dec;
  };
  for (const Row r : {Row{1, 0, 4, 1, 0, 0}, Row{3, 32, 18, 5, 46, 0}, Row{27, 592, 8, 15, 11, 2},
                      Row{90, 2320, 4, 4, 84, 3}, Row{118, 2832, 6, 19, 112, 0}, Row{121, 1280, 4, 4, 121, 4},
                      Row{136, 1520, 4, 4, 136, 4}, Row{138, 1024, 4, 4, 138, 4}, Row{143, 1104, 4, 4, 143, 4}}) {
    EXPECT_EQ(RegMapCell(r.row, kRegAddr), r.addr) << r.row;
    EXPECT_EQ(RegMapCell(r.row, kRegCount), r.count) << r.row;
    EXPECT_EQ(RegMapCell(r.row, kRegType), r.type) << r.row;
    EXPECT_EQ(RegMapCell(r.row, kRegId), r.id) << r.row;
    EXPECT_EQ(RegMapDecimals(r.row), r.dec) << r.row;
  }
  // Rows outside the table read as 0. Row 1 has register 0 too, so a zero address alone does not
  // show that a row is absent.
  EXPECT_EQ(RegMapCell(144, kRegAddr), 0);
  EXPECT_EQ(RegMapCell(0, kRegAddr), 0);
  for (int row = 1; row <= kRegMapRows; ++row) {
    EXPECT_FALSE(RegMapCaption(row).isEmpty()) << row;
    EXPECT_GE(RegMapCell(row, kRegType), 1) << row;
    EXPECT_LE(RegMapCell(row, kRegType), 23) << row;
  }
}

TEST(RegMap, Captions) {
  EXPECT_EQ(RegMapCaption(1), QStringLiteral("Заводской номер прибора \"Таво\""));
  EXPECT_EQ(RegMapCaption(89), QStringLiteral("Расход рабочий, Qw01"));
  EXPECT_EQ(RegMapCaption(116), QStringLiteral("Коэффициент коррекции, Kq14"));
  EXPECT_EQ(RegMapCaption(121), QStringLiteral("K1 - наклон"));
  EXPECT_EQ(RegMapCaption(136), QStringLiteral("B8 - смещение"));
  EXPECT_EQ(RegMapCaption(143), QStringLiteral("опер.архив Sens6"));
  EXPECT_EQ(RegMapCaption(120), QStringLiteral("Автоперевод З\\Л"));
  EXPECT_EQ(ModbusParCaption(54, 10, QStringLiteral("МПа")), QStringLiteral("Давление минимальное(МПа)"));
  EXPECT_EQ(ModbusParCaption(50, 10, QStringLiteral("МПа")), QStringLiteral("Температура минимальная"));
  // For the second argument 8 or 5, rows 89 to 106 run from S0 min to S8 max, which is 18 rows for
  // nine sensors; with 10 the map's own captions return.
  EXPECT_EQ(ModbusParCaption(89, 8, {}), QStringLiteral("S0 min"));
  EXPECT_EQ(ModbusParCaption(106, 5, {}), QStringLiteral("S8 max"));
  EXPECT_EQ(ModbusParCaption(110, 9, {}), QString());
  EXPECT_EQ(ModbusParCaption(117, 9, {}), RegMapCaption(117));
  EXPECT_EQ(ModbusParCaption(89, 10, {}), RegMapCaption(89));
  EXPECT_EQ(ModbusParCaption(34, 3, {}), RegMapCaption(35));
}

TEST(ModbusFrames, ReadAndWriteRequests) {
  const int row = RegMapRowOfId(33);
  const QByteArray rd = ModbusReadFrame(1, RegMapCell(row, kRegAddr), RegMapCell(row, kRegCount));
  // Slave 1, function 3, register 0x0400 (1024) and 4 registers, high byte first; the CRC brings
  // the frame to 8 bytes.
  EXPECT_EQ(rd.left(6), QByteArray::fromHex("010304000004"));
  EXPECT_TRUE(devlink::EndsWithCrc16(rd));
  EXPECT_EQ(rd.size(), 8);

  // A 10-character text: 18 registers, 36 data bytes (corrector number and 32 of text).
  const QByteArray text = ModbusTextField(QStringLiteral("Газпостачх"));
  EXPECT_EQ(text.size(), 32);
  EXPECT_EQ(text.right(22), QByteArray(22, ' '));
  const QByteArray wr = ModbusWriteFrame(7, 64, 0x00112233, text);
  EXPECT_EQ(wr.left(7), QByteArray::fromHex("07100040001224"));
  // The corrector number goes low byte first, unlike the register and count in the header.
  EXPECT_EQ(wr.mid(7, 4), QByteArray::fromHex("33221100"));
  EXPECT_EQ(wr.size(), 7 + 36 + 2);
  EXPECT_TRUE(devlink::EndsWithCrc16(wr));
  EXPECT_EQ(ModbusTextField(QString(40, u'x')).size(), 32) << "a longer text is cut";
  // The 4-byte corrector number counts as well: 4 + 8 bytes are 6 registers, and 4 + 4 bytes are
  // 4.
  EXPECT_EQ(ModbusWriteRegCount(QByteArray(8, '\0')), 6) << "64-bit thousandths";
  EXPECT_EQ(ModbusWriteRegCount(QByteArray(4, '\0')), 4);
}

}  // namespace
