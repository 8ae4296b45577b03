/*
 * Checks the frames exchanged with the device, byte by byte, mostly without a link or a clock.
 * Requests are assembled from the state: header, payload chosen by the code, total length, then a
 * CRC over it all. Replies are put into the receive buffer and parsed, which on success fills
 * identity, phone, code and data in that state. The identity taken from a reply goes into the next
 * request, so the order of parsing and assembling matters. The last test feeds a reply through the
 * link in pieces.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "devices/uvor/qzm_frame.h"
#include "devices/uvor/qzm_link.h"
#include "devices/uvor/qzm_state.h"
#include "link/crc16.h"
#include "support/temp_home.h"

namespace {

using devices::QzmState;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// A device reply built by hand: 96 "QZM", length, identity, phone, code, payload, CRC.
QByteArray Reply(quint8 code, const QByteArray& payload, quint32 serial = 4711, quint32 phone = 501234567) {
  QByteArray f(32, '\0');
  f[0] = char(0x96);
  f.replace(1, 3, "QZM");
  // The length counts the whole frame: 32 bytes of header, the payload and 2 bytes of CRC.
  qToLittleEndian(quint16(34 + payload.size()), f.data() + 4);
  f[8] = 7;
  qToLittleEndian(serial, f.data() + 9);
  f[13] = 52;
  f[14] = 3;
  qToLittleEndian(phone, f.data() + 23);
  f[31] = char(code);
  return devlink::AddCrc16(f + payload);
}

TEST(UvorFrame, RequestsAreBuiltInTheOrderOfHeaderPayloadLengthAndCrc) {
  QzmState s;
  s.PageRdQZM = 5;
  ASSERT_TRUE(devices::AssembleQZM(s, devices::kCmdPageRead, {}));
  ASSERT_EQ(s.FrameQZM.size(), 36);
  // 69 51 5A 4D is "iQZM", and 24 00 is the length 36, low byte first.
  EXPECT_EQ(s.FrameQZM.left(8), Hex("69515A4D24000000"));
  EXPECT_EQ(s.FrameQZM.mid(8, 23), QByteArray(23, '\0')) << "the identity of a fresh program is zero";
  // CC is code 204 and 05 00 the page number; the last two bytes are the CRC.
  EXPECT_EQ(s.FrameQZM.mid(31), Hex("CC05003D72"));
  EXPECT_EQ(s.FrameLenQZM, 36);
  EXPECT_EQ(s.CmdTxQZM, 204);

  ASSERT_TRUE(devices::AssembleQZM(s, devices::kCmdModemStop, {}));
  EXPECT_EQ(s.FrameQZM.size(), 34);
  // This code has no payload, so the CRC follows the code byte directly and the frame has the
  // smallest size, 34.
  EXPECT_EQ(s.FrameQZM.right(3), Hex("CF1939"));
}

TEST(UvorFrame, PayloadsByCode) {
  struct Case {
    const char* name;
    quint8 code;
    std::function<void(QzmState&)> prepare;
    QByteArray payload;
  };
  // Code 101 sends the opposite of the present stream state. Numbers go low byte first: 0xA55A
  // becomes 5A A5, and page 199 becomes C7 00. For 203 the page must already lie in the body
  // before the frame is assembled.
  const Case cases[] = {
      {"101, stream running: switch it off", 101, [](QzmState& s) { s.LogStreamOn = 1; }, Hex("0000000000")},
      {"101, stream off: switch it on", 101, [](QzmState& s) { s.LogStreamOn = 0; }, Hex("0300000000")},
      {"113 with the guard word", 113, [](QzmState& s) { s.RestartGuard = 0xA55A; }, Hex("5AA5")},
      {"175 takes the flow-computer bytes", 175, [](QzmState& s) { s.KronCfgQZM = QByteArray(17, 'k'); }, QByteArray(17, 'k')},
      {"186 takes the SIM request", 186, [](QzmState& s) { s.SimNumberQZM = "0102"; }, "0102"},
      {"193 takes the port bytes", 193, [](QzmState& s) { s.PortCfgQZM = QByteArray(6, 'r'); }, QByteArray(6, 'r')},
      {"203: page number, then the page left in the body",
       203,
       [](QzmState& s) {
         s.PageWrQZM = 199;
         s.FrameBodyQZM = QByteArray(528, 'p');
       },
       Hex("C700") + QByteArray(528, 'p')},
      {"200 has none", 200, [](QzmState&) {}, {}},
  };
  for (const Case& c : cases) {
    QzmState s;
    c.prepare(s);
    ASSERT_TRUE(devices::AssembleQZM(s, c.code, {})) << c.name;
    // The payload lies between the 32 bytes of header and the 2 of CRC, so its size is the frame
    // less 34.
    EXPECT_EQ(s.FrameQZM.mid(32, s.FrameQZM.size() - 34), c.payload) << c.name;
    EXPECT_EQ(qFromLittleEndian<quint16>(s.FrameQZM.constData() + 4), 34 + c.payload.size()) << c.name;
    EXPECT_TRUE(devlink::EndsWithCrc16(s.FrameQZM)) << c.name;
  }
}

TEST(UvorFrame, WithoutItsPackerNoCsdRequestIsBuilt) {
  QzmState s;
  EXPECT_FALSE(devices::AssembleQZM(s, devices::kCmdCsdGprs, {})) << "202 needs its packer";
  EXPECT_EQ(s.CsdBlockQZM, 1);
  // Stands in for the real packer with a block of the same size, 32 + 2 + 124 = 158 bytes. It
  // leaves the length alone, so the 160 read below is written by the assembly, which also adds the
  // CRC.
  const auto packer = [](const QByteArray& header) { return header + Hex("0000") + QByteArray(124, 'x'); };
  ASSERT_TRUE(devices::AssembleQZM(s, devices::kCmdCsdGprs, packer));
  EXPECT_EQ(s.FrameQZM.size(), 160);
  EXPECT_EQ(qFromLittleEndian<quint16>(s.FrameQZM.constData() + 4), 160);
}

TEST(UvorFrame, TheIdentityOfTheLastReplyTravelsIntoTheNextRequest) {
  QzmState s;
  s.RxBufQZM = Reply(200, {});
  ASSERT_TRUE(devices::ParseReplyQZM(s));
  ASSERT_TRUE(devices::AssembleQZM(s, devices::kCmdIdent, {}));
  // 07 is followed by the serial number 4711 = 0x1267, low byte first, and then by type 52 and
  // modification 3.
  EXPECT_EQ(s.FrameQZM.mid(8, 7), Hex("07") + Hex("67120000") + Hex("3403"));
  EXPECT_EQ(quint8(s.FrameQZM[31]), 155);
}

TEST(UvorFrame, FieldPositions) {
  // Positions count from 1, one more than the byte offsets: the length is at offset 4 and position
  // 5, the code at offset 31 and position 32.
  const std::pair<int, int> positions[] = {{1, 5}, {3, 9}, {4, 10}, {5, 14}, {6, 15}, {8, 24}, {10, 32}};
  for (const auto& [field, pos] : positions) EXPECT_EQ(devices::FieldPosQZM(field), pos) << field;
}

TEST(UvorFrame, ReplyAcceptance) {
  struct Case {
    const char* name;
    QByteArray buffer;
    bool accepted;
  };
  const QByteArray bare = Reply(200, {});
  const QByteArray withData = Reply(155, "uVoU-52.13");
  QByteArray wrongLength = Reply(133, Hex("0102"));
  wrongLength[4] = char(wrongLength[4] + 1);
  QByteArray badCrc = withData;
  badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 1);
  // Dropping the code byte and giving this header its own length and a fresh CRC leaves a frame
  // that is wrong only in being shorter than 34 bytes.
  QByteArray header33 = bare.left(31);
  header33[4] = 33;
  const QByteArray short33 = devlink::AddCrc16(header33);
  const Case cases[] = {
      {"34 bytes: header and CRC", bare, true},
      {"a payload", withData, true},
      {"33 bytes, length and CRC right for 33", short33, false},
      {"34 bytes cut to 33", bare.left(33), false},
      {"two replies back to back", bare + bare, false},
      {"a stray byte in front", QByteArray(1, '\0') + bare, false},
      {"a wrong length field", wrongLength, false},
      {"a wrong CRC", badCrc, false},
  };
  for (const Case& c : cases) {
    QzmState s;
    s.RxBufQZM = c.buffer;
    EXPECT_EQ(devices::ParseReplyQZM(s), c.accepted) << c.name;
    EXPECT_EQ(s.ReplyOkQZM, c.accepted ? 1 : 0) << c.name;
    if (!c.accepted) {
      // Each case has a fresh state, so a serial number other than 0 could only come from the
      // refused buffer.
      EXPECT_EQ(s.DevIdQZM.Serial, 0u) << c.name << ": nothing is taken";
    }
  }
  // One state takes both replies in turn. The first has no payload and must give empty data; the
  // second must then replace data, code and identity.
  QzmState s;
  s.RxBufQZM = bare;
  ASSERT_TRUE(devices::ParseReplyQZM(s));
  EXPECT_TRUE(s.RxDataQZM.isEmpty());
  EXPECT_EQ(s.CmdRxQZM, 200);
  s.RxBufQZM = withData;
  ASSERT_TRUE(devices::ParseReplyQZM(s));
  EXPECT_EQ(s.RxDataQZM, QByteArray("uVoU-52.13"));
  EXPECT_EQ(s.DevIdQZM.Serial, 4711u);
  EXPECT_EQ(s.DevIdQZM.Type, 52);
  EXPECT_EQ(s.DevIdQZM.Modification, 3);
  EXPECT_EQ(s.PhoneNoQZM, 501234567u);
}

TEST(UvorFrame, SerialZeroUpdatesTheIdentityButKeepsThePhone) {
  QzmState s;
  s.RxBufQZM = Reply(200, {}, 4711, 111);
  ASSERT_TRUE(devices::ParseReplyQZM(s));
  // A device that reports serial number 0 still replaces the identity, but its phone 999 must not
  // overwrite the 111 learned before.
  s.RxBufQZM = Reply(200, {}, 0, 999);
  ASSERT_TRUE(devices::ParseReplyQZM(s));
  EXPECT_EQ(s.DevIdQZM.Serial, 0u);
  EXPECT_EQ(s.PhoneNoQZM, 111u);
}

TEST(UvorFrame, ASplitReplyIsTakenAfterItsLastChunk) {
  testsupport::TempHome home;
  auto& link = home.ctx().Part<devices::QzmLink>();
  auto& s = home.ctx().Part<QzmState>();
  const QByteArray reply = Reply(133, QByteArray(51, '\x11'));
  // The reply is 32 + 51 + 2 = 85 bytes, so five pieces of 16 are followed by one of 5. Before
  // each piece the reply must still count as incomplete.
  for (int at = 0; at < reply.size(); at += 16) {
    EXPECT_EQ(s.ReplyOkQZM, 0) << "before byte " << at;
    link.RxReplyQZM(reply.mid(at, 16));
  }
  EXPECT_EQ(s.ReplyOkQZM, 1);
  EXPECT_EQ(s.RxDataQZM, QByteArray(51, '\x11'));
}

}  // namespace
