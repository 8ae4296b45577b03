/*
 * Asks the simulated corrector for archive blocks and hands the answers to the hourly and the
 * interventions-style decoders. The decoding state is shared from block to block: ArcRecNo tells
 * where the next records go and ArcEnd that the archive is over, so blocks must be decoded in
 * order. A decoder returns 1 for a block it took and 0 for one it refused.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "archives/classic/arc_decoders.h"
#include "link/frame.h"
#include "shell/grid_model.h"
#include "shell/state.h"
#include "sim/classic_corrector.h"
#include "sim/demo_corrector.h"

using namespace archives;

namespace {

class SimArchive : public ::testing::Test {
 protected:
  SimArchive() {
    sim::LoadDemoCorrector(dev);
    dev.output = [this](const QByteArray& b) { reply += b; };
  }
  // The payload of a block read (status byte and checksum removed).
  QByteArray Read(quint8 cmd, quint8 arg) {
    // The device appends to the reply, so the last answer has to go before the next request.
    reply.clear();
    dev.Feed(devlink::FrameCor(1, cmd, arg, 0));
    return reply.mid(1, 256);
  }
  ArcDecodeEnv env() { return {st, sh, cfg}; }
  sim::ClassicCorrector dev;
  QByteArray reply;
  ArcRdState st;
  shell::State sh;
  ArcDecodeCfg cfg;
  shell::GridModel grid{16, 2};
};

}  // namespace

TEST_F(SimArchive, BadDeliveryOfABlockThenTheSoundOne) {
  dev.faults.badRecordBlocks[53] = 1;
  ASSERT_EQ(DecodeArcHour(env(), Read(0x20, 52), grid), 1);
  EXPECT_EQ(DecodeArcHour(env(), Read(0x20, 53), grid), 0);
  // The refused block leaves the count at the 8 records of block 52, so the second delivery fills
  // the same rows; record 00009 is in row 10.
  EXPECT_EQ(st.ArcRecNo, 8);
  ASSERT_EQ(DecodeArcHour(env(), Read(0x20, 53), grid), 1);
  EXPECT_EQ(grid.RowTexts(10).mid(0, 3), QStringList({"00009", "01.11.2024", "09:00"}));
  EXPECT_EQ(grid.Cell(7, 10), "5.999");
}

TEST_F(SimArchive, DemoImageEndsEarlyAndFillsTheRings) {
  // Blocks 52..55 bring the count to 32, and the end comes inside block 56, at 35.
  for (quint8 b = 52; !st.ArcEnd; ++b) ASSERT_EQ(DecodeArcHour(env(), Read(0x20, b), grid), 1);
  EXPECT_EQ(st.ArcRecNo, 35);  // 30 records, then the third empty one of a block
  st = {};
  cfg.pulseConst = 10;
  ASSERT_EQ(DecodeArcOper(env(), Read(0x21, 127), grid), 1);  // block 383 alone
  // Setting the count by hand skips the blocks before: eight records from 2032 end at 2040.
  st.ArcRecNo = 2032;
  ASSERT_EQ(DecodeArcOper(env(), Read(0x21, 127), grid), 1);
  EXPECT_EQ(st.ArcRecNo, 2040);
  EXPECT_EQ(grid.Cell(7, 2040), "303.90");
  // Write pointers: hourly 30 in parameter 16, bytes 3..4; daily 10 in parameter 19, bytes 1..2.
  EXPECT_EQ(qFromLittleEndian<quint16>(dev.paramArea.constData() + 16 * 4 + 2), 30);
  EXPECT_EQ(qFromLittleEndian<quint16>(dev.paramArea.constData() + 19 * 4), 10);
}
