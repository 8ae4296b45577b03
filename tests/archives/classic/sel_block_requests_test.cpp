/*
 * Sends each one-block request through the link fixture and checks the frame sent, the payload
 * received and the kind it was read under. The cursors are set first, then each request is pumped
 * to its end alone.
 */
#include "link/link_fixture.h"

#include "archives/classic/sel_block_requests.h"
#include "archives/classic/selective_read.h"
#include "link/frame.h"

namespace {

// Each one-block request asks for the block at its cursor, with its read kind, and for no
// further block.
TEST_F(LinkFixture, OneBlockRequestsAskForTheBlockAtTheirCursor) {
  // The block number is mixed with a position counted modulo 251, which does not divide 256, so no
  // two blocks hold the same bytes and a wrong block cannot pass.
  for (int i = 0; i < dev.archive.size(); ++i) dev.archive[i] = char((i / 256) ^ (i % 251));
  QList<QByteArray> payloads;
  QList<int> kinds;
  const auto decoded = [&] {
    payloads << L.RxPayload;
    kinds << L.ReqKind;
    return true;
  };
  // One recorder serves all the decoders; days and months share a slot, so only the kind tells
  // them apart.
  h.DecodeArcHour = h.DecodeArcDayMon = h.DecodeArcAlarm = h.DecodeArcInterv = h.DecodeArcOper =
      h.DecodeArcServ = decoded;

  archives::SelReadState& sel = ctx.Part<archives::SelReadState>();
  sel.SelCurHour = 254;
  sel.SelCurDay = 223;
  sel.SelCurAlarm = 7;
  sel.SelCurInterv = 130;
  sel.SelCurOper = 127;
  sel.SelCurServ = 240;
  sel.SelCurMonth = 225;
  struct Case {
    void (*request)(shell::AppContext&);
    int kind;
    int block;  // of the 128 KB image
  } cases[] = {
      {archives::SelRdHourBlock, 3, 254},   {archives::SelRdDayBlock, 4, 256 + 223},
      {archives::SelRdAlarmBlock, 6, 7},    {archives::SelRdIntervBlock, 7, 256 + 130},
      {archives::SelRdOperBlock, 9, 256 + 127}, {archives::SelRdServBlock, 10, 256 + 240},
      {archives::SelRdMonthBlock, 5, 256 + 225},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    payloads.clear();
    kinds.clear();
    sent.clear();
    c.request(ctx);
    Pump();
    ASSERT_EQ(sent.size(), 1) << "one block, no further ones";
    // The image block splits into half and low byte: daily cursor 223 is block 479, asked for with
    // 0x21 and 223.
    EXPECT_EQ(sent[0], devlink::FrameCor(L.AdrCor, c.block < 256 ? 0x20 : 0x21, quint8(c.block % 256), 0));
    ASSERT_EQ(payloads.size(), 1);
    EXPECT_EQ(payloads[0], dev.archive.mid(c.block * 256, 256));
    EXPECT_EQ(kinds, QList<int>({c.kind}));
  }
}

}  // namespace
