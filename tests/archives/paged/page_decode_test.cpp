/*
 * Checks how device pages turn into texts, numbers, grid rows and window fields. The fixture
 * builds a simulated device, writes it out as a page file, then opens, loads and closes that file;
 * edition and tmac must be set before Load, as the record layout follows from them. The other
 * tests hand a single page to a decoder or put it into RawPageNewC, and look at the parameter
 * table, the controls or the archive pointers. Several compare two ways to one result, such as a
 * number with its text, or a context used before with a fresh one.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <vector>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/arc_page_decode.h"
#include "archives/paged/arc_texts.h"
#include "archives/paged/cur_par_decode.h"
#include "archives/common/last_poll_state.h"
#include "archives/paged/page528.h"
#include "archives/paged/page_file.h"
#include "archives/paged/page_hooks.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/record_layouts.h"
#include "archives/paged/reply_decode.h"
#include "archives/paged/reply_slots.h"
#include "archives/paged/rs_newc_record.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "params/units.h"
#include "params/reg_map.h"
#include "shell/byte_conv.h"
#include "shell/number_text.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

namespace {

using namespace archives;

// Times count seconds from 01.01.2000, so ten whole days lead to the 11th.
constexpr quint32 kT0 = 86400u * 10 + 3600u * 5 + 60u * 7;  // 11.01.2000 05:07

// A device image with records in every decoded area, loaded through a page file.
class PageDecodeTest : public ::testing::Test {
 protected:
  shell::AppContext& ctx() { return home.ctx(); }
  shell::GridModel& grid(const char* name) { return ctx().Part<params::CorrectRecord>().Grid(name); }
  // The records are built with this layout and decoded by the edition and variant that Load puts
  // into the context, so both have to come from the same two members.
  LayoutSel Sel() const { return {edition, tmac, 2}; }

  void BuildDevice() {
    sim::IdentSpec id;
    id.serN = 4711;
    dev.SetIdent(id);
    // Parameters 3, 4 and 5 are day, month and year of the century, shown together as 05.12.2009.
    sim::PutCurPar(dev, 3, QByteArray(1, 5));
    sim::PutCurPar(dev, 4, QByteArray(1, 12));
    sim::PutCurPar(dev, 5, QByteArray(1, 9));
    sim::PutCurPar(dev, 51, shell::DWordToStr4(1500));
    sim::PutCurPar(dev, 63, shell::DWordToStr4(2500));
    // These are the low and the high half of one 64-bit total: 1 * 2^32 + 16 = 4294967312.
    sim::PutCurPar(dev, 83, shell::DWordToStr4(16));
    sim::PutCurPar(dev, 84, shell::DWordToStr4(1));
    sim::PutCurPar(dev, 91, shell::WordToStr2(6));  // hourly counter -> ArcPointers[2]
    sim::PutCurPar(dev, 102, shell::DWordToStr4(kT0));
    sim::PutEic(dev, "62Z1234567890ABCDEFGHIJKLMNOPQRSTUVW");
    // Six records an hour apart. The 0x0800 above the number shows whether it is masked: 0x0805
    // reads as 5 in editions 10 and 5, but as 2053 in edition 8.
    for (int n = 0; n < 6; ++n) {
      sim::ArcRecordBuilder b(0, Sel());
      b.U16(0, quint16(0x0800 | n)).U32(1, kT0 + 3600u * n).U32(2, 12345).U16(28, 0x0070).U16(29, 0x0070);
      b.U32(30, 255).U32(31, 16);
      sim::PutArcRecord(dev, 0, n, b.Bytes());
    }
    sim::ArcRecordBuilder day(1, Sel());
    day.U16(0, 0).U32(1, kT0).U16(28, 0x0070).U16(29, 0x0070);
    sim::PutArcRecord(dev, 1, 0, day.Bytes());
    sim::ArcRecordBuilder oper(3, Sel());
    oper.U16(0, 0x1003).U32(1, 125);
    sim::PutArcRecord(dev, 3, 0, oper.Bytes());
    sim::ArcRecordBuilder iv(4, Sel());
    const int addr = params::RegMapCell(1, params::kRegAddr);
    // The address of register 1 is split over fields 2 and 3, low byte first. The decoder has to
    // find its way back from it to register row 1 for the caption and the values.
    iv.U16(0, 0).U32(1, kT0).U8(2, quint8(addr & 0xFF)).U8(3, quint8(addr >> 8)).U8(4, 0xAB).U8(5, 1);
    iv.Raw(8, "\x01\x02\x03\x04\x05\x06\x07\x08").Raw(9, "ABCDEFGH");
    sim::PutArcRecord(dev, 4, 0, iv.Bytes());
    sim::ArcRecordBuilder sv(5, Sel());
    sv.U16(0, 0).U32(1, kT0).U16(2, 0x0101).U16(3, 0x0100);
    sim::PutArcRecord(dev, 5, 0, sv.Bytes());
    sim::ArcRecordBuilder al(7, Sel());
    // Just entries 1 and 3 are filled, so this one record gives two grid rows, and column 16 keeps
    // the entry numbers 1 and 3 rather than counting the rows.
    al.U16(0, 0).U32(1, kT0).AlarmEntry(1, 30, 45, 15, 2, 1500, 2500, 0.5f).AlarmEntry(3, 1, 2, 1, 1, 0, 0, 0);
    al.U16(3, 7).U16(4, 8);
    sim::PutArcRecord(dev, 7, 0, al.Bytes());
  }

  // The edition and the variant go into the context first, since the decoders pick their layout by
  // them. A failing ASSERT in here returns from Load but not from the test that called it, so the
  // checks after the call still run.
  void Load() {
    ctx().shell.ProgEdition = edition;
    ctx().Part<PagedState>().TmacVariant = tmac;
    BuildDevice();
    const QString path = home.Path("EEx_NewC\\pb_004711.prb");
    ASSERT_TRUE(sim::WritePageFileImage(dev, path));
    // This hook makes visible what the decoder hands over: the register row, the byte count and
    // the bytes. The count follows the register's type, while the field's eight bytes are passed
    // whole in either case.
    ctx().Part<PageHooks>().DecModbusParValue = [this](int row, int count, const QByteArray& v) {
      return QString("%1/%2/%3").arg(row).arg(count).arg(QString::fromLatin1(v.toHex()));
    };
    ASSERT_TRUE(OpenPageFile(ctx(), path));
    LoadArchivesLoop(ctx());
    ClosePageFile(ctx());
  }

  testsupport::TempHome home;
  sim::PagedCorrector dev;
  quint8 edition = 10;
  quint8 tmac = 0;
};

TEST_F(PageDecodeTest, BaseEditionFillsEveryGrid) {
  Load();
  shell::GridModel& h = grid("StringGrid6");
  EXPECT_EQ(h.ColCount(), 25);
  EXPECT_EQ(h.RowCount(), 3 + 1536) << "one row per record slot of the area";
  // Row 0 holds the captions, so record n stands in row n + 1.
  EXPECT_EQ(h.Cell(0, 6), "5") << "field 0 0x0805 is record 5";
  EXPECT_EQ(h.Cell(1, 1), "11.01.2000");
  EXPECT_EQ(h.Cell(2, 2), "06:07");
  // 12345 thousandths are 12.345, rounded here to two places.
  EXPECT_EQ(h.Cell(3, 1), "12.35") << "thousandths with the volume places";
  EXPECT_EQ(h.Cell(11, 1), QString::fromUtf8("ЗИВxxxxxxxxxxxx/").left(3) + QString(9, 'x') + "xxx/");
  EXPECT_EQ(h.Cell(24, 1).size(), 256) << "the record in hexadecimal";
  // Row 7 belongs to record 6, which BuildDevice never writes. The row is still there because the
  // grid is sized by the area and not by the records found.
  EXPECT_TRUE(h.Cell(0, 7).isEmpty()) << "a record that fails its CRC leaves its row empty";
  EXPECT_EQ(grid("StringGrid1").Cell(12, 1), QString::fromUtf8("ЗИВ"));
  EXPECT_EQ(grid("StringGrid1").RowCount(), 3 + 128);

  shell::GridModel& iv = grid("StringGrid2");
  EXPECT_EQ(iv.Cell(3, 1), QString::fromUtf8("ОПЕР. A"));
  EXPECT_EQ(iv.Cell(4, 1), params::ModbusParCaption(1, 10, QString()));
  // Register types 3, 5 and 15 take eight bytes, the others four.
  const int count = (params::RegMapCell(1, params::kRegType) == 3 || params::RegMapCell(1, params::kRegType) == 5 ||
                     params::RegMapCell(1, params::kRegType) == 15) ? 8 : 4;
  EXPECT_EQ(iv.Cell(5, 1), QString("1/%1/0102030405060708").arg(count));
  EXPECT_EQ(iv.Cell(6, 1), QString("1/%1/4142434445464748").arg(count));
  const int addr = params::RegMapCell(1, params::kRegAddr);
  EXPECT_EQ(iv.Cell(7, 1), QString("%1 %2 AB").arg(addr & 0xFF, 2, 16, QChar('0')).arg(addr >> 8, 2, 16, QChar('0')).toUpper());

  shell::GridModel& sv = grid("StringGrid_Rez");
  EXPECT_EQ(sv.Cell(3, 1), "0101");
  EXPECT_EQ(sv.Cell(4, 1), "0100");
  shell::GridModel unpack(3, 2);
  // UnpackServRow works on the grid's selected row, so the row is chosen first. It gives a row to
  // each set bit: 0x0101 splits into 0001 and 0100, and the second word 0x0100 adds one more,
  // which makes four rows with the captions.
  sv.SetRow(1);
  UnpackServRow(ctx(), unpack);
  EXPECT_EQ(unpack.RowCount(), 4);
  EXPECT_EQ(unpack.Cell(0, 1), "0001");
  EXPECT_EQ(unpack.Cell(1, 1), QString::fromUtf8("Перезапуск по RST"));
  EXPECT_EQ(unpack.Cell(2, 1), "-\"-");
  EXPECT_EQ(unpack.Cell(0, 2), "0100");
  EXPECT_EQ(unpack.Cell(1, 2), unpack.Cell(2, 2));

  shell::GridModel& al = grid("StringGrid4");
  EXPECT_EQ(al.RowCount(), 3 + 2) << "two alarm rows for entries 1 and 3";
  EXPECT_EQ(al.Cell(16, 1), "1");
  EXPECT_EQ(al.Cell(16, 2), "3");
  EXPECT_EQ(al.Cell(3, 1), QString::fromUtf8("Выход из строя преобразователя давления"));
  EXPECT_EQ(al.Cell(5, 1), "11.01.2000 05:08:00");
  EXPECT_EQ(al.Cell(9, 1), "00:00:30");
  // The entry's 1500 and 2500 are thousandths, shown with three places.
  EXPECT_EQ(al.Cell(11, 1), "1.500");
  EXPECT_EQ(al.Cell(12, 1), "2.500");
  EXPECT_EQ(al.Cell(13, 1), "0.5000");
  // The record holds 7 and 8 in fields 3 and 4; both are shown doubled.
  EXPECT_EQ(al.Cell(14, 1), "14");
  EXPECT_EQ(al.Cell(15, 1), "16");
  EXPECT_EQ(grid("strGr_AlHour").RowCount(), 3) << "no hourly alarms";

  params::CorrectRecord& rec = ctx().Part<params::CorrectRecord>();
  EXPECT_EQ(rec.Text(params::MaskEdit1), "05.12.2009");
  EXPECT_EQ(rec.Text(params::LabeledEdit_EsH), "1.5000");
  EXPECT_EQ(rec.Text(params::LabeledEdit_EsD), "4.0000") << "1.5 + 2.5 with the volume places + 2";
  EXPECT_EQ(ctx().Part<params::ParamState>().ParamTable[97], QByteArray("4294967312"));
  EXPECT_EQ(rec.Text(params::leEIC), "62Z1234567890ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(rec.Text(params::leEIC).size(), 36);
  EXPECT_TRUE(rec.Visible(params::leEIC));
  EXPECT_EQ(ctx().Part<LastPollState>().ArcPointers[2], 6);
  EXPECT_EQ(ctx().Part<LastPollState>().ArcLastTime[2], kT0);
  EXPECT_TRUE(rec.GridVisible("StringGrid6"));
}

// The decoders' grid of each archive kind is the record's grid of the kind's name.
TEST_F(PageDecodeTest, KindGridIsTheGridOfItsName) {
  const char* names[8] = {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid5",
                          "StringGrid2", "StringGrid_Rez", "strGr_AlHour", "StringGrid4"};
  for (int kind = 0; kind < 8; ++kind) {
    EXPECT_EQ(ArcGridName(kind), QString::fromLatin1(names[kind]));
    // Addresses are compared, so ArcGrid has to give the record's own grid and not one with equal
    // content.
    EXPECT_EQ(&ArcGrid(ctx(), kind), &grid(names[kind])) << kind;
  }
  EXPECT_TRUE(ArcGridName(8).isEmpty());
}

// Each record decoded writes its fields as one line while the debug log is open, none else.
TEST_F(PageDecodeTest, RecordLinesOnlyInAnOpenLog) {
  auto& log = ctx().Part<RsNewCRecord>();
  // The log is opened by this flag together with chDebug, and that has to happen before Load,
  // because the lines are written while the records are decoded. Unchecking chDebug is enough to
  // stop them later on.
  log.RS_NewCReady = 1;
  log.SetChecked(RsNewCRecord::chDebug, true);
  Load();
  auto recordLines = [&] {
    int n = 0;
    for (const LogLine& line : log.Log()) n += line.text.startsWith(QStringLiteral("/0/11.01.2000 / 05:07/"));
    return n;
  };
  // Kinds 0, 1, 4, 5 and 7 have a record 0 at kT0. The operational record has number 3 and a time
  // of 125 seconds, so its line does not start this way.
  EXPECT_EQ(recordLines(), 5) << "record 0 of the five archives with a record at the first hour";
  log.ClearLog();
  log.SetChecked(RsNewCRecord::chDebug, false);
  // The same file is loaded a second time with the log closed, which has to change the log and
  // nothing in the grids.
  ASSERT_TRUE(OpenPageFile(ctx(), home.Path("EEx_NewC\\pb_004711.prb")));
  LoadArchivesLoop(ctx());
  ClosePageFile(ctx());
  EXPECT_EQ(recordLines(), 0);
  EXPECT_EQ(grid("StringGrid6").Cell(0, 6), "5") << "the records are decoded all the same";
}

TEST_F(PageDecodeTest, EditionFiveShowsHexPairAndAlarmFlags) {
  edition = 5;
  Load();
  shell::GridModel& h = grid("StringGrid6");
  // Fields 30 and 31 hold 255 and 16, written here as eight hexadecimal digits each and joined by
  // S=.
  EXPECT_EQ(h.Cell(14, 1), "000000FFS=00000010");
  // Field 29 is 0x0070 and its bytes are shown as they lie in the record, the low one first.
  EXPECT_EQ(h.Cell(15, 1), "70 00 ") << "field 29 as spaced hexadecimal, no state text";
  EXPECT_EQ(h.Cell(0, 6), "5");
  EXPECT_EQ(h.ColWidth(3), 100);
  EXPECT_EQ(h.Cell(12, 0), QString::fromUtf8("V счётчика"));
  EXPECT_EQ(ctx().Part<LastPollState>().SlotAlarm[1], 1) << "bit 4 of field 28 of the last page's records";
}

TEST_F(PageDecodeTest, EditionEightOperationalRecord) {
  edition = 8;
  Load();
  shell::GridModel& op = grid("StringGrid5");
  EXPECT_EQ(op.ColCount(), 16);
  // The number is 0x1003 & 0xFFF = 3. The time field is a span and not a date: 125 seconds are 2
  // minutes and 5 seconds.
  EXPECT_EQ(op.Cell(0, 1), "3") << "masked with 0xFFF";
  EXPECT_EQ(op.Cell(2, 1), "00:02:05");
  // The operational record is 64 bytes long, and a byte takes two digits and a space.
  EXPECT_EQ(op.Cell(15, 1).size(), 64 * 3) << "the record as spaced hexadecimal";
  EXPECT_EQ(grid("StringGrid6").Cell(14, 1), "000000FF");
  EXPECT_EQ(grid("StringGrid6").Cell(0, 0), QString::fromUtf8("Nзап."));
  EXPECT_EQ(grid("StringGrid6").Cell(0, 6), QString::number(0x0805)) << "no record-number mask in edition 8";
}

TEST(ArcTexts, StateTextAndDurations) {
  EXPECT_EQ(StatusBitsText(0x81, 0x02), "1000000100000010") << "byte 0 then byte 1, high bit first";
  EXPECT_EQ(StateText(StatusBitsText(0x70, 0), StatusBitsText(0x70, 0)), QString::fromUtf8("ЗИВxxxxxxxxxxxx/").left(3) + QString(9, 'x') + "xxx/");
  // The four bits of 0x0F, from the high one down, are clear, set, clear, set in 0x05, which gives
  // the points and capital O in turn. The 0x80 is set in the second text alone and gives the small
  // o.
  EXPECT_EQ(StateText(StatusBitsText(0x0F, 0x00), StatusBitsText(0x05, 0x80)), ".O.Ooxxxxxxxxxx/");
  EXPECT_EQ(DurationText(86400 + 3600 + 61), QString::fromUtf8("01д.01:01:01"));
  // Four spaces stand where a longer span has its days, so both texts have the same width.
  EXPECT_EQ(DurationText(59), "    00:00:59");
  shell::State st;
  // A stamp of zero comes out with the year first, unlike the one after it.
  EXPECT_EQ(SecToDateTimeText(st, 0), "2000.01.01 00:00:00");
  EXPECT_EQ(SecToDateTimeText(st, kT0 + 5), "11.01.2000 05:07:05");
}

TEST(CurParPage, SixtyFourBitTotalGoesToItsSlot) {
  testsupport::TempHome home;
  QByteArray page(528, '\0');
  page.replace(CurParOffsetNewC(83), 4, shell::DWordToStr4(16));
  page.replace(CurParOffsetNewC(84), 4, shell::DWordToStr4(1));
  // The order matters: 83 gives no text of its own and leaves the low half in the context, and 84
  // joins it to the high half. Both calls therefore need the same context.
  EXPECT_EQ(DecodeCurParNewC(home.ctx(), 83, page), QString());
  EXPECT_EQ(DecodeCurParNewC(home.ctx(), 84, page), "4294967312");
  EXPECT_EQ(home.ctx().Part<params::ParamState>().ParamTable[97], QByteArray("4294967312"));
}

// A parameter's count reads as its text does, for every parameter of the page (a text
// with a point or past 64 bits is 0), and the archive pointers take the counters.
TEST(CurParPage, CountsReadAsTheirTexts) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  QByteArray page(528, '\0');
  // 37 is odd, so 256 steps run through every byte value, and the page has more bytes than that.
  for (qsizetype i = 0; i < page.size(); ++i) page[i] = char((i * 37 + 11) & 0xFF);
  // The value is whole, but its text is "3.000", and a text with a point counts as 0.
  page.replace(CurParOffsetNewC(14), 4, shell::SingleToStr4(3.0f));  // a real with places
  page.replace(CurParOffsetNewC(47), 4, shell::DWordToStr4(5000));   // thousandths
  page.replace(CurParOffsetNewC(85), 4, shell::DWordToStr4(0));      // a 64-bit total, high half 0
  // The numbers go upward because 84 needs the low half that 83 has left in the context.
  for (int n = 0; n < kCurParams; ++n)
    EXPECT_EQ(CurParCountNewC(ctx, n, page), shell::TextToInt64Safe(DecodeCurParNewC(ctx, n, page))) << n;
  EXPECT_EQ(CurParCountNewC(ctx, 102, page), qint64(shell::Str4ToDWord(page, CurParOffsetNewC(102))));
  EXPECT_EQ(CurParCountNewC(ctx, 91, page), qint64(shell::Str2ToWord(page, CurParOffsetNewC(91))));
  EXPECT_EQ(CurParCountNewC(ctx, 0, page), qint64(quint8(page[CurParOffsetNewC(0)])));
  EXPECT_EQ(CurParCountNewC(ctx, 14, page), 0) << "3.000";
  // One past the last parameter is accepted and counts as 0.
  EXPECT_EQ(CurParCountNewC(ctx, kCurParams, page), 0);
  // RdArcPointersNewC takes its page from here, so the page has to be set before the call.
  ctx.Part<PageFileState>().RawPageNewC = page;
  RdArcPointersNewC(ctx);
  const LastPollState& st = ctx.Part<LastPollState>();
  // The counters do not land in their own order: 97 goes to pointer 1 and 98 to pointer 8, while
  // 91 goes to pointer 2.
  EXPECT_EQ(st.ArcPointers[1], shell::Str2ToWord(page, CurParOffsetNewC(97)));
  EXPECT_EQ(st.ArcPointers[8], shell::Str2ToWord(page, CurParOffsetNewC(98)));
  const int archiveNo = ArcAreaCell(1, kAreaArchiveNo);
  // A negative number would become a huge index in the size_t conversion below, so the test has to
  // stop here.
  ASSERT_GE(archiveNo, 0);
  EXPECT_EQ(st.ArcLastTime[size_t(archiveNo)], shell::Str4ToDWord(page, CurParOffsetNewC(102)));
}

// A parameter's number and a reply field's number are the ones their texts read as, to the
// last bit, over pages of any bytes and with any volume places; what the decoding leaves (the
// low half of a total, the total's slot) is left the same, and a text field that reads as no
// number says so as its text does.
TEST(CurParPage, ValuesReadAsTheirTexts) {
  quint32 seed = 7;
  // A fixed seed makes the pages the same in each run. The callers use the upper 16 bits, because
  // the low bits of such a generator repeat after short periods.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 40; ++round) {
    // Decoding leaves state behind in its context. With a home for each way, what one leaves
    // cannot stand in for what the other failed to leave.
    testsupport::TempHome byText, byValue;
    QByteArray page(528, '\0');
    for (qsizetype i = 0; i < page.size(); ++i) page[i] = char(next() >> 16);
    // Random bytes seldom read as a number, so a quarter of the rounds gets real ones. They run
    // from 0 - 999 = -999 to 8999 - 999 = 8000, which fits the four bytes of a field with or
    // without a sign.
    if (round % 4 == 1)  // fields that read as numbers
      for (int n = 0; n < kReplyFields; ++n)
        page.replace(ReplyFieldOffset(n), 4, QByteArray::number(int(next() >> 16) % 9000 - 999).rightJustified(4, ' '));
    const int decimals = round % 5;
    for (shell::AppContext* ctx : {&byText.ctx(), &byValue.ctx()}) ctx->shell.VolDecimals = quint8(decimals);
    // The range goes one step past the parameters at both ends, so numbers out of range have to
    // agree as well.
    for (int n = -1; n <= kCurParams; ++n) {
      const double text = TextReal(byText.ctx(), DecodeCurParNewC(byText.ctx(), n, page).toLatin1());
      const double value = CurParValueNewC(byValue.ctx(), n, page);
      // Comparing bit patterns tells -0.0 from 0.0 and accepts two equal NaNs, neither of which a
      // comparison of doubles would do.
      EXPECT_EQ(std::bit_cast<quint64>(value), std::bit_cast<quint64>(text)) << n << " " << value << " " << text;
      EXPECT_EQ(byValue.ctx().Part<CurParState>().CurParLow64, byText.ctx().Part<CurParState>().CurParLow64) << n;
    }
    for (int n = -1; n <= kReplyFields; ++n) {
      QByteArray bytes;
      DecodeFieldIntoNewC(n, page, bytes);
      const double text = TextReal(byText.ctx(), bytes);
      const double value = DecodeFieldValueNewC(byValue.ctx(), n, page);
      EXPECT_EQ(std::bit_cast<quint64>(value), std::bit_cast<quint64>(text)) << n << " " << value << " " << text;
    }
    // The tables and messages are compared after both loops, so a slot written or a message shown
    // by one way alone is found here.
    EXPECT_EQ(byValue.ctx().Part<params::ParamState>().ParamTable, byText.ctx().Part<params::ParamState>().ParamTable);
    EXPECT_EQ(byValue.ui().messages, byText.ui().messages) << round;
  }
}

// The current parameters as the window shows them: date and time from their bytes (two digits
// at least), the reals with three places, day and month energy with the hour's added, the
// captions in the language with the heat unit; a second display puts back what was changed.
TEST(CurParPage, ShownAsTheirTexts) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  QByteArray page(528, '\0');
  // Minute, hour, day, month and year, in the order of their numbers. The month 123 is no real one
  // and is shown unchanged, so the bytes are not checked as a date; the year is 2000 + 24.
  const int bytes[][2] = {{1, 7}, {2, 9}, {3, 5}, {4, 123}, {5, 24}};
  for (const auto& [n, v] : bytes) page[CurParOffsetNewC(n)] = char(v);
  page.replace(CurParOffsetNewC(15), 4, shell::SingleToStr4(2.5f));
  // This fraction is exact in binary, so its third place is a true half, which goes away from zero
  // to -0.063.
  page.replace(CurParOffsetNewC(16), 4, shell::SingleToStr4(-0.0625f));
  page.replace(CurParOffsetNewC(51), 4, shell::DWordToStr4(1500));
  page.replace(CurParOffsetNewC(63), 4, shell::DWordToStr4(22250));
  page.replace(CurParOffsetNewC(47), 4, shell::DWordToStr4(5120));
  // Parameter 47 is added to this one for StaticText18, 1.0 + 5.12. StaticText21 shows the 5.12
  // alone.
  page.replace(CurParOffsetNewC(59), 4, shell::DWordToStr4(1000));
  page.replace(CurParOffsetNewC(43), 4, shell::DWordToStr4(0xABCDE));
  ctx.Part<PageFileState>().RawPageNewC = page;
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  const QString ds(ctx.shell.DateSep), ts(ctx.shell.TimeSep);
  const QString unit = params::EsUnitCaption(ctx);
  for (int round = 0; round < 3; ++round) {
    // Round 1 shows the same page with nothing changed, round 2 after these controls were
    // overwritten. A display that skipped a control because the page is the same would leave the
    // "x" standing.
    if (round == 2)
      for (params::Ctl c : {params::MaskEdit1, params::StaticText12, params::LabeledEdit_EsD, params::StaticText5,
                            params::LabeledEdit_EsH})
        rec.SetText(c, "x");
    ShowCurParPage(ctx);
    EXPECT_EQ(rec.Text(params::MaskEdit1), "05" + ds + "123" + ds + "2024") << round;
    EXPECT_EQ(rec.Text(params::MaskEdit2), "09" + ts + "07") << round;
    EXPECT_EQ(rec.Text(params::StaticText12), "2.500") << round;
    EXPECT_EQ(rec.Text(params::s_dP), "-0.063") << round;
    EXPECT_EQ(rec.Text(params::StaticText14), "0ABCDE") << round;
    EXPECT_EQ(rec.Text(params::LabeledEdit_EsH), "1.5000") << round;
    EXPECT_EQ(rec.Text(params::LabeledEdit_EsD),
              shell::FloatToTextTrim(9, quint8(ctx.shell.VolDecimals + 2), 22.25 + 1.5)) << round;
    EXPECT_EQ(rec.Text(params::StaticText5), shell::MilliToText(ctx, 5120)) << round;
    EXPECT_EQ(rec.Text(params::StaticText18), shell::FloatToTextTrim(9, quint8(ctx.shell.VolDecimals), 1.0 + 5.12))
        << round;
    EXPECT_EQ(rec.Text(params::StaticText21), shell::FloatToTextTrim(9, quint8(ctx.shell.VolDecimals), 5.12))
        << round;
    EXPECT_EQ(rec.Caption(params::LabeledEdit_EsH), QString::fromUtf8("E за час ") + unit) << round;
    EXPECT_EQ(rec.Caption(params::LabeledEdit_EsM), QString::fromUtf8("E за месяц ") + unit) << round;
  }
  ctx.shell.LangUI = 3;
  ShowCurParPage(ctx);
  // The unit is asked for again, because the one kept above was taken before the language changed.
  EXPECT_EQ(rec.Caption(params::LabeledEdit_EsD), "E per day" + params::EsUnitCaption(ctx));
}

// Reading the archive pointers leaves the shell's date state as converting every stamp in
// turn does, whether the log is open or closed.
TEST(CurParPage, DateStateAsEveryStampLeavesIt) {
  // Stamps are turned into minutes before a date is made of them. 0x1000000 minutes is one more
  // than 24 bits hold, and its 1006632960 seconds still fit into 32 bits.
  constexpr quint32 kPast = (0xFFFFFFu + 1) * 60;  // past the last date a stamp can name
  struct Case {
    const char* what;
    std::array<quint32, 10> seconds;
    bool logOpen;
  };
  // The place of a stamp in its row matters, because a conversion may overwrite the date state the
  // one before it left. Zeros and stamps past the dates therefore also stand at the end, where
  // they have the last word.
  const Case cases[] = {
      {"every stamp a date", {kT0, kT0 + 60, kT0 + 120, kT0 + 180, kT0 + 240, kT0 + 300, kT0 + 360, kT0 + 420,
                              kT0 + 480, kT0 + 86400 * 40}, false},
      {"zero stamps after the last date", {kT0, kT0 + 86400, kT0 + 2 * 86400, 0, 0, 0, 0, 0, 0, 0}, false},
      {"stamps past the dates at the end", {kT0, 0, kT0 + 86400 * 7, kPast, kPast, kPast, kPast, kPast, kPast, kPast},
       false},
      {"no stamp a date", {0, kPast, 0, kPast, 0, 0, 0, 0, 0, kPast}, false},
      {"a stamp of an invalid date", {kT0, 59 * 60 * 24 * 365, 0xFFFFFFu * 60, 0, 0, 0, 0, 0, 0, 0}, false},
      {"the log open", {kT0, kT0 + 86400, 0, 0, 0, 0, 0, 0, 0, kPast}, true},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    shell::AppContext& ctx = home.ctx();
    RsNewCRecord& log = ctx.Part<RsNewCRecord>();
    log.RS_NewCReady = c.logOpen ? 1 : 0;
    log.SetChecked(RsNewCRecord::chDebug, c.logOpen);
    QByteArray page(528, '\0');
    // Parameters 102 to 111 are the ten stamps, in the order in which they are converted below.
    for (int i = 0; i < 10; ++i) page.replace(CurParOffsetNewC(102 + i), 4, shell::DWordToStr4(c.seconds[size_t(i)]));
    ctx.Part<PageFileState>().RawPageNewC = page;
    shell::State expected;  // what the conversions read, and the date state before
    expected.EpochDate = ctx.shell.EpochDate;
    expected.DateSep = ctx.shell.DateSep;
    expected.TimeSep = ctx.shell.TimeSep;
    // Both states start from texts that no conversion gives, so a part that was left alone can be
    // told from one that was written or cleared.
    for (shell::State* st : {&ctx.shell, &expected}) {
      st->DateDay = st->DateMonth = st->DateYear = "zz";
      st->DateValid = 1;
    }
    for (quint32 t : c.seconds) {
      QString date, time;
      // MinuteDateTime takes minutes, hence the division. The texts it returns are not used; what
      // counts is the date state it leaves in expected.
      MinuteDateTime(expected, t / 60, date, time);
    }
    RdArcPointersNewC(ctx);
    EXPECT_EQ(ctx.shell.DateDay, expected.DateDay) << c.what;
    EXPECT_EQ(ctx.shell.DateMonth, expected.DateMonth) << c.what;
    EXPECT_EQ(ctx.shell.DateYear, expected.DateYear) << c.what;
    EXPECT_EQ(ctx.shell.DateValid, expected.DateValid) << c.what;
  }
}

// The EIC line is the status fields' bytes in code page 1251, as far as the page holds them.
TEST(ReplyPage, EicLineFromTheStatusFields) {
  struct Case {
    const char* what;
    QByteArray fields;
    qsizetype pageSize;
    QString line;
  };
  const QByteArray cyrillic("\xC5\xB2\xD1 ", 4);
  // Bytes that were not set stay in the line as NUL characters, so the first line is 4 *
  // kStatusFields long. A cut page gives what it still has: four bytes of the first field and two
  // of the second make "ABCDEF". With no field left the line is empty, but the control is shown
  // all the same.
  const Case cases[] = {
      {"code page 1251", cyrillic, 528, QString::fromUtf8("ЕІС ") + QString(4 * kStatusFields - 4, QChar(0))},
      {"a page cut in the second field", "ABCDEF", StatusFieldOffset(1) + 2, "ABCDEF"},
      {"a page cut before the fields", "ABCD", StatusFieldOffset(0), ""},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    shell::AppContext& ctx = home.ctx();
    QByteArray page(528, '\0');
    page.replace(StatusFieldOffset(0), c.fields.size(), c.fields);
    ctx.Part<PageFileState>().RawPageNewC = page.left(c.pageSize);
    ShowEicLine(ctx);
    params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
    EXPECT_EQ(rec.Text(params::leEIC), c.line) << c.what;
    EXPECT_TRUE(rec.Visible(params::leEIC)) << c.what;
  }
}

TEST(ReplyPage, ConstFlagsAndMpaPressure) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  QByteArray page(526, '\0');
  // 5 is binary 101, so two flags are set and the others clear. The four flag texts have to fall
  // into two pairs, P with T and Q with dP.
  page[15 + 10] = 5;
  page[15 + 11] = 0x02;  // pressure unit switch of the configuration: MPa
  page.replace(ReplyFieldOffset(23), 4, shell::SingleToStr4(10.19716f));  // id 45
  page.replace(ReplyFieldOffset(30), 4, shell::SingleToStr4(0.01019716f));  // e_dP
  ctx.Part<PageFileState>().RawPageNewC = SealDevicePage(page);
  ShowParReplyNewC(ctx, 0);
  ASSERT_EQ(ctx.Part<params::ParamState>().PressUnitText, QString::fromUtf8("МПа"));
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  EXPECT_EQ(ctx.Part<params::ParamState>().ParamTable[45], QByteArray("1.0000")) << "10.197 / 10.19716";
  EXPECT_EQ(ctx.Part<params::ParamState>().ParamTable[40], QByteArray()) << "an id without a field";
  EXPECT_EQ(rec.Text(params::e_dP), "1.00") << "0.01020 / 0.01019716";
  EXPECT_EQ(rec.Text(params::Fl_Pconst), rec.Text(params::Fl_Tconst));
  EXPECT_NE(rec.Text(params::Fl_Pconst), rec.Text(params::Fl_Qconst));
  EXPECT_EQ(rec.Text(params::Fl_Qconst), rec.Text(params::Fl_dPconst));
}

// The number fields of the reply as the window shows them (the differential pressures in
// kPa from kgf/m2), put back by a second display after a change; the identification slots
// in code page 1251, cut to 64 bytes, written again shorter.
TEST(ReplyPage, NumberFieldsAndIdentificationSlots) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  QByteArray page(526, '\0');
  page.replace(ReplyFieldOffset(49), 4, shell::SingleToStr4(12.5f));
  // Differential pressures are divided by 0.01019716 for the window: 0.1019716 gives 10.00,
  // 1.019716 gives 100.00 and the 0.5 of field 35 gives 49.03.
  page.replace(ReplyFieldOffset(28), 4, shell::SingleToStr4(0.1019716f));
  page.replace(ReplyFieldOffset(29), 4, shell::SingleToStr4(1.019716f));
  page.replace(ReplyFieldOffset(35), 4, shell::SingleToStr4(0.5f));
  ctx.Part<PageFileState>().RawPageNewC = SealDevicePage(page);
  PagedState& ps = ctx.Part<PagedState>();
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  const auto& table = ctx.Part<params::ParamState>().ParamTable;
  struct Case {
    const char* what;
    QString pmx, serial;
    QByteArray slot63, slot99;
  };
  // The cases run one after the other in the same context. The short serial comes after the long
  // one to show that nothing of the 64 bytes is left behind it.
  const Case cases[] = {
      {"first display", "6.3", QString::fromUtf8("Ж4711"), "6.3", QByteArray("\xC6" "4711")},
      {"a long serial cut", "16", QString(70, u'7'), "16", QByteArray(64, '7')},
      {"shorter again", "", "12", "", "12"},
  };
  for (const Case& c : cases) {
    ps.IdentRecNewC[2] = c.pmx;
    ps.IdentRecNewC[0] = c.serial;
    // Overwriting the controls before each display makes sure that the texts checked below were
    // written by this round.
    for (params::Ctl ctl : {params::eQconst, params::e_dPmin, params::leDlt_dP}) rec.SetText(ctl, "x");
    ShowParReplyNewC(ctx, 0);
    EXPECT_EQ(table[63], c.slot63) << c.what;
    EXPECT_EQ(table[99], c.slot99) << c.what;
    EXPECT_EQ(rec.Text(params::eQconst), DecodeFieldNewC(ctx, 49, ctx.Part<PageFileState>().RawPageNewC)) << c.what;
    EXPECT_EQ(rec.Text(params::eQconst), "12.500") << c.what;
    EXPECT_EQ(rec.Text(params::e_dPmin), "10.00") << c.what;
    EXPECT_EQ(rec.Text(params::e_dPmax), "100.00") << c.what;
    EXPECT_EQ(rec.Text(params::leDlt_dP), "49.03") << c.what;
  }
}

// The slots keep the field texts as code-page bytes: a text field byte for byte (0x98 and
// control bytes included), a number field as its text; JoinedSlots reads them back as text.
TEST(ReplyPage, SlotsKeepTheFieldsAsCodePageBytes) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  QByteArray page(528, '\0');
  page.replace(ReplyFieldOffset(88), 4, QByteArray("\xC3\xE0\xE7\x98", 4));  // slot 105: "Газ", 0x98
  page.replace(ReplyFieldOffset(89), 4, QByteArray("\x01" "ab ", 4));       // slot 106: a control byte
  page.replace(ReplyFieldOffset(81), 4, QByteArray(4, '\xFF'));              // slot 81
  page.replace(ReplyFieldOffset(87), 4, shell::DWordToStr4(4711));            // slot 100
  page.replace(ReplyFieldOffset(23), 4, shell::SingleToStr4(2.5f));           // id 45, three places
  page.replace(ReplyFieldOffset(41), 4, shell::SingleToStr4(1.25f));          // id 42, six places cut
  // Both calls fill the same table from the page: the first is needed for the text slots such as
  // 105, the second for the number slots such as 45.
  FillTextSlots(ctx, page);
  FillFieldSlots(ctx, page);
  const auto& table = ctx.Part<params::ParamState>().ParamTable;
  // 0x98 has no character of its own in code page 1251, so the slot is compared as bytes. Read
  // back as text it becomes the character U+0098.
  EXPECT_EQ(table[105], QByteArray("\xC3\xE0\xE7\x98", 4));
  EXPECT_EQ(table[106], QByteArray("\x01" "ab ", 4));
  EXPECT_EQ(table[81], QByteArray(4, '\xFF'));
  // Four NULs mean a field that is there but blank, while an empty slot, as 41 below, means that
  // no field belongs to the id.
  EXPECT_EQ(table[107], QByteArray(4, '\0')) << "an empty text field stays four NULs";
  EXPECT_EQ(table[100], QByteArray("4711"));
  EXPECT_EQ(table[45], QByteArray("2.500"));
  EXPECT_EQ(table[42], QByteArray("1.25"));
  EXPECT_EQ(table[41], QByteArray()) << "an id without a field";
  // Joining drops the control byte 1, the NULs of slot 107 and the space at the end, but keeps
  // 0x98. DecodeFieldNewC on the next line leaves its field as it is.
  EXPECT_EQ(JoinedSlots(ctx, 105, 107), QString::fromUtf8("Газ") + QChar(0x98) + "ab");
  EXPECT_EQ(DecodeFieldNewC(ctx, 89, page), QChar(1) + QStringLiteral("ab "));
}

// Field slots filled again in a context that filled them before are as a fresh context fills
// them: from the same page after slots were changed, from a page with changed fields, in the
// other pressure unit, and from a page cut short.
TEST(ReplyPage, FieldSlotsFilledAgainAsAfresh) {
  testsupport::TempHome kept;
  shell::AppContext& ctx = kept.ctx();
  QByteArray page(528, '\0');
  // The values run from -20 at field 16 through 0 at field 32 to 58.75 at field 79, so both signs
  // and zero occur.
  for (int n = 16; n < 80; ++n) page.replace(ReplyFieldOffset(n), 4, shell::SingleToStr4(float(n) * 1.25f - 40));
  page.replace(ReplyFieldOffset(41), 4, QByteArray("\xC0" "1 2", 4));
  const QString mpa = QString::fromUtf8("МПа");
  struct Step {
    const char* what;
    int field;  // a field whose first byte changes, -1 none
    QString unit;
    int size;
    std::vector<int> changedSlots;
  };
  // The steps build on each other and cannot be reordered freely: a byte changed in one step stays
  // changed in the later ones, and each fill starts from what the fill before it left in the
  // context.
  const Step steps[] = {
      {"first", -1, "", 528, {}},
      {"same page, slots changed since", -1, "", 528, {32, 45, 63, 70}},
      {"a pressure and a plain field changed", 23, "", 528, {}},
      {"", 51 - 32, "", 528, {}},
      {"in MPa", -1, mpa, 528, {45}},
      {"in MPa again", -1, mpa, 528, {}},
      {"cut in a field", -1, "", ReplyFieldOffset(40) + 2, {}},
      {"whole again", -1, "", 528, {}},
  };
  for (const Step& step : steps) {
    if (step.field >= 0) page[ReplyFieldOffset(step.field)] = char(page[ReplyFieldOffset(step.field)] + 1);
    // Just this copy is cut. The page keeps its full length, which lets the last step show it
    // whole again.
    const QByteArray shown = page.left(step.size);
    auto& table = ctx.Part<params::ParamState>().ParamTable;
    // The slots are spoilt behind the filler's back, so it may not leave a slot alone merely
    // because the page's field is the same as last time.
    for (const int n : step.changedSlots) table[size_t(n)] = "x";
    ctx.Part<params::ParamState>().PressUnitText = step.unit;
    FillFieldSlots(ctx, shown);
    // A new context in each step is the measure: it has no earlier fill to lean on, but gets the
    // same page and pressure unit.
    testsupport::TempHome fresh;
    fresh.ctx().Part<params::ParamState>().PressUnitText = step.unit;
    FillFieldSlots(fresh.ctx(), shown);
    const auto& expected = fresh.ctx().Part<params::ParamState>().ParamTable;
    for (int n = 32; n <= 70; ++n) EXPECT_EQ(table[size_t(n)], expected[size_t(n)]) << step.what << " slot " << n;
  }
  // Slot 45 was spoilt twice on the way, so this makes sure that it ends with a value of its own.
  EXPECT_NE(ctx.Part<params::ParamState>().ParamTable[45], QByteArray("x"));
}

// The meter and branch texts of the reply run together from their slots, control bytes left
// out and white space (a no-break space too) cut at both ends; a second display puts back
// a text changed since.
TEST(ReplyPage, JoinedTextsShownTrimmed) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  QByteArray page(526, '\0');
  // Joined, the two slots read: no-break space, A, byte 1, space, B, two spaces, no-break space.
  // Without the control byte and the white space at both ends that leaves "A B", with the inner
  // space kept.
  page.replace(ReplyFieldOffset(88), 4, QByteArray("\xA0" "A\x01 ", 4));  // slot 105
  page.replace(ReplyFieldOffset(89), 4, QByteArray("B  \xA0", 4));        // slot 106
  page.replace(ReplyFieldOffset(96), 4, QByteArray(" \xC3\xE0\xE7", 4));  // slot 113: " Газ"
  ctx.Part<PageFileState>().RawPageNewC = SealDevicePage(page);
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  for (int round = 0; round < 2; ++round) {
    ShowParReplyNewC(ctx, 0);
    EXPECT_EQ(rec.Text(params::ComboBox2), "A B") << round;
    EXPECT_EQ(rec.Text(params::LabeledEdit29), QString::fromUtf8("Газ")) << round;
    // JoinedSlots trims by itself, so the control has to show exactly what it returns.
    EXPECT_EQ(rec.Text(params::ComboBox2), JoinedSlots(ctx, 105, 112)) << round;
    rec.SetText(params::ComboBox2, "x");
    rec.SetText(params::LabeledEdit29, "x");
  }
}

}  // namespace
