/*
 * Checks the building blocks of the exchange without a port: making frames, judging a reply,
 * choosing a status text and comparing two reads of a parameter block. Most tests run a table of
 * cases through one function. Only the reply check needs a context, because it reads the expected
 * length and the received bytes from the link's state and leaves the payload there.
 */
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/frame.h"
#include "link/handlers.h"
#include "link/par_block.h"
#include "link/status_texts.h"
#include "support/temp_home.h"

using devlink::FrameCor;

// The first byte joins the doubled address with the command: 14 and 0x21 give 0x1C and 0x21,
// together 0x3D. The last byte brings the sum of the frame to 0xFF in its low eight bits, as in 02
// + 13 + 06 + E4 = FF.
TEST(FrameCor, BuildsRequestsByteExact) {
  struct Case {
    quint8 adr, cmd, arg, count;
    const char* hex;
  };
  const Case cases[] = {
      {1, 0x00, 0x13, 6, "021306e4"},  // the worked example
      {1, 0x00, 0x00, 0x20, "020020dd"},
      {14, 0x21, 0x05, 0, "3d0500bd"},
      {1, 0x40, 64, 0, "424000" "7d"},
  };
  for (const auto& c : cases) EXPECT_EQ(FrameCor(c.adr, c.cmd, c.arg, c.count).toHex(), QByteArray(c.hex)) << c.hex;
  const QByteArray wr = devlink::FrameCorWr(1, 0x80, 7, QByteArray::fromHex("0102"));
  // In a write the third byte is the length of the data, here 2, and the data stand between it and
  // the check byte.
  EXPECT_EQ(wr.toHex(), QByteArray("8207020102" "71"));
  EXPECT_EQ(wr.size(), 2 + 4);
  EXPECT_TRUE(devlink::FrameSumOk(wr));
}

TEST(CheckReply, AcceptsWholeRepliesAndRejectsWithEvents) {
  testsupport::TempHome home;
  auto& L = home.ctx().Part<devlink::ClassicLink>();
  QList<int> events;
  home.ctx().Part<devlink::Handlers>().LogRsEvent = [&](int c) { events << c; };

  QByteArray good(1, '\0');
  for (int i = 0; i < 256; ++i) good.append(char(i));
  devlink::CloseFrame(good);

  struct Case {
    quint16 rxLen;
    QByteArray reply;
    bool ok;
    int event;  // 0: none
    int payload;
  };
  QByteArray badSum = good;
  // Only the check byte is altered, so nothing but the sum can be the reason for the refusal.
  badSum.back() = char(badSum.back() ^ 1);
  QByteArray status = good;
  // The sum is not redone and so is wrong as well. That event 4 is expected and not 6 shows that
  // the status is judged before the sum.
  status[0] = 0x20;
  const Case cases[] = {
      {258, good, true, 0, 256},
      {258, good + QByteArray(1, '\0'), false, 3, 0},  // 259 bytes, the first 258 sound
      {258, badSum, false, 6, 0},
      {258, status, false, 4, 0},
      {2, QByteArray::fromHex("00ff"), true, 0, 0},  // write acknowledgement, empty payload
  };
  for (const auto& c : cases) {
    events = {};  // unallocated like the expected empty list, so that Qt compares them without memcmp
    // The old payload shows whether an accepted reply replaces it, even by an empty one.
    L.RxPayload = "old";
    L.RxLenRS = c.rxLen;
    L.RxBufRS = c.reply;
    EXPECT_EQ(devlink::CheckReply(home.ctx()), c.ok) << c.reply.size();
    EXPECT_EQ(events, c.event ? QList<int>{c.event} : QList<int>{});
    if (c.ok) {
      EXPECT_EQ(L.RxPayload.size(), c.payload);
    }
    EXPECT_EQ(L.RxBufRS, c.reply);  // a rejected reply stays for the time-out
  }
}

TEST(StatusText, FirstMatchingBitOnlyInEachLanguage) {
  EXPECT_EQ(devlink::StatusText(0x28, 0, 2), QStringLiteral("Номер корректора не совпал!!!"));
  EXPECT_EQ(devlink::StatusText(0x48, 0, 2), QStringLiteral("ЗАПИСЬ НЕВОЗМОЖНА, НЕТ ДОПУСКА"));
  EXPECT_EQ(devlink::StatusText(0x20, 0, 3), QStringLiteral("Error command!"));
  EXPECT_EQ(devlink::StatusText(0x08, 0x05, 1), QStringLiteral("Помилкове значення!!!"));
  // Parameter 0x33 gets the password wording for the same status bit, while 0x05 and 0x37 get the
  // general one.
  EXPECT_EQ(devlink::StatusText(0x08, 0x33, 2), QStringLiteral("Ошибочное значение пароля!!!"));
  EXPECT_EQ(devlink::StatusText(0x08, 0x37, 3), QStringLiteral("Erroneous value!!!"));
  EXPECT_TRUE(devlink::StatusText(0x00, 0, 2).isEmpty());
}

TEST(SameParBlock, SkipsThePiecesThatChangeByThemselves) {
  const QByteArray base(256, 'a');
  auto changed = [&](int param) {  // parameter counted from the block start
    QByteArray b = base;
    // A parameter takes four bytes, so parameter 16 is changed at byte 66. A block of 256 bytes
    // holds parameters 0 to 63.
    b[param * 4 + 2] = 'z';
    return b;
  };
  struct Case {
    int start, param;
    bool same;
  };
  // The pairs sit on the edges of the skipped ranges, such as 15 and 16 or 31 and 32. The number
  // counts from the block start, so {64, 8} is parameter 72.
  const Case cases[] = {
      {0, 16, true}, {0, 31, true}, {0, 37, true}, {0, 15, false}, {0, 32, false}, {0, 0, false},
      {64, 8, true}, {64, 15, true}, {64, 32, true}, {64, 33, true}, {64, 37, true}, {64, 38, true},
      {64, 7, false}, {64, 34, false}, {64, 39, false},
      {128, 0, true}, {128, 63, true},
      {192, 16, false}, {192, 63, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(devlink::SameParBlock(changed(c.param), base, c.start), c.same) << c.start << " " << c.param;
  EXPECT_TRUE(devlink::SameParBlock(base, base, 192));
  EXPECT_FALSE(devlink::SameParBlock(base, QByteArray(), 0));  // first read of a block
}
