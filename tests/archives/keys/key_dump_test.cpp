/*
 * Dumps block ranges of a simulated memory key into the debug log and compares the log with text
 * built directly from the key's stored bytes. The range goes in as text through two edit fields,
 * KeyDump reads the blocks through KeyState's link, and the lines come out in Memo2. The tests
 * cover the range limits, a chip that does not answer, the language of the error, and stopping a
 * running dump from the window. RegisterKeys has to run before the debug window is built, or its
 * dump controls stay disabled.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "archives/keys/key_dump.h"
#include "archives/keys/key_hooks.h"
#include "archives/keys/key_register.h"
#include "archives/keys/key_state.h"
#include "link/debug_log.h"
#include "link/ui/debug_window.h"
#include "params/param_state.h"
#include "params/params_register.h"
#include "platform/port_io.h"
#include "shell/byte_conv.h"
#include "shell/settings_record.h"
#include "sim/i2c_key.h"
#include "support/temp_home.h"

namespace {

using D = devlink::DebugLog;

// The debugger's key dump against the simulated parallel key, logged one line per block.
class KeyDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    params::RegisterParams(ctx);
    archives::RegisterKeys(ctx);
    auto port = std::make_unique<platform::SimulatedParallelPort>();
    key.Attach(*port);
    k.lpt.port = std::move(port);
    // The term i >> 8 makes neighbouring blocks differ: i * 7 repeats every 256 bytes, so without
    // it a read from the wrong block of a chip would go unnoticed. Byte 0 is 0 in block 0 and 1 in
    // block 1.
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i < sim::I2cKey::kChipSize; ++i) key.chips[c][i] = char((i * 7 + c * 31 + (i >> 8)) & 0xFF);
    ctx.Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::chB_Deb, true);
    ctx.shell.LangUI = 2;
    log.SetChecked(D::CheckBox9, false);  // the one-line layout: header and hexadecimal bytes
    log.SetChecked(D::CheckBox5, false);
  }
  void Range(const QString& first, const QString& last) {
    log.SetText(D::Edit1, first);
    log.SetText(D::Edit2, last);
  }
  // The one-line log of block b as the key stores it, inverted on reading when asked.
  QString Line(int b, bool inverted) const {
    // A chip holds 128 blocks of 256 bytes, so block 511 is chip 3 at 127 * 256 = 32512.
    QByteArray bytes = key.Image(b / 128, (b % 128) * 256, 256);
    if (inverted)
      for (char& c : bytes) c = char(~c);
    return QStringLiteral(u"c/б-") + QString::number(b) + "/256::" + shell::BinToHexSpaced(bytes);
  }
  QStringList Lines(int from, int to, bool inverted) const {
    QStringList out;
    for (int b = from; b <= to; ++b) out << Line(b, inverted);
    return out;
  }
  QStringList Rx() const { return log.Lines(D::Memo2); }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  archives::KeyState& k = ctx.Part<archives::KeyState>();
  D& log = ctx.Part<D>();
  sim::I2cKey key;
};

TEST_F(KeyDumpTest, DumpLogsTheRangeAcrossTheChipBoundaryAndStopsAtTheKeysEnd) {
  Range("120", "130");
  archives::KeyDump(ctx);
  EXPECT_EQ(Rx(), Lines(120, 130, true)) << "blocks 128..130 are chip 1 at 0, 256 and 512";
  EXPECT_EQ(k.KeyStop, 1);
  // The block number is left one past the last block read.
  EXPECT_EQ(k.KeyBlockNo, 131);
  EXPECT_EQ(ctx.Part<params::ParamState>().KeyReadMode, 1);
  EXPECT_TRUE(home.ui().messages.isEmpty());

  log.Clear(D::Memo2);
  log.SetChecked(D::CheckBox9, true);  // the design's layout: header, then lines of 32
  // An end past the key is cut to 511, so only blocks 510 and 511 are dumped.
  Range("510", "600");
  archives::KeyDump(ctx);
  // Each block gives one header and 256 / 32 = 8 lines of bytes, nine lines in all.
  ASSERT_EQ(Rx().size(), 2 * 9);
  EXPECT_EQ(Rx()[0], QStringLiteral(u"с/б-510/256 :: "));
  EXPECT_EQ(Rx()[9], QStringLiteral(u"с/б-511/256 :: "));
  // A byte takes three characters, two digits and a space, so the first 32 bytes are the 96
  // characters after the "::".
  EXPECT_EQ(Rx()[1], Line(510, true).mid(Line(510, true).indexOf("::") + 2, 3 * 32));
  EXPECT_EQ(k.lpt.LptChip, 4) << "the dump ends after the last chip";

  // The key parameter readers log their blocks through the same routine.
  log.Clear(D::Memo2);
  log.SetChecked(D::CheckBox9, false);
  const auto& logBlock = ctx.Part<archives::KeyHooks>().LogRxSumRS;
  ASSERT_TRUE(logBlock);
  logBlock(QByteArray("AB"), 7);
  EXPECT_EQ(Rx(), QStringList{QStringLiteral(u"c/б-7/2::41 42 ")});
}

TEST_F(KeyDumpTest, KeyThatNeverAnswersEndsTheDumpWithTheErrorInTheInterfaceLanguage) {
  // Chip 1 starts at block 128, so in the range 127 to 130 the first block is read and the second
  // fails.
  key.options.missingChip = 1;
  const std::pair<int, const char16_t*> cases[] = {
      {1, u"Помилка обміну LPT"}, {2, u"Ошибка обмена по LPT"}, {3, u"LPT exchange error"}};
  for (const auto& [lang, text] : cases) {
    ctx.shell.LangUI = lang;
    home.ui().messages.clear();
    log.Clear(D::Memo2);
    Range("127", "130");
    archives::KeyDump(ctx);
    EXPECT_EQ(home.ui().messages, QStringList{QString::fromUtf16(text)}) << lang;
    EXPECT_EQ(Rx(), Lines(127, 127, true)) << "the blocks read before stay in the log";
    EXPECT_EQ(k.KeyStop, 1);
  }
}

TEST_F(KeyDumpTest, BlockNumbersThatAreNoneOrOutsideTheKeyAreRefused) {
  // The bad values are text, a start past 511, a negative start, and a bad end after a good start.
  // Unlike an end past 511, such a start is refused rather than cut.
  for (auto [first, last] : {std::pair{"abc", "5"}, {"512", "600"}, {"-1", "5"}, {"0", "x"}}) {
    home.ui().messages.clear();
    const int powerUps = key.PowerUps();
    Range(first, last);
    archives::KeyDump(ctx);
    EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Неверный номер блока (0..511)")}) << first;
    EXPECT_EQ(key.PowerUps(), powerUps) << "the key is not touched";
    EXPECT_TRUE(Rx().isEmpty());
  }
}

TEST_F(KeyDumpTest, WindowControlsServeTheDumpOnceRegistered) {
  // This context has had no RegisterKeys call, so the window finds nothing to serve its dump
  // controls.
  testsupport::TempHome bare;
  devlink::TDebug_RS unserved(bare.ctx());
  for (const char* name : {"Button1", "Button2", "CheckBox7"})
    EXPECT_FALSE(unserved.findChild<QWidget*>(name)->isEnabled()) << name;

  devlink::TDebug_RS w(ctx);
  auto* start = w.findChild<QPushButton*>("Button1");
  auto* stop = w.findChild<QPushButton*>("Button2");
  auto* invert = w.findChild<QCheckBox*>("CheckBox7");
  for (QWidget* c : std::initializer_list<QWidget*>{start, stop, invert}) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();

  ASSERT_TRUE(invert->isChecked());
  invert->click();
  EXPECT_FALSE(k.lpt.InvertData);
  Range("0", "511");
  // "LPT/стоп" pressed while block 3 is shown: the dump ends before block 4.
  QObject::connect(&log, &D::LinesAdded, stop, [this, stop](int, int count) {
    // The signal gives the number of lines just added, so size - count is the index of the first
    // of them. The click is queued, not made here, so it arrives only if the dump lets events run
    // between blocks.
    if (Rx().value(Rx().size() - count).startsWith(QStringLiteral(u"c/б-3/")))
      QTimer::singleShot(0, stop, &QPushButton::click);
  });
  // The click returns after the dump has ended, so the log can be checked at once. Inversion was
  // switched off above, hence the plain bytes.
  start->click();
  EXPECT_EQ(Rx(), Lines(0, 3, false));
  EXPECT_EQ(k.KeyStop, 1);
}

}  // namespace
