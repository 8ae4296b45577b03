/*
 * Checks block reading from the bytes of a frame up to a whole exchange with a simulated device.
 * The first tests build request frames, judge the answer to direct access, and feed streams to
 * ParseBlock, which sorts them into one state per page. The fixture tests then read an archive
 * ring through a modem setup and compare the stored pages with the device's own. When a block
 * fails, the pages before the fault are kept and the rest is asked for page by page.
 */
#include "exchange_fixture.h"

#include "archives/paged/block_read.h"
#include "link/crc16.h"

using namespace archives;

TEST(BlockFrames, DirectAccessAndBlockRequestByteForByte) {
  EXPECT_EQ(DirectAccessFrame(), QByteArray::fromHex("1EE19669F9B4"));
  // The page number and the count go low byte first: C8 00 is 200 and 03 00 is 3.
  EXPECT_EQ(BlockRequestFrame(200, 3), QByteArray::fromHex("1EE16996C80003000000F474"));
  EXPECT_EQ(BlockRequestFrame(200, 80).mid(6, 2), QByteArray::fromHex("3200")) << "at most 50 pages";
}

TEST(BlockFrames, DirectAccessAnswerIsExactlyThirtySixBytesWithTheMark) {
  testsupport::TempHome home;
  // 34 bytes and the two of the CRC make the 36 required, with the mark at bytes 7 and 8.
  QByteArray marked(34, '\0');
  marked[7] = '\x1E';
  marked[8] = '\xE1';
  const QByteArray good = devlink::AddCrc16(marked);
  const struct {
    QByteArray rx;
    bool accepted;
  } cases[] = {
      {good, true},
      {devlink::AddCrc16(QByteArray(34, '\0')), false},  // no 1E E1
      {good + '\0', false},                              // 37 bytes
      {good.left(35), false},
  };
  for (const auto& c : cases) {
    auto& ex = home.ctx().Part<ExchState>();
    // Cleared so that an accepted case cannot pass its flag on to the next one.
    ex.BlockReadOn = 0;
    home.ctx().Part<devlink::NewLink>().RxBufNewP = c.rx;
    EXPECT_EQ(CheckFlashAnswer(home.ctx()), c.accepted) << c.rx.size();
    EXPECT_EQ(ex.BlockReadOn, c.accepted ? 1 : 0);
  }
}

TEST(BlockParse, EntriesShortDamagedOutOfOrderAndTheBufferCap) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  auto& b = ctx.Part<BlockState>();
  // A page opens with its number and the complement of it, both low byte first: page 200 starts C8
  // 00 37 FF.
  const auto page = [](quint16 n) {
    QByteArray d(526, '\x11');
    d[0] = char(n & 0xFF);
    d[1] = char(n >> 8);
    d[2] = char(~n & 0xFF);
    d[3] = char((~n >> 8) & 0xFF);
    return devlink::AddCrc16Inv(d);
  };
  // Sets up a fresh block of pages 200 to 202; BlockEnd is one past the last.
  const auto start = [&](const QByteArray& stream) {
    ClearFlashBuffers(ctx);
    b.BlockFirst = 200;
    b.BlockPages = 3;
    b.BlockEnd = 203;
    b.BlockLow = 0;
    b.BlockHigh = 2333;
    b.BlockDone = 0;
    AppendFlashBytes(ctx, stream);
    ParseBlock(ctx, false);
  };
  // Three FF bytes decide nothing yet; the next case shows that four of them stand for a short
  // entry in place of a page.
  start(QByteArray(3, '\xFF'));
  EXPECT_EQ(b.BlockDone, 0);
  EXPECT_EQ(b.BlockPageState[0], kEntryOpen);

  start(page(200) + QByteArray(4, '\xFF') + page(202));
  EXPECT_EQ(b.BlockDone, 1);
  EXPECT_EQ((std::array<int, 3>{b.BlockPageState[0], b.BlockPageState[1], b.BlockPageState[2]}),
            (std::array<int, 3>{kEntryPage, kEntryShort, kEntryPage}));

  start(page(200) + page(200).left(300));
  EXPECT_EQ(b.BlockDone, 0) << "an incomplete page waits for a later parse";

  QByteArray bad = page(201);
  // The byte is changed after the CRC was added, so only the CRC can show it. The block ends
  // there, and the good page 202 behind it stays open.
  bad[100] = '\0';
  start(page(200) + bad + page(202));
  EXPECT_EQ(b.BlockDone, 1);
  EXPECT_EQ(b.BlockPageState[1], kEntryDamaged);
  EXPECT_EQ(b.BlockPageState[2], kEntryOpen);

  start(page(200) + page(205) + page(202));
  EXPECT_EQ(b.BlockPageState[1], kEntryOutOfOrder) << "a page carrying another number is not stored";
  EXPECT_EQ(b.BlockDone, 1);

  ClearFlashBuffers(ctx);
  // Together 27000 bytes are offered, and the buffer must stop at its cap.
  AppendFlashBytes(ctx, QByteArray(26000, 'a'));
  AppendFlashBytes(ctx, QByteArray(1000, 'b'));
  EXPECT_EQ(b.BlockBuf.size(), kBlockBufSize);
}

// Block reading through a modem with direct access: the device offers blocks and the
// interventions ring is read in blocks of at most 50 pages.
class BlockReadFixture : public ExchangeFixture {
 protected:
  void SetUp() override {
    ExchangeFixture::SetUp();
    settings().SetChecked(SR::cbModem_MB, true);
    settings().SetText(SR::pRSV_Tout, "1500");
    rec().SetChecked(Rec::chDirectAccess, true);
    Select({9});
  }
  void ExpectAllStored() {
    for (int p = AreaFirst(9); p < AreaFirst(9) + AreaPages(9); ++p) ASSERT_EQ(StoredPage(p), dev.HeaderedPage(p)) << p;
    EXPECT_EQ(lp().QuizState[9], 2);
  }
};

TEST_F(BlockReadFixture, BlocksStoreThePagesOfTheRing) {
  Read();
  ASSERT_EQ(ex().ExchResult, kExchFinished) << ex().ExchErrorText.toStdString();
  EXPECT_EQ(ex().BlockReadOn, 1);
  const int first = AreaFirst(9);
  // The blocks begin after the ring's first two pages; the other 62 split into 50 and 12.
  EXPECT_EQ(dev.blockRequests, (QList<QPair<int, int>>{{first + 2, 50}, {first + 52, 12}}));
  ExpectAllStored();
}

TEST_F(BlockReadFixture, DamagedOrIncompleteBlockGoesOnWithPageRequests) {
  for (int fault : {0, 1}) {
    // Both faults run in one home, so the page file, the last-quiz file and the states are
    // cleared, or the second read would find the pages already stored.
    QFile::remove(home.Path(PageFile()));
    QFile::remove(home.Path(QStringLiteral("LastQuiz\\lq_") + DeviceStem(ctx) + ".prb"));
    lp().QuizState.fill(0);
    dev.blockRequests.clear();
    dev.faults.blockDamageAt = fault == 0 ? 5 : -1;
    dev.faults.blockCutAfter = fault == 1 ? 20 : -1;
    Read();
    ASSERT_EQ(ex().ExchResult, kExchFinished) << fault;
    // After the fault no second block is requested.
    EXPECT_EQ(dev.blockRequests.size(), 1) << fault;
    // Damage at page 5 of the block resumes at first + 7, a cut after 20 pages at first + 22.
    const int resume = AreaFirst(9) + 2 + (fault == 0 ? 5 : 20);
    EXPECT_TRUE(dev.pageRequests.contains(resume)) << fault;
    ExpectAllStored();
  }
}
