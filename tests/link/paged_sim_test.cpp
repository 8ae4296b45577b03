/*
 * Pins down the simulated corrector on its own, without ports or timers, since other tests rely on
 * its answers. Each request is fed in as bytes and the reply is collected from the output callback
 * during the same call. Page replies are then judged by the program's own CheckAnswerBlock, while
 * Modbus replies are compared byte by byte.
 */
#include <gtest/gtest.h>

#include "link/crc16.h"
#include "link/new_link.h"
#include "params/modbus_frames.h"
#include "params/reg_map.h"
#include "sim/paged_corrector.h"

namespace {

// The output callback captures this, so a copied Peer would still write into the original's list.
struct Peer {
  sim::PagedCorrector dev;
  QList<QByteArray> out;
  Peer() {
    dev.output = [this](const QByteArray& b) { out << b; };
    dev.corNum = 4711;
  }
  // Returns the last block sent for this frame, or an empty array when the device stays silent.
  QByteArray Ask(const QByteArray& frame) {
    out.clear();
    dev.Feed(frame);
    return out.isEmpty() ? QByteArray() : out.last();
  }
  // Setting the top bit also guarantees four hex digits, so fromHex yields two bytes: page 9
  // becomes "8009".
  QByteArray AskPage(quint16 n) { return Ask(devlink::AddCrc16Inv(QByteArray::fromHex(QByteArray::number(n | 0x8000, 16)))); }
};

TEST(PagedSim, PagesShortAnswersAndEmptyPages) {
  Peer p;
  sim::IdentSpec id;
  id.serN = 123;
  id.wPgV0 = 0x00A0;
  id.programName = "TAVO";
  p.dev.SetIdent(id);
  p.dev.absentPages << 9;
  p.dev.emptyPages << 10;

  devlink::NewLink nl;
  // The wake-up bytes arrive in the same chunk as the request and must not spoil it.
  nl.RxBufNewP = p.Ask(QByteArray(32, 'U') + devlink::AddCrc16Inv(QByteArray::fromHex("8000")));
  ASSERT_EQ(devlink::CheckAnswerBlock(nl), 1);
  EXPECT_EQ(nl.RxBlock.size(), 528);
  EXPECT_EQ(static_cast<quint8>(nl.RxBlock[76]), 123);
  // The word 0x00A0 is stored low byte first.
  EXPECT_EQ(nl.RxBlock.mid(62, 2), QByteArray::fromHex("A000"));
  EXPECT_EQ(nl.RxBlock.mid(20, 4), QByteArray("TAVO"));

  // A new NewLink for each answer keeps the flags of one reply from being mistaken for those of
  // the next.
  devlink::NewLink sh;
  sh.RxBufNewP = p.AskPage(9);
  EXPECT_EQ(devlink::CheckAnswerBlock(sh), 1);
  EXPECT_EQ(sh.ShortAnsNewP, 1);
  devlink::NewLink ff;
  ff.RxBufNewP = p.AskPage(10);
  EXPECT_EQ(devlink::CheckAnswerBlock(ff), 1);
  EXPECT_EQ(ff.EmptyPageNewP, 1);
  EXPECT_EQ(p.dev.pageRequests, (QList<int>{0, 9, 10}));

  // A request split in two chunks is answered once it is whole.
  const QByteArray req = devlink::AddCrc16Inv(QByteArray::fromHex("891D"));
  p.out.clear();
  p.dev.Feed(req.left(1));
  EXPECT_TRUE(p.out.isEmpty());
  p.dev.Feed(req.mid(1));
  ASSERT_EQ(p.out.size(), 1);
  // 0x891D without its top bit is 0x091D = 2333.
  EXPECT_EQ(p.dev.pageRequests.last(), 2333);

  p.dev.faults.noReply = 1;
  EXPECT_TRUE(p.AskPage(1).isEmpty());
  p.dev.faults.badCrc = 1;
  devlink::NewLink bad;
  bad.RxBufNewP = p.AskPage(1);
  EXPECT_EQ(devlink::CheckAnswerBlock(bad), 0);
}

TEST(PagedSim, ModbusOverTheRegisterMap) {
  Peer p;
  const int row = params::RegMapRowOfId(33);
  p.dev.SetRegisterValue(row, QByteArray::fromHex("0000A0C1"));
  const QByteArray rd = p.Ask(params::ModbusReadFrame(1, 1024, 4));
  EXPECT_EQ(rd.left(3), QByteArray::fromHex("010308"));
  // A read returns the corrector number first, 4711 = 0x1267 as 67 12 00 00, then the stored
  // value.
  EXPECT_EQ(rd.mid(3, 8), QByteArray::fromHex("671200000000A0C1"));
  EXPECT_TRUE(devlink::EndsWithCrc16(rd));

  const QByteArray ack = p.Ask(params::ModbusWriteFrame(1, 1040, 4711, QByteArray::fromHex("00002042")));
  EXPECT_EQ(ack, devlink::AddCrc16(QByteArray::fromHex("011004100004")));
  // The map keeps just the four value bytes; the number in front of them serves as a check and is
  // not stored.
  EXPECT_EQ(p.dev.RegisterValue(params::RegMapRowOfId(32)), QByteArray::fromHex("00002042"));

  struct Case {
    QByteArray frame;
    QByteArray reply;
  };
  // Each reply is an exception, the function code with its top bit set (10 gives 90, 03 gives 83)
  // followed by the reason. The last case writes 39 30 00 00, which is 12345, before any such
  // password has been set.
  const QList<Case> cases = {
      {params::ModbusWriteFrame(1, 1040, 99, QByteArray(4, '\0')), QByteArray::fromHex("019017")},  // another number
      {params::ModbusReadFrame(1, 1025, 4), QByteArray::fromHex("018302")},                          // no such register
      {devlink::AddCrc16(QByteArray::fromHex("012B0E0100")), QByteArray::fromHex("01AB01")},         // unknown function
      {params::ModbusWriteFrame(1, 1792, 4711, QByteArray::fromHex("39300000")), QByteArray::fromHex("019015")},
  };
  for (const Case& c : cases) EXPECT_EQ(p.Ask(c.frame), devlink::AddCrc16(c.reply)) << c.frame.toHex().constData();

  // The same frame that was refused above is now accepted, because the password matches, and it
  // raises the access level.
  p.dev.passwords[76] = 12345;
  EXPECT_EQ(p.Ask(params::ModbusWriteFrame(1, 1792, 4711, QByteArray::fromHex("39300000"))).mid(1, 1),
            QByteArray::fromHex("10"));
  EXPECT_EQ(p.dev.accessLevel, 1);
  EXPECT_TRUE(p.Ask(params::ModbusReadFrame(2, 1024, 4)).isEmpty()) << "another slave address";
  // The fault overrides a read that succeeded earlier in this test.
  p.dev.faults.exception = 6;
  EXPECT_EQ(p.Ask(params::ModbusReadFrame(1, 1024, 4)), devlink::AddCrc16(QByteArray::fromHex("018306")));
}

}  // namespace
