/*
 * Feeds the simulated device with frames from the program's own assembler and checks the bytes it
 * puts out, so both sides are held to one frame layout. Each output chunk becomes one entry of
 * out, and now is the device's clock, moved only by the tests. Entries are taken off or cleared
 * between steps, because later checks count chunks or read the first one.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "devices/uvor/qzm_frame.h"
#include "devices/uvor/qzm_state.h"
#include "devices/uvor/task_file.h"
#include "link/crc16.h"
#include "sim/classic_corrector.h"
#include "sim/paged_corrector.h"
#include "sim/uvor_device.h"

namespace {

// The simulator fed with the program's own requests; its output kept chunk by chunk.
class UvorSim : public ::testing::Test {
 protected:
  void SetUp() override {
    dev.output = [this](const QByteArray& b) { out << b; };
    dev.nowMs = [this] { return now; };
  }
  // The callback fills a fresh state before the frame is assembled, so the page number or body it
  // sets goes into the request. EXPECT is used because a fatal ASSERT cannot stand in a function
  // that returns a value.
  QByteArray Request(quint8 code, std::function<void(devices::QzmState&)> prepare = {}) {
    devices::QzmState s;
    if (prepare) prepare(s);
    EXPECT_TRUE(devices::AssembleQZM(s, code, {}));
    return s.FrameQZM;
  }
  // The payload of the reply in `bytes`.
  static QByteArray PayloadOf(const QByteArray& bytes) { return bytes.mid(32, bytes.size() - 34); }

  sim::UvorDevice dev;
  QList<QByteArray> out;
  qint64 now = 0;
};

TEST_F(UvorSim, RepliesCarryTheIdentityAndTheCode) {
  dev.Feed(Request(155));
  ASSERT_EQ(out.size(), 1);
  devices::QzmState s;
  s.RxBufQZM = out[0];
  ASSERT_TRUE(devices::ParseReplyQZM(s));
  EXPECT_EQ(s.CmdRxQZM, 155);
  EXPECT_EQ(s.RxDataQZM, dev.identText);
  EXPECT_EQ(s.DevIdQZM.Serial, dev.serial);
  EXPECT_EQ(s.DevIdQZM.Type, dev.type);
  EXPECT_EQ(s.DevIdQZM.Modification, dev.modification);
  EXPECT_EQ(s.PhoneNoQZM, dev.phone);
}

TEST_F(UvorSim, BrokenOrForeignBytesAreNotAnswered) {
  QByteArray bad = Request(200);
  // One flipped bit in the last byte makes this a bad request. The 32 'U' bytes fed next get no
  // answer either, but do not raise badRequests, which stays at 1.
  bad[bad.size() - 1] = char(bad[bad.size() - 1] ^ 1);
  dev.Feed(bad);
  dev.Feed(QByteArray(32, 'U'));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(dev.badRequests, 1);
  dev.Feed(QByteArray("UUii") + Request(200));
  EXPECT_EQ(out.size(), 1) << "stray bytes in front of a request are passed over";
  const QByteArray whole = Request(204, [](devices::QzmState& s) { s.PageRdQZM = 5; });
  out.clear();
  // One reply in all shows that the device gathers a request across Feed calls.
  for (char c : whole) dev.Feed(QByteArray(1, c));
  EXPECT_EQ(out.size(), 1) << "a request fed byte by byte";
}

TEST_F(UvorSim, PagesAndTaskRecords) {
  dev.Feed(Request(204, [](devices::QzmState& s) { s.PageRdQZM = 5; }));
  QByteArray page = PayloadOf(out.takeFirst());
  // 530 is the page number in 2 bytes, low byte first, and the page of 528, whose last two bytes
  // are its CRC. The CRC does not cover the number, hence the mid(2) below.
  ASSERT_EQ(page.size(), 530);
  EXPECT_EQ(page.left(2), QByteArray::fromHex("0500"));
  EXPECT_EQ(page.mid(2 + 7, 8), QByteArray::fromHex("03FC01FE07F800FF"));
  EXPECT_TRUE(devlink::EndsWithCrc16(page.mid(2)));

  dev.Feed(Request(204, [](devices::QzmState& s) { s.PageRdQZM = 3226; }));
  page = PayloadOf(out.takeFirst());
  ASSERT_EQ(page.size(), 530);
  // The task record is the payload's first 528 bytes: its number at 0, the type at 3, the
  // serial at 4, the date at 10, the server states at 14 and 15, the counters from 42; the
  // page after the number ends with the CRC of the 526 bytes before it.
  EXPECT_EQ(qFromLittleEndian<quint16>(page.constData()), 3226) << "the record carries its number";
  EXPECT_EQ(quint8(page[3]), dev.type);
  EXPECT_EQ(qFromLittleEndian<quint32>(page.constData() + 4), dev.serial);
  EXPECT_EQ(page.mid(10, 3), QByteArray::fromHex("0F0618"));
  EXPECT_EQ(page.mid(14, 2), QByteArray::fromHex("0103"));
  // 3226 is 0x0C9A, so the low byte expected here is 0x9A, or 154.
  EXPECT_EQ(quint8(page[42]), 3226 & 0xFF);
  EXPECT_TRUE(devlink::EndsWithCrc16(page.mid(2)));
  EXPECT_EQ(page.left(devices::kTskRecordSize), dev.TaskRecord(3226));

  // 526 bytes and the 2 of the CRC make up a full page of 528, which must come back unchanged
  // behind the page number.
  const QByteArray written = sim::UvorDevice::SealPage(QByteArray(526, 'w'));
  dev.Feed(Request(203, [&](devices::QzmState& s) {
    s.PageWrQZM = 199;
    s.FrameBodyQZM = written;
  }));
  // A write is acknowledged with an empty payload; taking it off leaves the read's reply first in
  // the list.
  EXPECT_EQ(PayloadOf(out.takeFirst()), QByteArray());
  dev.Feed(Request(204, [](devices::QzmState& s) { s.PageRdQZM = 199; }));
  EXPECT_EQ(PayloadOf(out.takeFirst()).mid(2), written);
}

TEST_F(UvorSim, TheModemLogStreamFollowsTheAcknowledgementInItsChunks) {
  dev.logScript = "\r\nAT+CSQ\r\n\r\n+CSQ: 17,5\r\n";
  dev.logSplit = {3, 4, 5};
  // The request carries the state before the switch: 0 turns the stream on, and 1, sent later,
  // turns it off.
  dev.Feed(Request(101, [](devices::QzmState& s) { s.LogStreamOn = 0; }));
  ASSERT_GE(out.size(), 2);
  EXPECT_EQ(quint8(out[0][31]), 101);
  out.removeFirst();
  // The expected chunks come from the simulator's own splitter, so this checks that the whole
  // script follows the reply in those cuts, not where the cuts fall.
  EXPECT_EQ(out, sim::SplitChunks(dev.logScript, dev.logSplit));
  EXPECT_TRUE(dev.logStreamOn);
  out.clear();
  dev.Feed(Request(101, [](devices::QzmState& s) { s.LogStreamOn = 1; }));
  EXPECT_EQ(out.size(), 1) << "switched off: the acknowledgement alone";
  EXPECT_FALSE(dev.logStreamOn);
}

TEST_F(UvorSim, TheModemStopHandsTheLineToTheCorrectorForItsSeconds) {
  sim::PagedCorrector behind;
  dev.SetBehind(&behind);
  dev.handOverSec = 33;
  const QByteArray pageRequest = QByteArray::fromHex("8000") ;
  const QByteArray framed = devlink::AddCrc16Inv(pageRequest);
  dev.Feed(framed);
  EXPECT_TRUE(behind.pageRequests.isEmpty()) << "before the stop the uVor keeps the line";
  dev.Feed(Request(207));
  out.clear();
  // The stop was taken at 0, so 33 seconds end at 33000: at 32999 the corrector still gets the
  // request, at 33000 it no longer does.
  now = 32999;
  dev.Feed(framed);
  EXPECT_EQ(behind.pageRequests, QList<int>{0});
  ASSERT_EQ(out.size(), 1);
  EXPECT_EQ(out[0].size(), 528);
  dev.Feed(Request(200));
  EXPECT_EQ(out.size(), 2) << "the uVor still answers its own requests";
  now = 33000;
  dev.Feed(framed);
  EXPECT_EQ(behind.pageRequests.size(), 1) << "the line is back with the uVor";
}

TEST_F(UvorSim, FaultsOnRequest) {
  const QByteArray r = Request(200);
  // A fault set to 1 is spent on one request, so this silence does not hold back the next reply.
  dev.faults.silence = 1;
  dev.Feed(r);
  EXPECT_TRUE(out.isEmpty());
  dev.faults.strayPrefix = 1;
  dev.Feed(r);
  EXPECT_EQ(out.takeFirst().left(2), QByteArray::fromHex("0096"));
  dev.faults.concatenated = 1;
  dev.Feed(r);
  // A reply without payload is 32 bytes of head and 2 of CRC; two of them in one chunk make 68.
  EXPECT_EQ(out.takeFirst().size(), 68);
  dev.faults.badCrc = 1;
  dev.Feed(r);
  EXPECT_FALSE(devlink::EndsWithCrc16(out.takeFirst()));
  dev.faults.shortReplies = 1;
  dev.faults.shortPayload = 3;
  dev.Feed(Request(133));
  const QByteArray shortReply = out.takeFirst();
  EXPECT_EQ(PayloadOf(shortReply), dev.telemetryPayload.left(3));
  EXPECT_TRUE(devlink::EndsWithCrc16(shortReply)) << "a short payload with its length and CRC right";
  dev.faults.split = {10, 10};
  dev.Feed(r);
  // The 34 bytes leave as 10, 10 and the remaining 14.
  EXPECT_EQ(out.size(), 3);
  out.clear();
  dev.faults.split = {};
  dev.faults.lateReply = 1;
  dev.Feed(r);
  EXPECT_TRUE(out.isEmpty());
  dev.Feed(r);
  EXPECT_EQ(out.size(), 1) << "the held reply goes out at the resend";
}

}  // namespace
