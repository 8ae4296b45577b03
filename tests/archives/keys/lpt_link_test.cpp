/*
 * Exercises the I2C driver line by line against a simulated key, and at the end a real port where
 * one can be claimed. The fixture fills the chips with a known pattern, hands the port to the link
 * and cycles the power once before each test. Results are judged by the bytes returned, by LptAck,
 * and by the transfers and power-ups the simulated key counted.
 */
#include <gtest/gtest.h>

#include "archives/keys/lpt_link.h"
#include "platform/parallel_port.h"
#include "platform/port_io.h"
#include "sim/i2c_key.h"

namespace {

// The I2C driver on a simulated port with the simulated key behind it.
class LptLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto port = std::make_unique<platform::SimulatedParallelPort>(0x378);
    key.Attach(*port);
    // The raw pointer is taken before the move, as the link owns the port afterwards; it stays
    // valid only while L keeps that port.
    sim = port.get();
    L.port = std::move(port);
    L.InvertData = false;
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i < sim::I2cKey::kChipSize; ++i) key.chips[c][i] = char((i * 7 + c * 31 + (i >> 8)) & 0xFF);
    archives::LptPowerCycle(L);
  }
  archives::LptLink L;
  sim::I2cKey key;
  platform::SimulatedParallelPort* sim = nullptr;
};

TEST_F(LptLinkTest, BlocksAndPagesRoundTripThroughTheLines) {
  for (int chip : {0, 3}) {
    // 0x7F00 is the last block of a chip, ending at 0x8000.
    const QByteArray b = archives::LptRdBlockRetry(L, chip, 0x7F00);
    EXPECT_EQ(L.LptAck, 1);
    EXPECT_EQ(b, key.Image(chip, 0x7F00, 256)) << chip;
  }
  QByteArray page;
  for (int i = 0; i < 64; ++i) page.append(char(0xC0 ^ i));
  // The address is a multiple of 64 (73 * 64), so the data fills exactly one page.
  archives::LptWritePage64(L, 2, 0x1240, page);
  EXPECT_EQ(L.LptAck, 1);
  EXPECT_EQ(key.PageWrites(), 1);
  EXPECT_EQ(archives::LptReadPage64(L, 2, 0x1240), page);
  EXPECT_EQ(key.Image(2, 0x1240, 64), page);
}

TEST_F(LptLinkTest, InvertedImageAndTheInversionBox) {
  const QByteArray stored = key.Image(1, 0x0100, 256);
  QByteArray inverted = stored;
  for (char& c : inverted) c = char(~c);
  key.options.invertImage = true;
  EXPECT_EQ(archives::LptReadBlock256(L, 1, 0x0100), inverted);
  L.InvertData = true;
  // Two inversions cancel out, which gives the stored bytes again.
  EXPECT_EQ(archives::LptReadBlock256(L, 1, 0x0100), stored);
  key.options.invertImage = false;
  key.chips[1].replace(0x0100, 256, QByteArray(256, 0));
  EXPECT_EQ(archives::LptReadBlock256(L, 1, 0x0100), QByteArray(256, char(0xFF)));
}

TEST_F(LptLinkTest, RetriesAndPowerCycles) {
  struct Case {
    int noAck;
    int reads;
    int powerCycles;
    bool got;
  };
  // One refusal costs a plain repeat, a second one a power cycle before the third read. A key that
  // stays silent is given up after six reads and five power cycles, with an empty result.
  for (const Case c : {Case{0, 1, 0, true}, Case{1, 2, 0, true}, Case{2, 3, 1, true}, Case{1000, 6, 5, false}}) {
    key.options.noAckTransfers = c.noAck;
    // Only differences count, since SetUp has already cycled the power.
    const int transfers = key.Transfers(), ups = key.PowerUps();
    const QByteArray b = archives::LptRdBlockRetry(L, 0, 0x0200);
    EXPECT_EQ(key.Transfers() - transfers, c.reads) << c.noAck;
    EXPECT_EQ(key.PowerUps() - ups, c.powerCycles) << c.noAck;
    EXPECT_EQ(L.LptAck, c.got ? 1 : 0);
    EXPECT_EQ(b, c.got ? key.Image(0, 0x0200, 256) : QByteArray()) << c.noAck;
  }
}

TEST_F(LptLinkTest, MissingChipIsNotAcknowledged) {
  key.options.missingChip = 2;
  EXPECT_TRUE(archives::LptRdBlockRetry(L, 2, 0).isEmpty());
  EXPECT_EQ(L.LptAck, 0);
  // A failed chip must not spoil the next read from another one.
  EXPECT_EQ(archives::LptRdBlockRetry(L, 1, 0), key.Image(1, 0, 256));
}

TEST_F(LptLinkTest, DelaysAreStatusReads) {
  L.LptBitDelay = 3;
  const int before = sim->StatusReads();
  archives::LptStart(L);
  // With a delay of 3 the start condition makes 9 status reads, the length of three waits.
  EXPECT_EQ(sim->StatusReads() - before, 9);
}

TEST(PpdevPort, SmokeOnARealPort) {
  if (!platform::ParPortExists(0)) GTEST_SKIP() << "no /dev/parport0";
  platform::PpdevPort port(0, 0x378);
  if (!port.IsOpen()) GTEST_SKIP() << "cannot claim /dev/parport0: " << port.Error().toStdString();
  port.Out32(0x378, 0xA5);
  EXPECT_EQ(port.Inp32(0x378), 0xA5);
  // Leaves the data lines of the real port low.
  port.Out32(0x378, 0x00);
}

}  // namespace
