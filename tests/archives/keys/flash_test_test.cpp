/*
 * Drives the parallel key's write test from start to finish inside one FlashStartStop call, then
 * checks the messages, fail counters and button caption it left behind. SetUp puts a simulated key
 * behind the port of KeyState's link, and each test sets faults in the key's options before
 * starting. The results are read from the shared FlashState and from the simulated key's own
 * memory and write count.
 */
#include <gtest/gtest.h>

#include "archives/keys/flash_test.h"
#include "archives/keys/key_state.h"
#include "platform/port_io.h"
#include "sim/i2c_key.h"
#include "support/temp_home.h"

namespace {

// The parallel key's test window logic against the simulated key.
class FlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto port = std::make_unique<platform::SimulatedParallelPort>();
    // The key has to be attached first, because the move on the next line leaves the local pointer
    // null.
    key.Attach(*port);
    k.lpt.port = std::move(port);
    k.flash.SpinEdit1 = 0;
  }
  QStringList& messages() { return home.ui().messages; }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  archives::KeyState& k = ctx.Part<archives::KeyState>();
  archives::FlashState& f = k.flash;
  sim::I2cKey key;
};

TEST_F(FlashTest, AsksBeforeOverwritingTheKey) {
  home.ui().confirmAnswer = false;
  archives::FlashStartStop(ctx);
  EXPECT_EQ(home.ui().questions.size(), 1);
  EXPECT_EQ(key.PageWrites(), 0);
  EXPECT_EQ(f.FlashRunning, 0);
}

TEST_F(FlashTest, HealthyKeyWithAPageThatFailsFourTimes) {
  key.options.badPage = 700;
  // Four failed writes of one page are tolerated; a fifth stops the test, as FailuresStopTheTest
  // shows.
  key.options.badPageWrites = 4;
  archives::FlashStartStop(ctx);
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"\"ТЕСТ НОРМА\"")});
  EXPECT_EQ(f.writeFails, 4);
  EXPECT_EQ(f.channelFails, 0);
  EXPECT_EQ(f.Gauge1, 0);
  EXPECT_EQ(f.SpinEdit1, 1) << "0 is raised to 1";
  // One probe write, 4 * 32768 / 64 = 2048 pages, and the four failed writes of page 700.
  EXPECT_EQ(key.PageWrites(), 1 + 2048 + 4);
  EXPECT_EQ(f.FlashRunning, 0);
  EXPECT_EQ(f.caption, QStringLiteral(u"ПУСК"));
  // Address pattern from 0x1B54 on (the probe page), high byte first: page 1 of chip 0.
  EXPECT_EQ(key.Image(0, 64, 4), QByteArray::fromHex("1b941b95"));
  // A page holds 32 two-byte counts: the probe starts at 0x1B54, page 0 at 0x1B74 and page 1 at
  // 0x1B94.
  EXPECT_EQ(key.Image(1, 0, 4), QByteArray::fromHex("00000001")) << "the counter starts again on each chip";
}

TEST_F(FlashTest, FailuresStopTheTest) {
  key.options.badPage = 3;
  key.options.badPageWrites = 5;
  archives::FlashStartStop(ctx);
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"\"ДРН-1 ошибка записи!!!\" строка:3")});
  EXPECT_EQ(f.writeFails, 5);
  EXPECT_EQ(f.FlashRunning, 0);

  messages().clear();
  // A chip has 512 pages, so page 1536 in the message is the first page of chip 3.
  key.options.missingChip = 3;
  archives::FlashStartStop(ctx);
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"\"ДРН-1 ошибка записи!!!\" строка:1536")});
  EXPECT_EQ(f.FlashRunning, 0) << "a failed probe write ends the test";
  EXPECT_EQ(f.caption, QStringLiteral(u"ПУСК"));
}

}  // namespace
