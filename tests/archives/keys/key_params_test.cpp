/*
 * Reads a corrector's parameters from a simulated memory key and checks what is accepted, what is
 * refused and what is left in the shared parameter state. Each test builds a KeyImage, loads it
 * into the four chips and calls a reader directly or the whole run through ZagLptRun. The readers
 * report through their result, KeyDataBad and the parameter table, the whole run through messages
 * to the user. A last test uses the real port layer and expects the absent device to be named.
 */
#include <gtest/gtest.h>

#include "archives/keys/key_dispatch.h"
#include "archives/keys/key_dump.h"
#include "archives/keys/key_params.h"
#include "archives/keys/key_register.h"
#include "archives/keys/key_state.h"
#include "key_image.h"
#include "link/debug_log.h"
#include "params/correct_record.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "params/params_register.h"
#include "platform/parallel_port.h"
#include "platform/port_io.h"
#include "shell/codec1251.h"
#include "sim/i2c_key.h"
#include "support/temp_home.h"

namespace {

// The parameter readers against the simulated parallel key.
class KeyParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    params::RegisterParams(ctx);
    auto port = std::make_unique<platform::SimulatedParallelPort>();
    key.Attach(*port);
    lpt.port = std::move(port);
    // KeyImage bytes are loaded as they are to be read, so the link must not invert them.
    lpt.InvertData = false;
  }
  void Load(const KeyImage& image) {
    for (int c = 0; c < 4; ++c) key.chips[c] = image.Chip(c);
  }
  bool TableEmpty() const {
    for (const QByteArray& s : ps.ParamTable)
      if (!s.isEmpty()) return false;
    return true;
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  archives::KeyState& k = ctx.Part<archives::KeyState>();
  archives::LptLink& lpt = k.lpt;
  params::ParamState& ps = ctx.Part<params::ParamState>();
  params::ModelProfile& prof = ctx.Part<params::ModelProfile>();
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  sim::I2cKey key;
};

TEST_F(KeyParamsTest, CurrentLayoutWithGoodAndBadSums) {
  Load(KeyImage::Current(IdentWith("V47b")));
  ASSERT_TRUE(archives::RdKeyPar(ctx));
  EXPECT_EQ(k.KeyDataBad, 0);
  EXPECT_EQ(rec.Text(params::StaticText2), shell::FromCp1251(IdentWith("V47b")));
  EXPECT_FALSE(TableEmpty());
  // A finished read puts the chip and block number back to 0.
  EXPECT_EQ(lpt.LptChip, 0);
  EXPECT_EQ(k.KeyBlockNo, 0);

  // The table is full from the good read before, so this also shows that a failed read does not
  // leave old parameters behind.
  Load(KeyImage::Current(IdentWith("V47b"), false));
  EXPECT_FALSE(archives::RdKeyPar(ctx));
  EXPECT_EQ(k.KeyDataBad, 1);
  EXPECT_TRUE(TableEmpty());
}

TEST_F(KeyParamsTest, CoefficientBlockIsCheckedBeforeAnyParameter) {
  // The parameter sum is good here and only the coefficient sum is wrong, so the refusal can come
  // from nothing else.
  Load(KeyImage::Current(IdentWith("W47b"), true, false));
  EXPECT_FALSE(archives::RdKeyPar(ctx));
  EXPECT_EQ(k.KeyDataBad, 1);
  EXPECT_TRUE(TableEmpty()) << "a bad coefficient table leaves the parameter table as the reset left it";

  Load(KeyImage::Current(IdentWith("W47b")));
  ASSERT_TRUE(archives::RdKeyPar(ctx));
  EXPECT_TRUE(prof.Flag(7));
  // The image's 28 coefficients land at entries 12 to 39, so the last one, number 27, is four
  // bytes of 0x2B.
  EXPECT_EQ(ps.CoefTabK300[12], QByteArray(4, char(0x10)));
  EXPECT_EQ(ps.CoefTabK300[39], QByteArray(4, char(0x10 + 27)));
}

TEST_F(KeyParamsTest, SumWrapsAtSixteenBits) {
  // 300 * 255 = 76500, which wraps to 10964.
  EXPECT_EQ(archives::KeySum16(QByteArray(300, char(0xFF))), quint16(300 * 255 % 65536));
  QByteArray block(256, char(0xFF));
  // The sum covers the first 254 bytes: 254 * 255 = 64770 = 0xFD02, stored as 02 and then FD in
  // the last two bytes.
  const quint16 s = archives::KeySum16(block.left(254));
  block[254] = char(s & 0xFF);
  block[255] = char(s >> 8);
  EXPECT_EQ(archives::KeyCheckWord(block), s);
}

TEST_F(KeyParamsTest, OlderLayoutIsRecognisedWhenTheCurrentOneFails) {
  Load(KeyImage::Older(IdentWith("V47b")));
  // The current reader has to refuse this image, or a key of the older layout would be taken for a
  // current one.
  EXPECT_FALSE(archives::RdKeyPar(ctx));
  EXPECT_EQ(k.KeyDataBad, 1);
  ASSERT_TRUE(archives::RdKeyParOld(ctx));
  EXPECT_EQ(rec.Text(params::StaticText2), shell::FromCp1251(IdentWith("V47b")));

  archives::ZagLptRun(ctx);
  ASSERT_FALSE(home.ui().messages.isEmpty());
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"Читайте ДРН-1 программой MeskR"));
}

TEST_F(KeyParamsTest, KeyThatDoesNotAnswer) {
  // The identification and parameters sit on chip 3. With it silent the run ends in a single
  // exchange error, without going on to the message for the older layout.
  key.options.missingChip = 3;
  archives::ZagLptRun(ctx);
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Ошибка обмена по LPT")});
  EXPECT_EQ(lpt.LptAck, 0);
}

}  // namespace

namespace {

// The real port layer on a machine without the port: the key read and the block dump name the
// device and the reason before they drive a line (a missing port reads as all ones, which the
// key's checks took for answers and then for a bad checksum).
TEST(KeyWithoutPort, ReadAndDumpReportTheMissingPortDevice) {
  // With the device present the open could succeed, and the expected error would not come.
  if (platform::ParPortExists(2)) GTEST_SKIP() << "this machine has /dev/parport2";
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  params::RegisterParams(ctx);
  archives::RegisterKeys(ctx);
  ctx.shell.LangUI = 2;
  archives::LptLink& lpt = ctx.Part<archives::KeyState>().lpt;
  // No simulated port is attached in this test, so the link has to open the real device, the one
  // expected below as /dev/parport2.
  lpt.SetOptions(0, 0x3BC, 2);
  archives::ZagLptRun(ctx);
  ASSERT_EQ(home.ui().messages.size(), 1);
  const QStringList lines = home.ui().messages.first().split('\n');
  ASSERT_EQ(lines.size(), 2) << home.ui().messages.first().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral(u"Ошибка обмена по LPT"));
  EXPECT_TRUE(lines[1].startsWith("/dev/parport2: ")) << lines[1].toStdString();
  // The wording of the reason belongs to the system, so only its presence is checked.
  EXPECT_GT(lines[1].size(), QString("/dev/parport2: ").size()) << "the system's reason follows";
  EXPECT_EQ(lpt.LptAck, 0);

  // Kept because the dump must give exactly the same text as the key read.
  const QString readText = home.ui().messages.first();
  home.ui().messages.clear();
  auto& log = ctx.Part<devlink::DebugLog>();
  log.SetText(devlink::DebugLog::Edit1, "0");
  log.SetText(devlink::DebugLog::Edit2, "3");
  archives::KeyDump(ctx);
  EXPECT_EQ(home.ui().messages, QStringList{readText});
  EXPECT_TRUE(log.Lines(devlink::DebugLog::Memo2).isEmpty()) << "no block logged";
}

}  // namespace
