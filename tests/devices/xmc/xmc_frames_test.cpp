/*
 * Compares the frames built for the controller with fixed bytes, and the expected reply lengths
 * and speed list positions with fixed numbers. These are pure functions of their arguments, so no
 * port, context or simulator is needed. The expected bytes are written out by hand, which makes a
 * change of byte order or register count visible at once.
 */
#include <gtest/gtest.h>

#include "devices/xmc/xmc_frames.h"
#include "link/crc16.h"

namespace {

using devices::XmcArcRequest;
using devices::XmcPageRequest;
using devices::XmcReadFrame;

TEST(XmcFrames, RequestsByteForByte) {
  struct Case {
    const char* what;
    QByteArray frame;
    const char* hex;
  };
  // Register addresses and counts go high byte first, but an archive record number goes low byte
  // first: 300 is 0x012C and is sent as 2C 01. Sensor 5 is read at 0x0300 + 5 * 16 = 0x0350. In a
  // page request the second byte is 0x68 plus the page, so page 127 gives 0xE7.
  const Case cases[] = {
      {"command 2", XmcReadFrame(2, 0), "010300000004 4409"},
      {"command 17 of sensor 5", XmcReadFrame(17, 5), "010403500010 F193"},
      {"command 1", XmcReadFrame(1, 0), "010400040015"},
      {"operative record 300", XmcArcRequest(0, 1, 300), "014200012C010000 8753"},
      {"alarm record 0", XmcPageRequest(0), "8868 99A1"},
      {"alarm record 127", XmcPageRequest(127), "88E7 D805"},
      {"alarm record beyond the pages", XmcPageRequest(128), "8868 99A1"},
  };
  for (const Case& c : cases) {
    QByteArray want = QByteArray::fromHex(QByteArray(c.hex).replace(' ', ""));
    // A six-byte entry is written without its CRC, which is added here; the other entries carry
    // theirs in the text.
    if (want.size() == 6) want = devlink::AddCrc16(want);
    EXPECT_EQ(c.frame.toHex(' '), want.toHex(' ')) << c.what;
  }
}

TEST(XmcFrames, ReplyLengthsFollowTheRegisterCounts) {
  // A Modbus read reply has 5 bytes around its data: address, function, byte count and CRC.
  // Command 1 asks for 21 registers, so 5 + 42 = 47. Commands 0 and 18 lie outside the list and
  // give 0.
  const std::pair<int, int> lengths[] = {{1, 47}, {2, 13}, {3, 41}, {4, 29}, {5, 13}, {11, 13},
                                         {12, 29}, {15, 13}, {16, 21}, {17, 37}, {0, 0}, {18, 0}};
  for (auto [cmd, length] : lengths) EXPECT_EQ(devices::XmcReplyLength(cmd), length) << "command " << cmd;
  EXPECT_TRUE(XmcReadFrame(18, 0).isEmpty());
  EXPECT_EQ(devices::XmcArcReplyLength(0), 70);
  EXPECT_EQ(devices::XmcArcReplyLength(1), 38);
  EXPECT_EQ(devices::XmcArcReplyLength(2), 70);
}

TEST(XmcFrames, WritesCarryTheSerialNumberBeforeTheValue) {
  // The serial number goes low byte first: 4711 is 0x1267 and is sent as 67 12 00 00.
  const QByteArray pass = devices::XmcWriteFrame(0, 4711, QByteArray::fromHex("D2040000"));
  EXPECT_EQ(pass, devlink::AddCrc16(QByteArray::fromHex("01100730000408" "67120000" "D2040000")));
  const QByteArray pool = devices::XmcWriteFrame(1, 4711, QByteArray::fromHex("0507"));
  // Seven header bytes, 4 of serial number, 32 of pool and 2 of CRC make 45.
  ASSERT_EQ(pool.size(), 9 + 36);
  EXPECT_EQ(pool.left(7), QByteArray::fromHex("01100020001224")) << "18 registers, 36 data bytes";
  EXPECT_EQ(pool.mid(7, 6), QByteArray::fromHex("671200000507"));
  EXPECT_EQ(pool.mid(13, 30), QByteArray(30, '\0')) << "the pool is filled with zero bytes to 32";
  EXPECT_TRUE(devlink::EndsWithCrc16(pool));
}

TEST(XmcFrames, SpeedListPositionsAndTexts) {
  // The position in the list, not the speed itself, is the value that register 0x0270 holds.
  EXPECT_EQ(devices::XmcSpeedIndex("19200"), 9);
  EXPECT_EQ(devices::XmcSpeedIndex("150"), 0) << "the first of the three equal entries";
  EXPECT_EQ(devices::XmcSpeedIndex("14400"), 12) << "a speed not in the list";
  EXPECT_EQ(devices::XmcSpeedText(16), "115200");
  EXPECT_EQ(devices::XmcSpeedText(15), "921600");
}

}  // namespace
