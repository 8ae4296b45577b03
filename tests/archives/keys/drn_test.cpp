/*
 * Checks how a DRN key is read, tested and erased, and how its zones are loaded from the files a
 * read leaves. In the fixture, requests go through an in-process port to the simulated key, whose
 * answers come back through the active port, and timers carry the longer operations on until DrnOp
 * is 0. A read leaves four block files and a zone-state file of 64-byte records; loading a zone
 * needs both. The tests outside the fixture write such files themselves and check the file
 * functions without a key.
 */
#include <QElapsedTimer>
#include <limits>
#include <vector>
#include <gtest/gtest.h>

#include "archives/common/archives_hooks.h"
#include "archives/keys/drn_files.h"
#include "archives/keys/drn_frames.h"
#include "archives/keys/drn_reader.h"
#include "archives/keys/drn_zone_load.h"
#include "archives/keys/key_hooks.h"
#include "archives/keys/key_register.h"
#include "archives/keys/key_state.h"
#include "key_image.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/params_register.h"
#include "platform/in_process_serial.h"
#include "shell/codec1251.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"
#include "sim/drn_key.h"
#include "support/temp_home.h"

namespace {

// A zone's image; the identification starts with `tag`.
KeyImage ZoneImage(const char* code, quint16 number, const QByteArray& text, char tag = 'T') {
  // The tag replaces the first character of the identification, so a test can tell which zone's
  // image was loaded.
  QByteArray ident = IdentWith(code);
  ident[0] = tag;
  KeyImage k = KeyImage::Current(ident);
  k.SetParam(99, number);
  // The text is padded or cut to exactly 20 bytes, so the replacement does not shift the bytes
  // after it.
  k.bytes.replace(KeyImage::kChip3 + 32516, 20, text.leftJustified(20, ' ', true));
  // Seal comes after the number and the text, because it has to work on the finished contents.
  k.Seal(32064, 32766, true);
  return k;
}

// The DRN-1-16 window's exchange against the simulated key over an in-process port.
class DrnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    params::RegisterParams(ctx);
    archives::RegisterKeys(ctx);
    ctx.Part<archives::KeyState>().lpt.DelayMs = nullptr;
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    // Both ports lead to the same key, so a request reaches it whichever port is active; the
    // answer is delivered to the port active at that moment.
    for (auto* p : {standard.get(), extended.get()}) p->SetPeer([this](const QByteArray& b) { key.Feed(b); });
    key.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::ComboBox_RS_USB, "COM2");
    // The waits are cut to between 0 and 2 ms, so that an operation of many steps ends well within
    // the 10 seconds RunOp allows.
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    d.Timer2Ms = 2;
    d.Timer4Ms = d.Timer5Ms = d.Timer6Ms = 1;
    archives::DrnStartUp(ctx);
  }
  // Runs the timers until the operation ends.
  void RunOp() {
    QElapsedTimer t;
    t.start();
    while (d.DrnOp != 0 && t.elapsed() < 10000) shell::DelayMs(2);
    // A fatal assertion leaves only this helper; after a timeout the test itself goes on and its
    // own checks run too.
    ASSERT_EQ(d.DrnOp, 0);
  }
  QStringList& messages() { return home.ui().messages; }

  // The home has to stay above ctx and d: members are initialized in the order of declaration, and
  // both references lead into it.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  archives::DrnState& d = ctx.Part<archives::KeyState>().drn;
  sim::DrnKey key;
};

TEST_F(DrnTest, FramesAndAnswerRules) {
  // The check byte is the complement of the sum of the bytes before it: 00 + 00 + 20 gives 20, and
  // its complement is DF.
  EXPECT_EQ(archives::WithDrnCheck(archives::DrnVersionCmd()), QByteArray::fromHex("000020df"));
  // Block 1FF needs nine bits: the low eight, FF, fill the second byte, and the ninth has to go
  // elsewhere in the command.
  EXPECT_EQ(archives::BuildDrnBlockCmd(2, 0x1FF), QByteArray::fromHex("25ff00"));
  // Ten bytes are the leading byte, eight zone states and the check byte.
  EXPECT_EQ(archives::DrnAnswerLen(archives::DrnStatesCmd(true)), 10);
  EXPECT_EQ(archives::DrnAnswerLen(archives::BuildDrnBlockCmd(0, 0)), 266);
  EXPECT_EQ(archives::DrnAnswerLen(archives::DrnTestCmd()), 3);
  QByteArray payload;
  QByteArray ok = QByteArray::fromHex("cc0102");
  // CC + 01 + 02 is CF, so the check byte is 30; the payload is what lies between the leading byte
  // and the check.
  ok.append(char(~char(0xCC + 1 + 2)));
  EXPECT_TRUE(archives::CheckDrnAnswerBytes(ok, 4, &payload));
  EXPECT_EQ(payload, QByteArray::fromHex("0102"));
  QByteArray bad = ok;
  bad[3] = char(bad[3] ^ 1);
  EXPECT_FALSE(archives::CheckDrnAnswerBytes(bad, 4, nullptr));
  // The numbers are indexes of the error boxes, and one answer can set several: a wrong check
  // gives 3, no answer 0, and an answer with both a wrong first byte and a wrong length gives 1
  // and 2. In the error answer EE 08 F7 the last byte is the complement of 08 alone.
  EXPECT_EQ(archives::DiagnoseDrnAnswer(bad, 4), (QList<int>{3}));
  EXPECT_EQ(archives::DiagnoseDrnAnswer(QByteArray::fromHex("ee08f7"), 4), (QList<int>{6}));
  EXPECT_EQ(archives::DiagnoseDrnAnswer({}, 4), (QList<int>{0}));
  EXPECT_EQ(archives::DiagnoseDrnAnswer(QByteArray::fromHex("aa01"), 4), (QList<int>{1, 2}));
}

TEST_F(DrnTest, EightZoneKeyFromItsVersion) {
  key.version = QByteArray("DRN-1-8 u208").leftJustified(32, ' ');
  key.states = QByteArray(16, char(0x03));
  // The range starts at 16 so that the cut to the key's eight zones can be seen.
  d.view.SpinEdit2 = 16;
  archives::DRN_sostClick(ctx);
  RunOp();
  EXPECT_EQ(d.Drn8Zones, 1);
  EXPECT_FALSE(d.view.zones9to16);
  EXPECT_EQ(d.view.SpinEdit2, 8);
  // The states request comes last, in its eight-zone form, which depends on the version having
  // been read before it.
  EXPECT_EQ(ctx.Part<devlink::ClassicLink>().LastFrameRS, archives::WithDrnCheck(archives::DrnStatesCmd(true)));
  EXPECT_EQ(d.view.zones[0].text, QStringLiteral(u"Нормальная запись"));
  EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

TEST_F(DrnTest, ShortAndErrorAnswersFailAfterTheTries) {
  struct Case {
    int shortBlocks, errors;
    quint8 bits;
    int box;
  };
  // A thousand faults outlast all the tries, so the request can never succeed by repetition. The
  // first case cuts block answers short, the second makes the key answer with error bit 08.
  for (const Case c : {Case{1000, 0, 0, 1}, Case{0, 1000, 0x08, 6}}) {
    messages().clear();
    key.states = QByteArray(16, char(0x03));
    const int before = key.requests;
    key.faults.shortBlock = c.shortBlocks;
    archives::DrnState& s = d;
    s.view.SpinEdit1 = 1;
    s.view.SpinEdit2 = 1;
    if (c.errors) {
      key.faults.errorAnswers = c.errors;
      key.faults.errorBits = c.bits;
    }
    // Reading runs to its end inside the click, so RunOp is not needed here, unlike for the states
    // request, the test and the erase.
    archives::DRN_RdClick(ctx);
    EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Чтение ДРН - БРАК!!!")});
    EXPECT_TRUE(s.view.errBoxes[c.box]) << c.box;
    // Short blocks spoil only block reads, so two other requests succeed first, 7 in all; error
    // answers already stop the first request, 5 in all.
    EXPECT_EQ(key.requests - before, c.errors ? 5 : 2 + 5) << "five tries of the failing request";
    EXPECT_EQ(s.DrnOp, 0);
    // Without this the faults left over would also hit the next case.
    key.faults = {};
  }
}

TEST_F(DrnTest, ReadingZonesWritesTheFilesAndTheZoneStates) {
  // One byte per zone: 03 for zones 1 to 4 and 00 from zone 5 on. The zones array counts from 0,
  // so zones[2] is zone 3.
  key.states = QByteArray::fromHex("03030303000000000000000000000000");
  const KeyImage z3 = ZoneImage("V47b", 1234, "Котельная 3"), z4 = ZoneImage("V47b", 77, "Пекарня");
  key.zones[2] = z3.bytes;
  key.zones[3] = z4.bytes;
  d.view.SpinEdit1 = 3;
  d.view.SpinEdit2 = 5;
  archives::DRN_RdClick(ctx);
  EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
  EXPECT_EQ(key.blockRequests, 2 * 512) << "zone 5 holds no data: the read stops before it";
  // File k holds part k of each zone read, one after another from the first zone read and with no
  // room for the zones before it.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(home.Read(archives::DrnFileName(k)), z3.Chip(k) + z4.Chip(k)) << k;
  const QStringList recs = archives::ReadDrnStatRecs(ctx);
  // Record 0 is 1 and record 1 names the first zone read, counted from 1. Then come three records
  // a zone: state, number and text. Zone 5, where the read stopped, is listed too, with zeros.
  const QStringList want = {"1", "3", "3", "1234", shell::FromCp1251(QByteArray("Котельная 3").leftJustified(20, ' ')),
                            "3", "77", shell::FromCp1251(QByteArray("Пекарня").leftJustified(20, ' ')),
                            "0", "0", "0"};
  EXPECT_EQ(recs, want);
  EXPECT_EQ(d.view.zones[2].caption, "N 001234");
  EXPECT_TRUE(d.view.zones[3].enabled);

  // The window opens again: zones from the file, the first enabled zone in SpinEdit1.
  archives::DrnClose(ctx);
  // The zones are cleared first, so what shows afterwards can only come from the file.
  archives::ResetDrnZones(ctx);
  ASSERT_TRUE(archives::LoadDrnStat(ctx));
  EXPECT_EQ(d.view.SpinEdit1, 3);
  // A zone restored from the file shows five digits, while the read above showed six, N 001234.
  EXPECT_EQ(d.view.zones[3].caption, "N 00077");
  EXPECT_EQ(d.view.zones[4].text, QStringLiteral(u"Нет данных"));
}

TEST_F(DrnTest, ZoneStateRecordsLoseTheirZeroBytesWherever) {
  // 64-byte records of code page 1251; zero bytes go wherever they are; a short tail is no record.
  const auto record = [](const QByteArray& bytes) { return bytes.leftJustified(archives::kDrnRec, '\0'); };
  struct Case {
    QByteArray file;
    QStringList recs;
  };
  // The lengths are given because a plain C string would end at its first zero byte, and the
  // literal is split before the 3 so that it is not taken as part of the octal escape. CA EE F2
  // are the letters Кот. The last case, 63 bytes, is one short of a record and yields none.
  const Case cases[] = {
      {record("1") + record(QByteArray("12\0\0" "3", 5)) + record(QByteArray("\0\xCA\xEE\0\xF2", 5)),
       {"1", "123", QStringLiteral(u"Кот")}},
      {record("") + record(QByteArray(archives::kDrnRec, 'x')) + "tail", {"", QString(archives::kDrnRec, u'x')}},
      {QByteArray(archives::kDrnRec - 1, '7'), {}},
  };
  for (const Case& c : cases) {
    home.Write(archives::DrnStatName(), c.file);
    EXPECT_EQ(archives::ReadDrnStatRecs(ctx), c.recs) << c.file.toHex().toStdString();
  }
}

TEST_F(DrnTest, ZoneLoadTakesItsOffsetFromTheZoneStateFile) {
  key.states = QByteArray::fromHex("03030303000000000000000000000000");
  key.zones[2] = ZoneImage("V47b", 1234, "Zone three", '3').bytes;
  key.zones[3] = ZoneImage("V47b", 77, "Zone four", '4').bytes;
  d.view.SpinEdit1 = 3;
  d.view.SpinEdit2 = 4;
  archives::DRN_RdClick(ctx);
  ASSERT_TRUE(messages().isEmpty());
  int writes = 0, closes = 0;
  ctx.Part<archives::Hooks>().StartWrBD = [&writes](int mode) { writes += mode == 3; };
  ctx.Part<archives::KeyHooks>().CloseDrnWindow = [&closes] { ++closes; };
  auto& rec = ctx.Part<params::CorrectRecord>();

  d.view.SpinEdit1 = 1;  // edited after the read: must not move the zone offset
  // Zones are passed counting from 0, so 3 is zone 4. The file names zone 3 as the first, which
  // makes this the second part of each block file; counted from the edited SpinEdit1 it would lie
  // past their end.
  archives::LoadDrnZone(ctx, 3);
  // The leading 4 is the tag of zone 4's image, so the right part was loaded.
  EXPECT_EQ(rec.Text(params::StaticText2).left(32), shell::FromCp1251("4" + IdentWith("V47b").mid(1)));
  EXPECT_EQ(ctx.Part<archives::KeyState>().KeyBlockNo, 512);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();

  // The files hold zones 3 and 4, that is 2 and 3 counted from 0; 0 and 1 lie before them and 4
  // after.
  for (int outside : {0, 1, 4}) {
    messages().clear();
    archives::LoadDrnZone(ctx, outside);
    EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Нет данных !!!")}) << outside;
  }

  // A read that was not full leaves record 0 only: nothing may be loaded.
  d.view.LabeledEdit3 = "2";
  // SpinEdit1 was changed to 1 above and has to name zone 3 again for this read.
  d.view.SpinEdit1 = 3;
  archives::DRN_RdClick(ctx);
  EXPECT_EQ(archives::ReadDrnStatRecs(ctx), QStringList{"1"});
  messages().clear();
  archives::LoadDrnZone(ctx, 2);
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Нет данных !!!")});
}

TEST_F(DrnTest, ZoneLoadReportsTheFirstBlockItsFilesDoNotHoldWhole) {
  key.states = QByteArray::fromHex("03030303000000000000000000000000");
  key.zones[2] = ZoneImage("V47b", 1234, "Zone three").bytes;
  key.zones[3] = ZoneImage("V47b", 77, "Zone four").bytes;
  d.view.SpinEdit1 = 3;
  d.view.SpinEdit2 = 4;
  archives::DRN_RdClick(ctx);
  ASSERT_TRUE(messages().isEmpty());
  int writes = 0;
  ctx.Part<archives::Hooks>().StartWrBD = [&writes](int) { ++writes; };
  auto& k = ctx.Part<archives::KeyState>();

  // Blocks 256.. of a zone lie in file 2; the second zone's part of it ends inside its block 10.
  const QByteArray file2 = home.Read(archives::DrnFileName(2));
  ASSERT_EQ(file2.size(), 2 * archives::kDrnZoneBytes);
  // The cut leaves zone 3's part whole and gives zone 4 ten full blocks and 100 bytes of the next
  // one.
  home.Write(archives::DrnFileName(2), file2.left(archives::kDrnZoneBytes + 10 * 256 + 100));
  archives::LoadDrnZone(ctx, 2);
  EXPECT_EQ(k.KeyBlockNo, 512) << "the first zone's part is whole";
  EXPECT_TRUE(home.ui().questions.isEmpty());
  EXPECT_EQ(writes, 1);

  archives::LoadDrnZone(ctx, 3);
  ASSERT_EQ(home.ui().questions.size(), 1);
  EXPECT_TRUE(home.ui().questions[0].startsWith(QStringLiteral(u"Ошибка данных в архиве \""))) << home.ui().questions[0].toStdString();
  // The ten full blocks are 256..265; the number has already moved past 266, the one cut short,
  // and so stands at 267.
  EXPECT_EQ(k.KeyBlockNo, 256 + 10 + 1) << "stopped at the block cut short";
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Чтение данных корректора прервано!!!")});
  // The count is still the one from zone 3: a load broken off does not start the writing.
  EXPECT_EQ(writes, 1);
}

TEST_F(DrnTest, BlockSumMismatchOnEveryTryStoresTheBlockAndMarksTheZone) {
  key.states = QByteArray::fromHex("03000000000000000000000000000000");
  key.faults.badBlockSum = 1000;
  d.view.SpinEdit1 = 1;
  d.view.SpinEdit2 = 1;
  d.view.LabeledEdit3 = "1";
  archives::DRN_RdClick(ctx);
  EXPECT_EQ(d.DrnZoneState[0], 5);
  // A wrong block sum is tried four times, while a short or an error answer is tried five times.
  EXPECT_EQ(key.blockRequests, 4);
  // Each block puts 64 bytes into each of the four files, so the 512 blocks of a zone make 32768
  // bytes a file. Storing the block on every try would leave 256 bytes here.
  EXPECT_EQ(home.Read(archives::DrnFileName(0)).size(), 64) << "stored once";
}

TEST_F(DrnTest, TestAndEraseAskFirstAndRunToTheEnd) {
  key.states = QByteArray(16, char(0x03));
  // A refusal must leave the key alone: the question is asked, but no test starts and DrnOp stays
  // 0.
  home.ui().confirmAnswer = false;
  archives::DRN_TestClick(ctx);
  EXPECT_EQ(home.ui().questions, QStringList{QStringLiteral(u"Тест ДРН запустить?")});
  EXPECT_EQ(key.tests, 0);
  EXPECT_EQ(d.DrnOp, 0);

  home.ui().confirmAnswer = true;
  archives::DRN_TestClick(ctx);
  RunOp();
  EXPECT_EQ(key.tests, 1);
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Тест ДРН - НОРМА")});

  messages().clear();
  archives::DRN_ClearClick(ctx);
  RunOp();
  EXPECT_EQ(key.erases, 1);
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Стирание ДРН - НОРМА")});
  // This is the state that makes CheckDrnZoneState report a key after erasing.
  EXPECT_EQ(d.DrnZoneState[0], 0xA0);

  messages().clear();
  key.faults.lowSupply = true;
  archives::DRN_TestClick(ctx);
  RunOp();
  EXPECT_EQ(messages(), QStringList{QStringLiteral(u"Тест ДРН - мало питания!!!")});
}

TEST_F(DrnTest, KeyCheckByTheFirstZoneState) {
  struct Case {
    quint8 state;
    const char16_t* message;
  };
  // Of these states only 03 passes, and it does so without a message; a null message in a case
  // means that the check succeeds.
  for (const Case c : {Case{0x00, u"Неопределенное состояние ДРН !!!"}, Case{0x02, u"Состяние ДРН не определено!!!"},
                       Case{0x04, u"Тест ДРН незавершен!!!"}, Case{0x0B, u"ДРН после теста!!!"},
                       Case{0xA0, u"ДРН после стирания!!!"}, Case{0x03, nullptr}}) {
    messages().clear();
    d.DrnZoneState[0] = c.state;
    EXPECT_EQ(archives::CheckDrnZoneState(ctx), c.message == nullptr);
    EXPECT_EQ(messages(), c.message ? QStringList{QString::fromUtf16(c.message)} : QStringList{});
  }
}

// Record 1 of the zone-state file names the first zone read; a number outside 1..16, even
// one at the edge of int, restores no zone and no stored range.
TEST(DrnStatFile, FirstZoneIsRangeCheckedBeforeItIsCounted) {
  // Taking 1 from the lowest int would overflow, and an overflow in a constant expression does not
  // compile. These lines therefore also prove that the range is checked before the subtraction.
  static_assert(!archives::DrnZoneIndex(std::numeric_limits<int>::min()));
  static_assert(!archives::DrnZoneIndex(std::numeric_limits<int>::max()));
  static_assert(archives::DrnZoneIndex(1) == 0 && archives::DrnZoneIndex(16) == 15);
  struct Case {
    const char* first;
    int zone;  // 0-based zone the file restores, -1 none
  };
  for (const Case c : {Case{"-2147483648", -1}, Case{"2147483647", -1}, Case{"2147483648", -1}, Case{"0", -1},
                       Case{"17", -1}, Case{"x", -1}, Case{"1", 0}, Case{"16", 15}}) {
    testsupport::TempHome home;
    QByteArray file;
    // The smallest file with one zone: the full-read mark, the first zone, then state 3, number 77
    // and the text.
    for (const char* rec : {"1", c.first, "3", "77", "Zone"}) file += QByteArray(rec).leftJustified(64, '\0');
    home.Write(archives::DrnStatName(), file);
    auto& ctx = home.ctx();
    const archives::DrnState& d = ctx.Part<archives::KeyState>().drn;
    ASSERT_TRUE(archives::LoadDrnStat(ctx)) << c.first;
    for (int z = 0; z < 16; ++z) {
      EXPECT_EQ(d.view.zones[z].enabled, z == c.zone) << c.first << " zone " << z;
      EXPECT_EQ(d.view.zones[z].caption, z == c.zone ? "N 00077" : "N ...") << c.first << " zone " << z;
    }
    const auto stored = archives::DrnStoredRange(ctx);
    // The stored range counts from 0 like c.zone, and having no range is turned into -1, so one
    // comparison covers both outcomes.
    EXPECT_EQ(stored ? stored->first : -1, c.zone) << c.first;
  }
}

// Each zone of the zone-state file shows its state; a zone with data shows its number in five
// digits (the record read as a 16-bit number) and its text. The last zone's state, number and
// text stay, whatever the zones before it held; a file with records past zone 16 stops there.
TEST(DrnStatFile, ZonesShowTheirNumbersAndTheLastZoneStays) {
  // The first three fields go into the file as records; the last two are what the window should
  // show for them.
  struct Zone {
    const char *state, *number, *text;
    const char* caption;
    const char16_t* shown;
  };
  struct Case {
    const char* first;
    std::vector<Zone> zones;
    // Expected from the last zone that fits, even when it has no data to show: state 0 still
    // leaves number 5 and its text behind.
    quint8 lastState;
    quint16 lastNumber;
    const char* lastText;
  };
  // 70000 does not fit 16 bits and wraps to 70000 - 65536 = 4464. Only state 3 shows the number
  // and the text; the states 0 and 6 used here show a message and leave the caption at N ...
  const Zone data7{"3", "7", "Boiler", "N 00007", u"Boiler"}, data0{"3", "0", "", "N 00000", u""},
      wide{"3", "65535", "W", "N 65535", u"W"}, wraps{"3", "70000", "X", "N 04464", u"X"},
      none{"0", "5", "Ignored", "N ...", u"Нет данных"}, badSum{"6", "9", "Gone", "N ...", u"Ошибка конт.сум.Д"};
  // In the last case four zones start at 15, but only 15 and 16 exist, so badSum in zone 16 is the
  // last one kept and the two after it are ignored.
  const Case cases[] = {
      {"1", {data7, none}, 0, 5, "Ignored"},
      {"1", {none, data7}, 3, 7, "Boiler"},
      {"2", {data0, wide, wraps, badSum}, 6, 9, "Gone"},
      {"15", {data7, badSum, data0, wide}, 6, 9, "Gone"},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    QByteArray file;
    const auto put = [&file](const char* rec) { file += QByteArray(rec).leftJustified(archives::kDrnRec, '\0'); };
    put("1");
    put(c.first);
    for (const Zone& z : c.zones) {
      put(z.state);
      put(z.number);
      put(z.text);
    }
    home.Write(archives::DrnStatName(), file);
    auto& ctx = home.ctx();
    const archives::DrnState& d = ctx.Part<archives::KeyState>().drn;
    ASSERT_TRUE(archives::LoadDrnStat(ctx)) << c.first;
    const int first = QByteArray(c.first).toInt() - 1;
    for (int z = 0; z < 16; ++z) {
      // Position of the window's zone in the file's list; it is negative for the zones before the
      // first one read.
      const int at = z - first;
      const bool listed = at >= 0 && at < int(c.zones.size());
      EXPECT_EQ(d.view.zones[z].caption, listed ? c.zones[at].caption : "N ...") << c.first << " zone " << z;
      EXPECT_EQ(d.view.zones[z].text, listed ? QString::fromUtf16(c.zones[at].shown) : QString()) << c.first << " zone " << z;
    }
    // The index is held at zone 16: first 15 with four zones gives 14 + 4 - 1 = 17, which becomes
    // 15.
    EXPECT_EQ(d.DrnZoneState[qMin(15, first + int(c.zones.size()) - 1)], c.lastState) << c.first;
    EXPECT_EQ(d.DrnZoneNumber, c.lastNumber) << c.first;
    EXPECT_EQ(d.DrnZoneText, c.lastText) << c.first;
  }
}

// A zone's block KeyBlockNo is seen where the zone's file part holds it, cut to what that part
// holds; blocks 128, 256 and 384 begin the next file.
TEST(DrnZoneBlocks, BlockIsSeenInPlaceInTheZonesFilePart) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  auto& k = ctx.Part<archives::KeyState>();
  // Part 2 is left empty, so block 256 finds its file part without any data.
  archives::DrnZoneFiles zone;
  zone[0] = QByteArray(archives::kDrnZoneBytes, '\x10');
  zone[1] = QByteArray(2 * archives::kDrnRec, '\x11');  // a part of two records
  zone[3] = QByteArray(archives::kDrnZoneBytes, '\x13');
  struct Case {
    int block, inBlock;
    int file;        // -1 none
    qsizetype at, size;
  };
  // Block 511 is 3 * 128 + 127, so it lies in part 3 at 127 * 256. Block 128 gets the 128 bytes
  // that part 1 holds, block 129 would start at 256 and gets nothing, and block 512 is past the
  // last part. In the cases that begin a file, the in-file number still holds the count from
  // before, and the block is found at 0.
  for (const Case c : {Case{0, 0, 0, 0, 256}, Case{5, 5, 0, 1280, 256}, Case{127, 127, 0, 127 * 256, 256},
                       Case{128, 128, 1, 0, 128}, Case{129, 1, 1, 0, 0}, Case{256, 256, 2, 0, 0},
                       Case{511, 127, 3, 127 * 256, 256}, Case{512, 128, -1, 0, 0}}) {
    k.KeyBlockNo = quint16(c.block);
    k.drn.DrnInBlock = quint16(c.inBlock);
    // The result is a view into zone, so it is valid only while those arrays live unchanged.
    const QByteArrayView block = archives::ReadDrnArcBlock(k, zone);
    EXPECT_EQ(block.size(), c.size) << c.block;
    // Addresses are compared, not bytes: an equal copy would fail here.
    if (c.size > 0) EXPECT_EQ(block.data(), zone[c.file].constData() + c.at) << c.block;
  }
}

// A block file is opened only where it is, read and written in place without being cut.
TEST(DrnBlockFiles, OpenKeepsAnExistingFileAndMakesNone) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  EXPECT_FALSE(archives::OpenDrnFile(ctx, 2));
  EXPECT_FALSE(home.Exists(archives::DrnFileName(2)));
  // Without an open file a read gives an empty result.
  EXPECT_TRUE(archives::ReadDrnRec(ctx, 2, 0).isEmpty());

  QByteArray bytes;
  for (int r = 0; r < 3; ++r) bytes += QByteArray(archives::kDrnRec, char('a' + r));
  home.Write(archives::DrnFileName(2), bytes + "tail");
  ASSERT_TRUE(archives::OpenDrnFile(ctx, 2));
  EXPECT_EQ(archives::ReadDrnRec(ctx, 2, archives::kDrnRec), bytes.mid(archives::kDrnRec, archives::kDrnRec));
  // Eight records are asked for and three come back; the four bytes of the tail are dropped.
  EXPECT_EQ(archives::ReadDrnRecs(ctx, 2, 0, 8), bytes) << "whole records only";
  EXPECT_EQ(archives::ReadDrnRec(ctx, 2, 0), bytes.left(archives::kDrnRec)) << "read again after a seek back";
  // The write takes no offset and goes where the last read ended. Record 0 was read just before,
  // so record 1 is replaced; another read placed between the two would move the write.
  ASSERT_TRUE(archives::WriteDrnRec(ctx, 2, QByteArray(archives::kDrnRec, 'z')));
  EXPECT_EQ(archives::ReadDrnRec(ctx, 2, archives::kDrnRec), QByteArray(archives::kDrnRec, 'z'))
      << "the write lands after the record read and is read back at once";
  archives::CloseDrnFile(ctx, 2);
  // The file is looked at after closing, and everything around record 1 has to be unchanged, the
  // short tail included.
  EXPECT_EQ(home.Read(archives::DrnFileName(2)),
            bytes.left(archives::kDrnRec) + QByteArray(archives::kDrnRec, 'z') + bytes.mid(2 * archives::kDrnRec) + "tail");
}

// A read into a buffer holds only what this read found: whole records, none past the end or
// without an open file, in the buffer the last read left; a read from where the last one ended
// goes on from there, one from elsewhere starts at its own offset.
TEST(DrnBlockFiles, ReadIntoABufferKeepsNothingOfTheLastRead) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  QByteArray bytes;
  for (int r = 0; r < 4; ++r) bytes += QByteArray(archives::kDrnRec, char('a' + r));
  home.Write(archives::DrnFileName(1), bytes + "half");
  ASSERT_TRUE(archives::OpenDrnFile(ctx, 1));
  // The buffer starts with room for 16 records, more than any read below asks for, so none of them
  // has a reason to allocate anew.
  QByteArray buffer(16 * archives::kDrnRec, 'x');
  const char* const own = buffer.constData();
  struct Case {
    qint64 offset;
    int count;
    QByteArray bytes;
  };
  const qint64 r = archives::kDrnRec;
  // The cases run in order on one open file, and the order matters: some offsets continue the read
  // before, others jump back or ahead. Eight records from the second give the three that are left,
  // and offset 4 * r, where only the short tail lies, gives none.
  for (const Case& c : {Case{0, 2, bytes.left(2 * r)}, Case{r, 8, bytes.mid(r)}, Case{3 * r, 1, bytes.mid(3 * r)},
                        Case{4 * r, 1, {}}, Case{9 * r, 2, {}}, Case{0, 0, {}}, Case{2 * r, 2, bytes.mid(2 * r)},
                        Case{0, 1, bytes.left(r)}, Case{r, 1, bytes.mid(r, r)}, Case{2 * r, 1, bytes.mid(2 * r, r)},
                        Case{r, 1, bytes.mid(r, r)}}) {
    archives::ReadDrnRecsInto(ctx, 1, c.offset, c.count, buffer);
    EXPECT_EQ(buffer, c.bytes) << c.offset << " " << c.count;
    // The same address shows that the buffer was used again; for an empty result only the
    // emptiness counts.
    if (!c.bytes.isEmpty()) EXPECT_EQ(buffer.constData(), own) << c.offset << " " << c.count;
  }
  archives::CloseDrnFile(ctx, 1);
  // The last read left a record in the buffer, so an empty buffer proves that it was cleared.
  archives::ReadDrnRecsInto(ctx, 1, 0, 2, buffer);
  EXPECT_TRUE(buffer.isEmpty()) << "no file open";
}

// The block files opened together keep one open already; a missing one fails the opening.
TEST(DrnBlockFiles, OpenTogetherKeepsAnOpenFile) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  auto& files = ctx.Part<archives::KeyState>().drn.blockFiles;
  for (int k = 0; k < 3; ++k) home.Write(archives::DrnFileName(k), QByteArray(archives::kDrnRec, char('0' + k)));
  EXPECT_FALSE(archives::OpenDrnFiles(ctx)) << "file 3 missing";
  // Closes whatever the failed opening may have left open, so that only file 3 is open before the
  // next attempt.
  archives::CloseDrnFiles(ctx);
  home.Write(archives::DrnFileName(3), QByteArray(archives::kDrnRec, '3'));
  ASSERT_TRUE(archives::OpenDrnFile(ctx, 3));
  const QFile* open = files[3].get();
  ASSERT_TRUE(archives::OpenDrnFiles(ctx));
  // The same QFile object shows that the open file was kept and not replaced.
  EXPECT_EQ(files[3].get(), open);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(archives::ReadDrnRec(ctx, k, 0), QByteArray(archives::kDrnRec, char('0' + k))) << k;
  archives::CloseDrnFiles(ctx);
}

}  // namespace
