/*
 * Covers the way from a raw identification page to text entries, and the log lines written on that
 * way. A simulated page 0 is decoded into PagedState::IdentRecNewC, while a callback or the debug
 * log receives a dump of the fields. The log tests set the gate fields of the record one after
 * another, since those decide whether a line, a time stamp or nothing is written. Decoding itself
 * must give the same result whether or not the log is open.
 */
#include <gtest/gtest.h>

#include "archives/paged/frame_log.h"
#include "archives/paged/ident_decode.h"
#include "archives/paged/ident_target_params.h"
#include "archives/paged/page_file.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/rs_newc_record.h"
#include "shell/state.h"
#include "link/new_link_hooks.h"
#include "params/model_profile.h"
#include "params/modbus_frames.h"
#include "shell/byte_conv.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

namespace {

using namespace archives;

TEST(IdentPage, DecodesTheEntriesOfPageZero) {
  sim::IdentSpec id;
  id.serN = 4711;
  id.serC = 99;
  id.pmx = 2.5f;
  // Seconds counted from 01.01.2000: one day, one hour and 125 seconds. The decoded text stops at
  // the minutes, so the last five seconds do not show.
  id.stampSec = 86400 + 3600 + 125;  // 02.01.2000 01:02:05
  // Sixty bytes, of which 42 are read: the ten of the literal and 32 of the z's. Dropping the
  // three control characters leaves 39 characters, so the cut comes before the filtering.
  id.programName = QByteArray("TAVO\x01-M\r\nX") + QByteArray(50, 'z');
  id.wPgV0 = 0x00A0;
  id.wPgV1 = 0x1234;
  id.wPgV2 = 0xBEEF;
  const QByteArray page = sim::PagedCorrector::BuildIdentPage(id);
  shell::State st;
  PagedState ps;
  int logged = 0;
  DecodeIdentHead(st, ps, page, [&](const QByteArray&) { ++logged; });
  DecodeIdentWords(ps, page, [&](const QByteArray&) { ++logged; });
  EXPECT_EQ(logged, 18 + 10) << "every field is logged";
  EXPECT_EQ(ps.IdentRecNewC[0], QStringLiteral("4711"));
  EXPECT_EQ(ps.IdentRecNewC[1], QStringLiteral("99"));
  EXPECT_EQ(ps.IdentRecNewC[2], QStringLiteral("2.5"));
  EXPECT_EQ(ps.IdentRecNewC[3], QStringLiteral("TAVO-MX") + QString(32, u'z')) << "control characters dropped, 42 bytes read";
  EXPECT_EQ(ps.IdentRecNewC[4], QStringLiteral("00A0"));
  EXPECT_EQ(ps.IdentRecNewC[5], QStringLiteral("1234"));
  EXPECT_EQ(ps.IdentRecNewC[6], QStringLiteral("BEEF"));
  EXPECT_EQ(ps.IdentRecNewC[7], QStringLiteral("02.01.2000 / 01:02"));
  // A second page over the same entries: each follows it, shorter texts too.
  id.serN = 12;
  id.pmx = 16.0f;
  id.programName = "AB";
  id.wPgV1 = 0x0001;
  const QByteArray next = sim::PagedCorrector::BuildIdentPage(id);
  // The same state is decoded into again, so leftovers of the longer first texts would show up
  // here. The empty callback shows that decoding works without a logger.
  DecodeIdentHead(st, ps, next, {});
  DecodeIdentWords(ps, next, {});
  EXPECT_EQ(ps.IdentRecNewC[0], QStringLiteral("12"));
  EXPECT_EQ(ps.IdentRecNewC[1], QStringLiteral("99"));
  EXPECT_EQ(ps.IdentRecNewC[2], QStringLiteral("16"));
  EXPECT_EQ(ps.IdentRecNewC[3], QStringLiteral("AB"));
  EXPECT_EQ(ps.IdentRecNewC[5], QStringLiteral("0001"));
  EXPECT_EQ(ps.IdentRecNewC[6], QStringLiteral("BEEF"));
}

// The logged decode of page 0 writes the keys, the option bits and the field dumps while the
// debug log and frame logging are on, and the same identification without a line otherwise.
TEST(IdentPage, LoggedDecodeWritesOnlyToAnOpenLog) {
  sim::IdentSpec id;
  id.serN = 4711;
  id.wPgV0 = 0x00A0;
  struct Case {
    bool ready, debug, frames;
    int keyLines, dumpStamps;
  };
  // The key line needs the window ready and the debug box checked; the dumps need frame logging as
  // well. The 28 stamps are the 18 + 10 fields counted in the test above.
  const Case cases[] = {
      {true, true, true, 1, 28}, {true, true, false, 1, 0}, {true, false, true, 0, 0}, {false, true, true, 0, 0}};
  for (const Case& c : cases) {
    // A new home for each case, so neither log lines nor model flags carry over from the case
    // before.
    testsupport::TempHome home;
    shell::AppContext& ctx = home.ctx();
    auto& rec = ctx.Part<RsNewCRecord>();
    rec.RS_NewCReady = c.ready ? 1 : 0;
    rec.SetChecked(RsNewCRecord::chDebug, c.debug);
    rec.FrameLogOn = c.frames ? 1 : 0;
    // DecodeIdentPage takes its input from this part and not from an argument, so the page has to
    // be stored first.
    ctx.Part<PageFileState>().RawPageNewC = sim::PagedCorrector::BuildIdentPage(id);
    DecodeIdentPage(ctx, true);
    int keyLines = 0, dumpStamps = 0;
    for (const LogLine& line : rec.Log()) {
      keyLines += line.text == QStringLiteral("dSerN=4711");
      // Picks out the stamps of the field dumps by colour and content: red, with a colon and
      // without a dollar sign.
      dumpStamps += line.colour == LogColour::Red && line.text.contains(u':') && !line.text.contains(u'$');
    }
    const auto& prof = ctx.Part<params::ModelProfile>();
    EXPECT_EQ(keyLines, c.keyLines) << c.ready << c.debug << c.frames;
    EXPECT_EQ(dumpStamps, c.dumpStamps) << c.ready << c.debug << c.frames;
    EXPECT_EQ(rec.Log().isEmpty(), c.keyLines == 0) << c.ready << c.debug << c.frames;
    EXPECT_EQ(prof.ModelFlags[5], 1) << "model code 5 through the profile path";
    EXPECT_EQ(prof.NewCorFlag, 1);
    EXPECT_EQ(ctx.Part<PagedState>().IdentRecNewC[0], QStringLiteral("4711"));
  }
}

TEST(FrameLog, LinesByKindAndTheGates) {
  RsNewCRecord rec;
  // The 45 milliseconds check the zero padding: the stamp must end in .045.
  const QDateTime t(QDate(2026, 12, 21), QTime(1, 2, 3, 45));
  DebugLogLine(rec, 0, QStringLiteral("x"));
  DebugLogFrame(rec, t, 0, "ab");
  EXPECT_TRUE(rec.Log().isEmpty()) << "the window is not ready";
  EXPECT_FALSE(DebugFrameLogOn(rec));
  rec.RS_NewCReady = 1;
  rec.SetChecked(RsNewCRecord::chDebug, true);
  DebugLogFrame(rec, t, 0, "ab");
  EXPECT_TRUE(rec.Log().isEmpty()) << "frame logging is off";
  EXPECT_FALSE(DebugFrameLogOn(rec));
  rec.FrameLogOn = 1;
  EXPECT_TRUE(DebugFrameLogOn(rec));
  for (int kind : {0, 1, 2, 3, 4, 5, 6}) DebugLogLine(rec, kind, QString::number(kind));
  // Seven kinds give five lines. Entry 3 is kind 4, so one kind below 4 and one above it write
  // nothing.
  ASSERT_EQ(rec.Log().size(), 5);
  EXPECT_EQ(rec.Log()[0].colour, LogColour::Maroon);
  EXPECT_EQ(rec.Log()[3].text, QStringLiteral("4"));
  EXPECT_EQ(rec.Log()[3].colour, LogColour::Fuchsia);
  EXPECT_EQ(rec.Log()[4].colour, LogColour::MoneyGreen);
  rec.ClearLog();

  // B is written as \x42 because "\x01B" would be read as one hex escape.
  DebugLogFrame(rec, t, 1, QByteArray("A\x01\x42", 3));
  ASSERT_EQ(rec.Log().size(), 2);
  EXPECT_EQ(rec.Log()[0].text, QStringLiteral("21.12.2026 01:02:03.045"));
  EXPECT_EQ(rec.Log()[0].colour, LogColour::Red);
  EXPECT_EQ(rec.Log()[1].text, QStringLiteral("003:: 41 01 42  $$$ AB"));
  EXPECT_EQ(rec.Log()[1].colour, LogColour::Green);
  rec.ClearLog();

  DebugLogFrame(rec, t, 3, QByteArray(40, '\x11'));
  EXPECT_EQ(rec.Log().size(), 1) << "pages only with DebugNewC";
  rec.ClearLog();
  rec.DebugNewC = 1;
  DebugLogFrame(rec, t, 3, QByteArray(40, '\x11'));
  // One time stamp, one line for the start of the page and two dump lines. The dump counts from
  // 000 again and puts 16 bytes on a line, so its second line starts at 016 and holds the last 12.
  ASSERT_EQ(rec.Log().size(), 1 + 1 + 2);
  EXPECT_TRUE(rec.Log()[1].text.startsWith(QStringLiteral("000 : 11 11")));
  EXPECT_TRUE(rec.Log()[2].text.startsWith(QStringLiteral("000 : ")));
  EXPECT_EQ(rec.Log()[3].text, QStringLiteral("016 : ") + QString("11 ").repeated(12));
  DebugLogFrame(rec, t, 7, "zz");
  EXPECT_EQ(rec.Log().size(), 5) << "other kinds only stamp the time";
}

TEST(FrameLog, SentFramesInPurpleWithPasswordsMasked) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  RegisterFrameLogHooks(ctx);
  auto& rec = ctx.Part<RsNewCRecord>();
  auto& hooks = ctx.Part<devlink::NewLinkHooks>();
  const QByteArray read = params::ModbusReadFrame(1, 1024, 4);
  hooks.LogSentFrame(read);
  // This gate differs from that of DebugLogFrame: DebugNewC alone opens it, and the test sets
  // neither the ready flag nor the debug box.
  EXPECT_TRUE(rec.Log().isEmpty()) << "only while DebugNewC";
  rec.DebugNewC = 1;
  hooks.LogSentFrame(read);
  ASSERT_EQ(rec.Log().size(), 1);
  EXPECT_EQ(rec.Log()[0].colour, LogColour::Purple);
  EXPECT_EQ(rec.Log()[0].text, shell::BinToHexSpaced(read));
  // A password entry (register 1792): the corrector number shows, the password does not.
  const QByteArray pass = params::ModbusWriteFrame(1, 1792, 4711, shell::DWordToStr4(1234));
  // The frame has 17 bytes: 11 shown, four masked, and the two of the checksum shown again.
  EXPECT_EQ(FrameHexMasked(pass), shell::BinToHexSpaced(pass.left(11)) + QStringLiteral("** ** ** ** ") +
                                      shell::BinToHexSpaced(pass.right(2)));
  // Same layout and same value but another register, so nothing is masked: the register decides,
  // not the shape of the frame.
  const QByteArray plain = params::ModbusWriteFrame(1, 1040, 4711, shell::DWordToStr4(1234));
  EXPECT_EQ(FrameHexMasked(plain), shell::BinToHexSpaced(plain));
  hooks.LogReceivedChunk("ab");
  // A received chunk is logged with its length in three digits and then its bytes in hex; the
  // check leaves the start of the line open.
  EXPECT_TRUE(rec.Log().last().text.endsWith(QStringLiteral(":: 002 :: 61 62 ")));
}

}  // namespace
