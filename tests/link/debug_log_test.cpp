/*
 * Checks how sent and received bytes become lines of text in the debugger's two logs, and how the
 * debug window shows them. The log routines take the boxes, the bytes per line, the language and
 * the clock from the context, and Lines gives the result back. Several tests log one buffer after
 * another and compare the later entry with one made in a cleared log or in a second context, so
 * nothing left from an earlier dump may alter it. Others cover the masking of password values, the
 * line cap and the hooks that feed the logs from the link.
 */
#include <QApplication>
#include <functional>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/debug_dump.h"
#include "link/debug_log.h"
#include "link/handlers.h"
#include "link/secret_mask.h"
#include "link/ui/debug_window.h"
#include "support/screenshot.h"
#include "shell/settings_record.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

namespace {

using D = devlink::DebugLog;
using R = shell::SettingsRecord;

// The time of the fixture's clock as a dump prints it; the two must be changed together.
const QString kTime = "13:14:15.016";

QString Q(const char16_t* text) { return QString::fromUtf16(text); }

// Each test gets its own home, so boxes and logs start from their defaults. The clock stands
// still, which lets whole entries be compared, time line included.
struct DebugFixture : ::testing::Test {
  DebugFixture() {
    ctx().SetClock(std::make_unique<shell::FixedClock>(
        QDateTime(QDate(2026, 5, 4), QTime(13, 14, 15, 16), Qt::LocalTime)));
    // Language 2 gives the byte-count heads expected in most tests; the tests that set 1 or 3
    // expect other heads.
    ctx().shell.LangUI = 2;
  }
  shell::AppContext& ctx() { return home.ctx(); }
  D& log() { return ctx().Part<D>(); }
  QStringList Tx() { return log().Lines(D::Memo1); }
  QStringList Rx() { return log().Lines(D::Memo2); }
  void Set(D::Id box, bool on) { log().SetChecked(box, on); }
  // Members are built before the constructor body runs, so ctx() already works there.
  testsupport::TempHome home;
};

// Takes integers, so values above 0x7F need no casts and zero bytes are kept, where a string
// literal would end at the first one.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b.append(char(v));
  return b;
}

TEST_F(DebugFixture, FiveByteFrameInFixedLines) {
  const QByteArray frame = Bytes({0x41, 0x01, 0x42, 0x0D, 0x43});
  devlink::LogTxRS(ctx(), frame);
  // By default the sent side shows a time line, the count and the hexadecimal bytes, without
  // characters.
  EXPECT_EQ(Tx(), QStringList({kTime, Q(u"кол.б-т=5 :: "), "41 01 42 0D 43 "}));

  devlink::LogRxRS(ctx(), frame);  // the receive side shows the characters by default
  ASSERT_EQ(Rx().size(), 3);
  EXPECT_EQ(Rx()[1], Q(u"кол.б-т=5 :: "));
  // The hexadecimal column is 32 * 3 = 96 wide and five bytes fill 15 of it. The control bytes 01
  // and 0D are left out of the characters, which leaves ABC.
  EXPECT_EQ(Rx()[2], "41 01 42 0D 43 " + QString(96 - 15, ' ') + "||ABC");
}

TEST_F(DebugFixture, TwoHundredByteBuffer) {
  QByteArray buf;
  // Every third byte is a line feed, which the characters view must drop; the others are
  // lower-case letters.
  for (int i = 0; i < 200; ++i) buf.append(char(i % 3 == 0 ? 0x0A : 'a' + i % 26));

  // Fixed lines of 32: six full lines and a partial one of 8, padded.
  devlink::LogRxRS(ctx(), buf);
  ASSERT_EQ(Rx().size(), 2 + 7);
  EXPECT_EQ(Rx()[1], Q(u"кол.б-т=200 :: "));
  for (int line = 0; line < 6; ++line) EXPECT_EQ(Rx()[2 + line].indexOf("||"), 96) << line;
  EXPECT_EQ(Rx()[8].left(24), shell::BinToHexSpaced(buf.right(8)));
  EXPECT_EQ(Rx()[8].indexOf("||"), 96);

  // Without fixed lines: one hexadecimal line, then the characters view split at 150 bytes.
  log().Clear(D::Memo2);
  Set(D::CheckBox9, false);
  devlink::LogRxRS(ctx(), buf);
  // Four lines: the time, the count with all the hexadecimal text behind it (200 * 3 = 600
  // characters), and two lines of characters.
  ASSERT_EQ(Rx().size(), 4);
  EXPECT_EQ(Rx()[1].size(), Q(u"кол.б-т=200 :: ").size() + 600);
  auto cleaned = [&](const QByteArray& part) {
    QString s;
    for (char c : part)
      if (c != 0x0A) s += QChar(c);
    return s;
  };
  // The split counts bytes of the buffer before the line feeds are dropped, so each shown line is
  // shorter than its part.
  EXPECT_EQ(Rx()[2], cleaned(buf.left(150)));
  EXPECT_EQ(Rx()[3], cleaned(buf.mid(150)));
}

TEST_F(DebugFixture, LineLayoutsByTheBoxes) {
  struct Case {
    const char* what;
    QByteArray buf;
    QString perLine;
    bool fixed, hex, chars, time;
    QStringList lines;
  };
  // Padding exists only to line up the characters: with them, 7E on a line of four is filled to 4
  // * 3 = 12 columns, and without them 04 stays short. Without the hexadecimal view the count line
  // goes too, and an empty buffer still gets its time and count.
  const Case cases[] = {
      {"empty buffer", {}, "32", true, true, true, true, {kTime, Q(u"кол.б-т=0 :: ")}},
      {"a multiple of the line length ends with a full line", "ABCDEF", "3", true, true, true, false,
       {Q(u"кол.б-т=6 :: "), "41 42 43 ||ABC", "44 45 46 ||DEF"}},
      {"no characters: no padding", Bytes({1, 2, 3, 4}), "3", true, true, false, false,
       {Q(u"кол.б-т=4 :: "), "01 02 03 ", "04 "}},
      {"one hexadecimal line and the characters", Bytes({0x30, 0x00, 0x31}), "32", false, true, true, false,
       {Q(u"кол.б-т=3 :: 30 00 31 "), "01"}},
      {"characters only, whatever the fixed box", Bytes({0x02, 0x35}), "32", true, false, true, true,
       {kTime, "5"}},
      {"fixed lines show the characters from code 32 on, in the code page", Bytes({0x1F, 0x20, 0xC0, 0x0A, 0x7E}),
       "4", true, true, true, false,
       {Q(u"кол.б-т=5 :: "), Q(u"1F 20 C0 0A || А"), Q(u"7E          ||~")}},
      {"a bytes-per-line text that is no number gives 32", QByteArray(33, 'x'), "x", true, true, false, false,
       {Q(u"кол.б-т=33 :: "), QString("78 ").repeated(32), "78 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log().Clear(D::Memo2);
    // All the boxes are set for every case, because the log keeps them from the case before.
    log().SetText(D::Edit3, c.perLine);
    Set(D::CheckBox9, c.fixed);
    Set(D::CheckBox4, c.hex);
    Set(D::CheckBox5, c.chars);
    Set(D::CheckBox6, c.time);
    devlink::LogRxRS(ctx(), c.buf);
    EXPECT_EQ(Rx(), c.lines);
  }
}

// Dumps one after another, both logs, as the clock moves or stands: each time line shows the
// clock at its dump.
TEST_F(DebugFixture, TimeLinesShowTheClockAtEachDump) {
  // The cast holds because the fixture installed a FixedClock.
  auto& clock = static_cast<shell::FixedClock&>(ctx().clock());
  const QDate day(2026, 5, 4);
  struct Step {
    QTime time;
    bool sent;
    QString line;
  };
  // The steps repeat a time on the other log, move by one millisecond, change the hour alone
  // (13:14:15.017 to 14:14:15.017) and go back. A time text kept from an earlier dump and compared
  // only in part would show the wrong line here.
  const Step steps[] = {
      {QTime(13, 14, 15, 16), true, kTime},
      {QTime(13, 14, 15, 16), false, kTime},
      {QTime(13, 14, 15, 17), false, "13:14:15.017"},
      {QTime(13, 14, 15, 17), true, "13:14:15.017"},
      {QTime(14, 14, 15, 17), false, "14:14:15.017"},
      {QTime(13, 14, 15, 16), false, kTime},
      {QTime(0, 0, 0, 0), true, "00:00:00.000"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line.toStdString());
    clock.Set(QDateTime(day, s.time, Qt::LocalTime));
    if (s.sent)
      devlink::LogTxRS(ctx(), "a");
    else
      devlink::LogRxRS(ctx(), "a");
    const QStringList lines = s.sent ? Tx() : Rx();
    ASSERT_GE(lines.size(), 3);
    // One byte gives three lines, time, count and bytes, so the time is the third from the end.
    EXPECT_EQ(lines[lines.size() - 3], s.line);
  }
}

TEST_F(DebugFixture, NothingIsWrittenWithTheDebuggerOff) {
  // The switch lies in the settings record, not among the log's own boxes, and it must stop all
  // four routines.
  ctx().Part<R>().SetChecked(R::chB_Deb, false);
  devlink::LogTxRS(ctx(), "abc");
  devlink::LogRxRS(ctx(), "abc");
  devlink::LogRxSumRS(ctx(), 7, "abc");
  devlink::LogRsEvent(ctx(), "x", "abc", "abc");
  EXPECT_TRUE(Tx().isEmpty());
  EXPECT_TRUE(Rx().isEmpty());
}

TEST_F(DebugFixture, LineCapClearsOnTheCallAfterTheLimit) {
  // With these three boxes off a dump is a single line, so the number of calls equals the number
  // of lines.
  Set(D::CheckBox6, false);
  Set(D::CheckBox5, false);
  Set(D::CheckBox9, false);
  for (int i = 0; i < 301; ++i) devlink::LogRxRS(ctx(), "z");
  EXPECT_EQ(Rx().size(), 301) << "the 301st line clears nothing by itself";
  // The limit is looked at before a dump is added: this call finds 301 lines, clears them and then
  // writes its own, the only one left.
  devlink::LogRxRS(ctx(), "y");
  EXPECT_EQ(Rx(), QStringList({Q(u"кол.б-т=1 :: 79 ")}));
}

TEST_F(DebugFixture, EventBlockAndNumberedBlocks) {
  // An event block has four lines: start with time and text, sent frame, received bytes, end.
  // Later tests pick lines by their place in it.
  devlink::LogRsEvent(ctx(), Q(u"ошибка - нет приема"), Bytes({0x02, 0x01, 0x20, 0xDC}), Bytes({0x00, 0xFF}));
  EXPECT_EQ(Rx(), QStringList({Q(u"*НАЧАЛО* 13:14:15.016 ошибка - нет приема"), Q(u"\"ЗП\" кол.б-т =4 :: 02 01 20 DC "),
                               Q(u"\"ЧТ\" кол.б-т = 2 :: 00 FF "), Q(u"*КОНЕЦ*")}));
  log().Clear(D::Memo2);
  ctx().shell.LangUI = 3;
  devlink::LogRsEvent(ctx(), "t", {}, {});
  // Only the frame line follows the language here; the received line keeps its wording.
  EXPECT_EQ(Rx()[1], "\"WR\" col.b-t =0 :: ");
  EXPECT_EQ(Rx()[2], Q(u"\"ЧТ\" кол.б-т = 0 :: "));

  log().Clear(D::Memo2);
  devlink::LogRxSumRS(ctx(), 120, "AB");
  // The head holds the given number and the byte count, 120/2. No time line is written, although
  // the time box is on by default.
  EXPECT_EQ(Rx(), QStringList({Q(u"с/б-120/2 :: "), "41 42 " + QString(90, ' ') + "||AB"}));
  log().Clear(D::Memo2);
  Set(D::CheckBox9, false);
  // Without fixed lines the bytes follow the head directly, and the colons have no spaces around
  // them.
  devlink::LogRxSumRS(ctx(), 7, "AB");
  EXPECT_EQ(Rx(), QStringList({Q(u"c/б-7/2::41 42 "), "AB"}));
}

// A classic password write (entry slot 176, value 1234 = D2 04 00 00) and a Modbus write of
// the operator A password register 1792.
const QByteArray kClassicPass = Bytes({0x82, 176, 6, 0x39, 0x30, 0xD2, 0x04, 0x00, 0x41, 0x00});
// The data starts at offset 7, after the address, function, register 0x0700 = 1792, register count
// and byte count. The hidden value is the last four of the eight data bytes, at 7 + 4 = 11.
const QByteArray kModbusPass =
    devlink::AddCrc16(Bytes({0x01, 0x10, 0x07, 0x00, 0x00, 0x04, 0x08, 0x39, 0x30, 0, 0, 0xD2, 0x04, 0x00, 0x41}));
// Tells the log which Modbus registers hold a password. The classic write is recognised without
// it, so those calls pass an empty function.
const std::function<bool(quint16)> kRegister1792 = [](quint16 reg) { return reg == 1792; };

TEST_F(DebugFixture, PasswordWritesShowMaskedBytes) {
  EXPECT_EQ(devlink::PasswordValueSpan(kClassicPass, {}).pos, 5);
  EXPECT_EQ(devlink::PasswordValueSpan(kClassicPass, {}).len, 4);
  EXPECT_EQ(devlink::PasswordValueSpan(kModbusPass, kRegister1792).pos, 11);
  EXPECT_EQ(devlink::PasswordValueSpan(kModbusPass, kRegister1792).len, 4);
  QByteArray other = kClassicPass;
  other[1] = char(100);  // an ordinary parameter
  EXPECT_EQ(devlink::PasswordValueSpan(other, {}).len, 0);
  // The CRC is cut off and made anew, so the frame is sound and the register is the only reason
  // for an empty span.
  const QByteArray otherReg = devlink::AddCrc16(kModbusPass.chopped(2).replace(2, 2, "\x01\x10"));  // register 272
  EXPECT_EQ(devlink::PasswordValueSpan(otherReg, kRegister1792).len, 0);
  QByteArray broken = kModbusPass;
  broken[16] = char(broken[16] ^ 1);  // no sound CRC: no Modbus frame
  EXPECT_EQ(devlink::PasswordValueSpan(broken, kRegister1792).len, 0);
  ctx().Part<devlink::Handlers>().IsPasswordRegister = kRegister1792;

  // The sent side has its own boxes: 3 for the time line and 2 for the characters.
  Set(D::CheckBox3, false);
  Set(D::CheckBox2, true);
  devlink::LogTxRS(ctx(), kClassicPass);
  // Ten bytes take 30 of the 96 columns, which leaves 66 spaces. The value is starred in the
  // characters as well as in the hexadecimal bytes, or it could still be read there.
  EXPECT_EQ(Tx(), QStringList({Q(u"кол.б-т=10 :: "), "82 B0 06 39 30 ** ** ** ** 00 " + QString(66, ' ') + "||" +
                                shell::FromCp1251Char(char(0x82)) + shell::FromCp1251Char(char(0xB0)) + "90****"}));

  log().Clear(D::Memo1);
  Set(D::CheckBox9, false);
  devlink::LogTxRS(ctx(), kModbusPass);
  EXPECT_TRUE(Tx()[0].startsWith(Q(u"кол.б-т=17 :: 01 10 07 00 00 04 08 39 30 00 00 ** ** ** ** "))) << Tx()[0].toStdString();
  EXPECT_FALSE(Tx()[1].contains(QChar(0xD2))) << Tx()[1].toStdString();
  EXPECT_TRUE(Tx()[1].contains("****"));

  // The event block prints the frame by another route, so its masking is checked separately.
  devlink::LogRsEvent(ctx(), "e", kClassicPass, {});
  EXPECT_EQ(Rx()[1], Q(u"\"ЗП\" кол.б-т =10 :: 82 B0 06 39 30 ** ** ** ** 00 "));
}

// An event block's received bytes that begin with those of the last block are formatted
// from where those end: the line must be that of a block made afresh.
TEST_F(DebugFixture, EventBlocksOfAGrowingBufferShowAsFreshOnes) {
  QByteArray buf;
  // 37 is odd, so the first 256 bytes take every value once before the pattern repeats.
  for (int i = 0; i < 300; ++i) buf.append(char(i * 37 % 256));
  QByteArray changed = buf;
  // The change lies inside the part that the longer buffer would otherwise share with the earlier
  // one.
  changed[10] = char(changed[10] ^ 0x01);
  auto received = [&](const QByteArray& b) {
    devlink::LogRsEvent(ctx(), "e", {}, b);
    // The received line is the second from the end, just before the closing line.
    return Rx()[Rx().size() - 2];
  };
  struct Case {
    const char* what;
    QByteArray before, b;
  };
  const Case cases[] = {
      {"grown", buf.left(40), buf.left(41)},
      {"grown past the long-buffer length", buf.left(40), buf},
      {"the same", buf.left(90), buf.left(90)},
      {"shorter", buf, buf.left(20)},
      {"emptied", buf.left(20), {}},
      {"a byte of the last block changed", buf.left(100), changed.left(120)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log().Clear(D::Memo2);
    const QString fresh = received(c.b);
    log().Clear(D::Memo2);
    received(c.before);
    EXPECT_EQ(received(c.b), fresh);
    // The line is also compared with text built straight from the bytes, so an error common to
    // both blocks would show as well.
    EXPECT_EQ(fresh, Q(u"\"ЧТ\" кол.б-т = ") + QString::number(c.b.size()) + " :: " + shell::BinToHexSpaced(c.b));
  }
}

// An event block's frame line for the frame of the last block is that block's line: it must
// be the line of a block made afresh, whatever changed between the two.
// A dump's head line, kept for the next dump of as many bytes in the same language, shows what
// a fresh log shows: the count and the language of the dump itself, on either side.
TEST_F(DebugFixture, HeadLinesOfLaterDumpsShowAsFreshOnes) {
  struct Case {
    const char* what;
    QByteArray before;
    int langBefore;
    QByteArray bytes;
    int lang;
    const char16_t* head;
  };
  const Case cases[] = {
      {"as many bytes", Bytes({1, 2, 3}), 2, Bytes({4, 5, 6}), 2, u"кол.б-т=3 :: "},
      {"one byte more", Bytes({1, 2, 3}), 2, Bytes({1, 2, 3, 4}), 2, u"кол.б-т=4 :: "},
      {"one byte less", Bytes({1, 2, 3}), 2, Bytes({1, 2}), 2, u"кол.б-т=2 :: "},
      {"as many bytes in another language", Bytes({1, 2, 3}), 2, Bytes({1, 2, 3}), 3, u"num.byte=3 :: "},
      {"no bytes after some", Bytes({1}), 1, {}, 1, u"кіл.б-т =0 :: "},
  };
  // Without time lines the head is the first line of a dump on both sides.
  Set(D::CheckBox3, false);
  Set(D::CheckBox6, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto [logRoutine, memo] : {std::pair{&devlink::LogTxRS, D::Memo1}, std::pair{&devlink::LogRxRS, D::Memo2}}) {
      log().Clear(memo);
      ctx().shell.LangUI = c.lang;
      logRoutine(ctx(), c.bytes);
      const QStringList fresh = log().Lines(memo);
      ASSERT_FALSE(fresh.isEmpty());
      EXPECT_EQ(fresh[0], Q(c.head));
      log().Clear(memo);
      ctx().shell.LangUI = c.langBefore;
      logRoutine(ctx(), c.before);
      // The earlier dump stays in the log, since clearing it would make the second one fresh too;
      // only the lines after this mark are compared.
      const qsizetype from = log().Lines(memo).size();
      ctx().shell.LangUI = c.lang;
      logRoutine(ctx(), c.bytes);
      EXPECT_EQ(log().Lines(memo).mid(from), fresh);
    }
  }
}

TEST_F(DebugFixture, EventBlocksOfARepeatedFrameShowAsFreshOnes) {
  auto& handlers = ctx().Part<devlink::Handlers>();
  const QByteArray plain = Bytes({0x02, 0x01, 0x20, 0xDC});
  QByteArray otherSlot = kClassicPass;
  otherSlot[1] = char(100);  // the same write to an ordinary parameter
  auto sent = [&](const QByteArray& frame, int lang) {
    ctx().shell.LangUI = lang;
    devlink::LogRsEvent(ctx(), "e", frame, {});
    // The frame line is the third from the end of the four-line block.
    return Rx()[Rx().size() - 3];
  };
  struct Case {
    const char* what;
    QByteArray before;
    int langBefore;
    QByteArray frame;
    int lang;
    bool passwordRegister;  // the Modbus password register known when the block is logged
    bool masked;
  };
  // The bytes alone do not decide the line. The same frame changes with the language, and the
  // Modbus write changes once its register is known; reusing the earlier line there would show the
  // password.
  const Case cases[] = {
      {"the same frame", plain, 2, plain, 2, false, false},
      {"another frame of the same length", plain, 2, Bytes({0x02, 0x01, 0x21, 0xDC}), 2, false, false},
      {"the same frame in another language", plain, 2, plain, 3, false, false},
      {"a password write after an ordinary one", otherSlot, 2, kClassicPass, 2, false, true},
      {"the same Modbus frame once its register is known", kModbusPass, 2, kModbusPass, 2, true, true},
      {"no frame", plain, 2, {}, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    handlers.IsPasswordRegister = c.passwordRegister ? kRegister1792 : nullptr;
    log().Clear(D::Memo2);
    const QString fresh = sent(c.frame, c.lang);
    log().Clear(D::Memo2);
    // The earlier block is logged with no password register known, so its Modbus line is made
    // without masking.
    handlers.IsPasswordRegister = nullptr;
    sent(c.before, c.langBefore);
    handlers.IsPasswordRegister = c.passwordRegister ? kRegister1792 : nullptr;
    EXPECT_EQ(sent(c.frame, c.lang), fresh);
    EXPECT_EQ(fresh.contains("** ** ** **"), c.masked) << fresh.toStdString();
  }
}

TEST(MaskedHex, TheSpanHidesItsBytesWhereverItLies) {
  struct Case {
    const char* what;
    devlink::SecretSpan span;
    const char* hex;
  };
  // The span is cut to the buffer: {2, 9} hides only bytes 2 and 3, and {-1, 2} covers places -1
  // and 0, so it hides only the first byte.
  const Case cases[] = {
      {"no span", {0, 0}, "0A 1B 2C 3D "},
      {"the first bytes", {0, 2}, "** ** 2C 3D "},
      {"the last byte", {3, 1}, "0A 1B 2C ** "},
      {"past the end", {2, 9}, "0A 1B ** ** "},
      {"from before the start", {-1, 2}, "** 1B 2C 3D "},
      {"wholly past the end", {4, 2}, "0A 1B 2C 3D "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The text already in the string must stay, because the function appends.
    QString out = QStringLiteral("head ");
    devlink::AppendMaskedHex(out, Bytes({0x0A, 0x1B, 0x2C, 0x3D}), c.span);
    EXPECT_EQ(out, QStringLiteral("head ") + QLatin1String(c.hex));
  }
  // Buffers of every length up to some hundred bytes, every byte value among them.
  QByteArray all;
  for (int i = 0; i < 300; ++i) all.append(char(i * 7 + 3));
  for (qsizetype n : {0, 1, 47, 48, 49, 64, 300}) {
    SCOPED_TRACE(n);
    const QByteArray b = all.left(n);
    QString expected;
    for (qsizetype i = 0; i < n; ++i)
      expected += i >= 20 && i < 30 ? QStringLiteral("** ") : QString::asprintf("%02X ", quint8(b[i]));
    QString out;
    devlink::AppendMaskedHex(out, b, {20, 10});
    EXPECT_EQ(out, expected);
  }
}

TEST_F(DebugFixture, FixedLinesMaskAPasswordAcrossALineBreak) {
  Set(D::CheckBox3, false);
  Set(D::CheckBox2, true);
  // The first two bytes of the frame as code page 1251 shows them; both lie above 0x7F.
  const QString high = QString(shell::FromCp1251Char(char(0x82))) + shell::FromCp1251Char(char(0xB0));
  struct Case {
    const char* perLine;
    QStringList lines;
  };
  // The value takes bytes 5 to 8. With seven a line, two of its bytes end the first line and two
  // begin the next, whose three bytes are padded by 21 - 9 = 12. Stars must stand in both columns
  // of both lines.
  const Case cases[] = {
      {"7", {Q(u"кол.б-т=10 :: "), "82 B0 06 39 30 ** ** ||" + high + "90**", "** ** 00 " + QString(12, ' ') + "||**"}},
      {"6", {Q(u"кол.б-т=10 :: "), "82 B0 06 39 30 ** ||" + high + "90*", "** ** ** 00 " + QString(6, ' ') + "||***"}},
      {"1", {Q(u"кол.б-т=10 :: "), "82 ||" + QString(high[0]), "B0 ||" + QString(high[1]), "06 ||", "39 ||9", "30 ||0",
             "** ||*", "** ||*", "** ||*", "** ||*", "00 ||"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perLine);
    log().Clear(D::Memo1);
    log().SetText(D::Edit3, c.perLine);
    devlink::LogTxRS(ctx(), kClassicPass);
    EXPECT_EQ(Tx(), c.lines);
  }
}

// A dump of bytes that a log's last dump began with takes that dump's complete lines: the
// lines must be those of a dump made afresh.
TEST_F(DebugFixture, AGrownBufferDumpsAsAFreshOne) {
  ctx().Part<devlink::Handlers>().IsPasswordRegister = kRegister1792;
  QByteArray buf;
  for (int i = 0; i < 200; ++i) buf.append(char(i * 37 % 256));
  auto fresh = [&](const QByteArray& b) {
    log().Clear(D::Memo2);
    devlink::LogRxRS(ctx(), b);
    return Rx();
  };
  auto after = [&](const QByteArray& before, const QByteArray& b) {
    log().Clear(D::Memo2);
    devlink::LogRxRS(ctx(), before);
    // Counts the earlier dump's lines, so that the result holds those of the second dump alone.
    const qsizetype first = Rx().size();
    devlink::LogRxRS(ctx(), b);
    return Rx().mid(first);
  };
  QByteArray changed = buf;
  // Byte 3 lies in the first line at either line length, so that line must not be taken over from
  // the earlier dump.
  changed[3] = char(changed[3] ^ 0x40);
  struct Case {
    const char* what;
    QByteArray before, b;
  };
  // Without its last three bytes the Modbus write has lost its CRC and shows plainly, so its lines
  // must not be kept once the whole frame is masked. In the last case the extra byte moves the CRC
  // away from the end, and the masked lines must not be kept either.
  const Case cases[] = {
      {"grown within a line", buf.left(5), buf.left(6)},
      {"grown to the end of a line", buf.left(20), buf.left(32)},
      {"the same bytes again", buf.left(45), buf.left(45)},
      {"grown from a full line", buf.left(32), buf.left(40)},
      {"grown over many lines", buf.left(45), buf},
      {"shorter", buf, buf.left(70)},
      {"a byte of a kept line changed", buf.left(100), changed.left(120)},
      {"the password shows once the frame is whole", kModbusPass.chopped(3), kModbusPass},
      {"after a password", kModbusPass, kModbusPass + "\x01"},
  };
  for (const char* perLine : {"32", "7"}) {
    log().SetText(D::Edit3, QString::fromLatin1(perLine));
    for (bool chars : {true, false}) {
      Set(D::CheckBox5, chars);
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " per line " + perLine + (chars ? " with characters" : ""));
        EXPECT_EQ(after(c.before, c.b), fresh(c.b));
      }
    }
  }
  // The last settings are seven bytes a line and no characters. The value at 11 to 14 then runs
  // over the break after byte 13, and joining the lines brings the four stars together.
  EXPECT_TRUE(fresh(kModbusPass).join("").contains("** ** ** **"));
}

// A buffer logged whole at every chunk, as the sensor-bus receive logs it, past the line cap
// again and again: every dump shows as a fresh one, and the lines the log announces are the
// lines it holds.
TEST_F(DebugFixture, ABufferLoggedAtEveryChunkShowsWholeAcrossTheLineCap) {
  testsupport::TempHome fresh;  // each dump made afresh there
  fresh.ctx().SetClock(std::make_unique<shell::FixedClock>(ctx().clock().Now()));
  fresh.ctx().shell.LangUI = ctx().shell.LangUI;
  D& freshLog = fresh.ctx().Part<D>();
  QStringList announced;
  int cleared = 0;
  QObject::connect(&log(), &D::LinesAdded, [&](int memo, int count) {
    // The signal gives only a count, so the new lines must already be readable at the end of the
    // log when it arrives.
    EXPECT_EQ(memo, D::Memo2);
    announced += Rx().mid(Rx().size() - count);
  });
  // A clear throws away what was announced before it, just as the log does.
  QObject::connect(&log(), &D::Cleared, [&](int) {
    ++cleared;
    announced.clear();
  });
  QByteArray buf;
  for (int i = 0; i < 700; ++i) buf.append(char(i * 53 % 256));
  // The 53 dumps have two lines each and one more for every 32 bytes begun, some 700 in all, which
  // passes the line cap twice.
  for (qsizetype n = 13; n <= buf.size(); n += 13) {
    SCOPED_TRACE(n);
    freshLog.Clear(D::Memo2);
    devlink::LogRxRS(fresh.ctx(), buf.left(n));
    const QStringList expected = freshLog.Lines(D::Memo2);
    devlink::LogRxRS(ctx(), buf.left(n));
    // Stops here if the log is too short, since the next line would count back past its start.
    ASSERT_GE(Rx().size(), expected.size());
    EXPECT_EQ(Rx().mid(Rx().size() - expected.size()), expected);
  }
  EXPECT_GE(cleared, 2);
  EXPECT_EQ(announced, Rx());
}

// Dumps of a buffer that grows, shrinks and changes, read only at the end: every entry still
// shows the buffer as it was when it was logged, whatever the later dumps shared with it.
TEST_F(DebugFixture, EarlierDumpsKeepTheirLinesWhileLaterOnesGrow) {
  testsupport::TempHome fresh;
  fresh.ctx().SetClock(std::make_unique<shell::FixedClock>(ctx().clock().Now()));
  fresh.ctx().shell.LangUI = ctx().shell.LangUI;
  D& freshLog = fresh.ctx().Part<D>();
  QByteArray buf;
  for (int i = 0; i < 120; ++i) buf.append(char(i * 29 % 256));
  QByteArray other = buf;
  other[5] = char(other[5] ^ 0x11);
  // The steps grow, shrink, repeat and once differ in byte 5, so a later dump may share all, some
  // or none of the lines before it.
  const QByteArray steps[] = {buf.left(20), buf.left(40), buf.left(64), buf.left(70), buf.left(50),
                              buf.left(90), buf.left(90), other.left(100), buf.left(33), buf};
  for (const char* perLine : {"32", "7"}) {
    SCOPED_TRACE(perLine);
    log().SetText(D::Edit3, QString::fromLatin1(perLine));
    freshLog.SetText(D::Edit3, QString::fromLatin1(perLine));
    log().Clear(D::Memo2);
    QStringList expected;
    // The expected lines come from the second context. The tested log is not read inside the loop,
    // because reading could settle its lines early and hide a fault in shared ones.
    for (const QByteArray& b : steps) {
      freshLog.Clear(D::Memo2);
      devlink::LogRxRS(fresh.ctx(), b);
      expected += freshLog.Lines(D::Memo2);
      devlink::LogRxRS(ctx(), b);
    }
    // A clear at the cap would drop entries that the comparison still expects.
    ASSERT_LE(expected.size(), D::kLineCap);  // no cap in between
    EXPECT_EQ(Rx(), expected);
  }
}

// Lines read only after the boxes, the bytes per line, the language and the logged buffers
// changed: each entry shows what it showed when read at once.
TEST_F(DebugFixture, LinesReadLaterShowTheLogAsItWasWhenLogged) {
  QByteArray buf;
  for (int i = 0; i < 200; ++i) buf.append(char(i * 41 % 256));
  struct Case {
    const char* what;
    std::function<void(DebugFixture&)> change;
  };
  const Case cases[] = {
      {"fixed lines off", [](DebugFixture& f) { f.Set(D::CheckBox9, false); }},
      {"characters off", [](DebugFixture& f) { f.Set(D::CheckBox5, false); }},
      {"hexadecimal off", [](DebugFixture& f) { f.Set(D::CheckBox4, false); }},
      {"bytes per line", [](DebugFixture& f) { f.log().SetText(D::Edit3, QStringLiteral("7")); }},
      {"language", [](DebugFixture& f) { f.ctx().shell.LangUI = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the change of the case before, so each case alters one setting alone.
    for (D::Id box : {D::CheckBox4, D::CheckBox5, D::CheckBox9}) Set(box, true);
    log().SetText(D::Edit3, QStringLiteral("32"));
    ctx().shell.LangUI = 2;
    QStringList expected;
    QByteArray rx = buf.left(70);
    const auto logAll = [&] {
      devlink::LogRxRS(ctx(), rx);
      devlink::LogRsEvent(ctx(), "e", buf.left(5), rx);
      devlink::LogRxSumRS(ctx(), 3, rx);
    };
    log().Clear(D::Memo2);
    logAll();
    // The first round is read at once and gives the expected lines; the second is read only after
    // the changes.
    expected = Rx();
    log().Clear(D::Memo2);
    logAll();
    c.change(*this);
    // The entries must hold their own bytes. One that looked into the caller's buffer would show
    // 200 bytes and another first byte.
    rx.append(buf.mid(70));  // the caller's buffer grows in place
    rx[0] = char(rx[0] ^ 0x5A);
    EXPECT_EQ(Rx(), expected);
  }
}

TEST_F(DebugFixture, TheLinkFeedsTheLogs) {
  // Binding fills the LogTxRS and LogRsEvent handlers called below.
  devlink::BindDebugHooks(ctx());
  auto& h = ctx().Part<devlink::Handlers>();
  auto& L = ctx().Part<devlink::ClassicLink>();
  Set(D::CheckBox3, false);
  Set(D::CheckBox6, false);
  h.LogTxRS(Bytes({0x40, 0, 0, 0xBF}));
  EXPECT_EQ(Tx(), QStringList({Q(u"кол.б-т=4 :: "), "40 00 00 BF "}));
  // The event hook receives only a code, here 4, and takes the frame and the received bytes from
  // the link, so both are set before the call.
  L.LastFrameRS = Bytes({0x40, 0, 0, 0xBF});
  L.RxBufRS = Bytes({0x08});
  h.LogRsEvent(4);
  ASSERT_EQ(Rx().size(), 4);
  EXPECT_EQ(Rx()[0], Q(u"*НАЧАЛО* 13:14:15.016 ответное слово брак"));
  EXPECT_EQ(Rx()[2], Q(u"\"ЧТ\" кол.б-т = 1 :: 08 "));
}

TEST_F(DebugFixture, WindowShowsAndClearsTheLogs) {
  // Logged before the window exists: the window must take over the lines already held, here time,
  // count and bytes.
  devlink::LogTxRS(ctx(), "hello");
  devlink::TDebug_RS w(ctx());
  w.setWindowState(Qt::WindowNoState);
  w.resize(1280, 720);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Memo(D::Memo1)->toPlainText().split('\n').size(), 3);
  // Logged while the window is open: the new lines must reach it without being asked for.
  devlink::LogRxRS(ctx(), "world, a reply of some length to show the layout of the receive log");
  EXPECT_TRUE(w.Memo(D::Memo2)->toPlainText().contains("||world"));
  for (const char* off : {"CheckBox7", "Button1", "Button2"})
    EXPECT_FALSE(w.findChild<QWidget*>(off)->isEnabled()) << off;
  SaveScreenshot(w, "TDebug_RS");
  // The action must empty the log itself as well as the view, or the old lines would still be
  // held.
  w.findChild<QAction*>("N2")->trigger();
  EXPECT_TRUE(w.Memo(D::Memo1)->toPlainText().isEmpty());
  EXPECT_TRUE(Tx().isEmpty());
}

}  // namespace
