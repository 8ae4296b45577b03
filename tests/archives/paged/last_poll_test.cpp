/*
 * Checks the state kept per device about its last archive poll: the file of fourteen 528-byte
 * pages that holds it and the pointers that decide which records are read next. Tests put times
 * and pointers straight into LastPollState, call the functions under test, and look at that shared
 * state or at the file's raw bytes. The file is closed before its bytes are read or rewritten
 * through the temporary home, and loaded again to see what comes back from it.
 */
#include <gtest/gtest.h>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/last_poll_file.h"
#include "archives/common/last_poll_state.h"
#include "archives/paged/page528.h"
#include "archives/paged/page_loaders.h"
#include "archives/paged/paged_state.h"
#include "archives/paged/read_pointers.h"
#include "archives/paged/rs_newc_record.h"
#include "params/correct_record.h"
#include "link/crc16.h"
#include "shell/byte_conv.h"
#include "shell/clock.h"
#include "sim/archive_images.h"
#include "support/temp_home.h"

namespace {

using namespace archives;

class LastPollTest : public ::testing::Test {
 protected:
  // These texts come back as numbers in the page header, the serial read as decimal and the other
  // three as hexadecimal. "zz" is no hexadecimal number and has to be stored as 0. The clock's 30
  // seconds are there to be dropped, since the header keeps the time in whole minutes.
  void SetUp() override {
    PagedState& ps = ctx().Part<PagedState>();
    ps.IdentRecNewC[0] = "4711";
    ps.IdentRecNewC[4] = "00A0";
    ps.IdentRecNewC[5] = "zz";
    ps.IdentRecNewC[6] = "BEEF";
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2000, 1, 2), QTime(0, 1, 30))));
  }
  shell::AppContext& ctx() { return home.ctx(); }
  LastPollState& st() { return ctx().Part<LastPollState>(); }
  QString FileName() const { return "LastQuiz\\lq_004711.prb"; }
  testsupport::TempHome home;
};

TEST_F(LastPollTest, NewFileHoldsFourteenInitialPages) {
  st().ArcPointers[2] = 9;  // hourly: 4 records per page -> page 2, record 1
  st().ArcLastTime[2] = 0x01020304;
  CreateLastQuiz(ctx(), "4711");
  CloseLastQuiz(ctx());
  const QByteArray f = home.Read(FileName());
  ASSERT_EQ(f.size(), 7392);
  for (int k = 0; k < 14; ++k) {
    const QByteArray p = f.mid(k * 528, 528);
    EXPECT_EQ(p.right(2), devlink::Crc16Bytes(p.left(526))) << "plain CRC, page " << k;
    EXPECT_EQ(quint8(p[0]), k);
    EXPECT_EQ(quint8(p[15]), 0) << "fSostQuiz 0";
  }
  const QByteArray hourly = f.mid(2 * 528, 528);
  EXPECT_EQ(shell::Str4ToDWord(hourly, 1), 4711u);
  EXPECT_EQ(shell::Str2ToWord(hourly, 5), 0x00A0);
  EXPECT_EQ(shell::Str2ToWord(hourly, 7), 0) << "not hexadecimal";
  EXPECT_EQ(shell::Str2ToWord(hourly, 9), 0xBEEF);
  EXPECT_EQ(shell::Str4ToDWord(hourly, 11), 86400u + 60u) << "written at 02.01.2000 00:01, whole minutes";
  EXPECT_EQ(shell::Str4ToDWord(hourly, 16), 0x01020304u);
  // Offset 20 holds the pointer as it is, 22 and 24 its page and record: 9 = 2 * 4 + 1.
  EXPECT_EQ(shell::Str2ToWord(hourly, 20), 9);
  EXPECT_EQ(shell::Str2ToWord(hourly, 22), 2);
  EXPECT_EQ(shell::Str2ToWord(hourly, 24), 1);
  EXPECT_EQ(hourly.mid(26, 500), QByteArray(500, '\0'));
  EXPECT_EQ(shell::Str2ToWord(f.mid(7 * 528, 528), 20), 0) << "code 7 has no pointer index";
}

TEST_F(LastPollTest, ReadPointersOnTheRings) {
  // New device: whole ring from the page after the newest one; the hourly alarm from index 0.
  st().device[2] = QuizPtr{500, 17, 25, 3};
  st().device[12] = QuizPtr{500, 40, 0, 0};
  // The values of a QuizPtr are here a record time, a page index within the archive's area, the
  // page number in the device and a slot in the page. The area of code 2 begins at device page 8,
  // so index 18 is page 26.
  PrepReadPointer(ctx(), 2);
  PrepReadPointer(ctx(), 12);
  EXPECT_EQ(st().reading[2], (QuizPtr{0, 18, 8 + 18, 0}));
  EXPECT_EQ(st().stop[2], (QuizPtr{500, 17, 8 + 17, 3}));
  EXPECT_EQ(st().reading[12], (QuizPtr{0, 0, 656, 0}));
  // A device pointer on the last page of the area starts at index 0.
  st().device[3] = QuizPtr{1, 31, 0, 2};
  // The daily area has 32 pages, so index 31 is its last one and the next index wraps to 0, which
  // is device page 392.
  BeginSetRead(ctx(), 0, 3);
  EXPECT_EQ(st().reading[3], (QuizPtr{0, 0, 392, 0}));
  // Resume: the stored reading pointer is kept, stop := device.
  st().QuizState[4] = 2;
  st().reading[4] = QuizPtr{77, 5, 429, 2};
  st().device[4] = QuizPtr{99, 6, 0, 1};
  PrepReadPointer(ctx(), 4);
  EXPECT_EQ(st().reading[4], (QuizPtr{77, 5, 429, 2}));
  // The device page is worked out from the index and not copied: device[4] holds 0 there, while
  // stop gets 424 + 6 = 430.
  EXPECT_EQ(st().stop[4], (QuizPtr{99, 6, 430, 1}));
  // Daily reading pointer page 10, last valid slot 2: the daily-alarm pointer.
  st().reading[3].NumStrZ = 10;
  st().SlotValid = {};
  st().SlotTime = {};
  st().SlotValid[2] = 1;
  st().SlotTime[2] = 1234;
  CarryDailyToAlarm(ctx());
  // The index is the daily record's number, 10 * 4 + 2 = 42, so one daily record answers to one
  // page of this area, which begins at 2234 - 42 = 2192.
  EXPECT_EQ(st().reading[5], (QuizPtr{1234, 42, 2234, 0}));
  EXPECT_EQ(st().reading[3].NumBl, 2);
}

TEST_F(LastPollTest, PageScanAndTakingRecords) {
  const LayoutSel sel{10, 0, 2};
  QByteArray page(12, '\0');
  for (int r = 0; r < 4; ++r) {
    sim::ArcRecordBuilder b(0, sel);
    // Slots 1 and 2 share the time 9000 and slot 3 is older. 0xEF has every bit of the low byte
    // but bit 4, so the alarm mark must depend on that bit alone.
    b.U16(0, quint16(r)).U32(1, r == 3 ? 7000 : 9000).U16(28, r == 1 ? 0x10 : 0xEF);
    QByteArray rec = b.Bytes();
    // The bit is flipped before the page is sealed, so the page's own CRC matches and just the
    // record's fails.
    if (r == 0) rec[5] = char(rec[5] ^ 1);  // spoilt record
    page += rec;
  }
  page = SealDevicePage(page);
  DecodeArcPage(ctx(), 0, page);
  EXPECT_EQ(st().SlotValid[0], 0);
  EXPECT_EQ(st().SlotValid[1], 1);
  EXPECT_EQ(st().SlotAlarm[1], 1) << "bit 4 of field 28";
  EXPECT_EQ(st().SlotAlarm[2], 0);
  EXPECT_EQ(st().SlotTime[3], 7000u);
  // LastValidSlot goes by position, TakeNewestRecord by time: slot 3 is the last one, yet its 7000
  // is older than the 9000 in slots 1 and 2.
  EXPECT_EQ(LastValidSlot(ctx(), 2), 3);
  TakeNewestRecord(ctx(), 2);
  EXPECT_EQ(st().reading[2].time, 9000u);
  EXPECT_EQ(st().reading[2].NumBl, 2) << "a tie goes to the later slot";
  EXPECT_TRUE(StartTimeInPage(ctx(), 2));
  st().reading[2].time = 8000;
  // The time has to equal that of a record: 8000 lies between the page's times and is still
  // refused.
  EXPECT_FALSE(StartTimeInPage(ctx(), 2));
  st().device[2] = QuizPtr{7000, 0, 8, 0};
  st().reading[2].NumStrZ = 0;
  // With the reading on the device's page, the device's time 7000 is looked up among the slots.
  // That moves NumBl from 2 to 3, whatever slot the device pointer itself names, here 0.
  EXPECT_TRUE(ReadReachedDevice(ctx(), 2));
  EXPECT_EQ(st().reading[2].NumBl, 3) << "the slot with the device's time";
  // A page whose records all fail.
  DecodeArcPage(ctx(), 0, QByteArray(528, '\xFF'));
  // The result 0 stands both for a valid slot 0 and for no valid slot at all, so a caller cannot
  // tell the two apart by it.
  EXPECT_EQ(LastValidSlot(ctx(), 2), 0);
  TakeLastRecord(ctx(), 2);
  EXPECT_EQ(st().reading[2].time, 0u);
  EXPECT_EQ(st().reading[2].NumBl, 0);
}

TEST_F(LastPollTest, PointersSurviveTheFileAndShortFilesAreNotDecoded) {
  PrepLastQuizFile(ctx());
  st().reading[9] = QuizPtr{600, 3, 563, 7};
  st().device[9] = QuizPtr{900, 4, 564, 1};
  CommitKindState(ctx(), 9, 2);
  SetStateStartHere(ctx(), 11, 7);
  CloseLastQuiz(ctx());
  // A default state supplies blank pointers for code 9, so what is found there after loading has
  // come from the file.
  const LastPollState saved = {};
  st().reading[9] = saved.reading[9];
  st().stop[9] = saved.stop[9];
  st().QuizState[9] = 0;
  ASSERT_TRUE(LoadLastQuiz(ctx(), "4711"));
  CloseLastQuiz(ctx());
  EXPECT_EQ(st().QuizState[9], 2);
  EXPECT_EQ(st().reading[9], (QuizPtr{600, 3, 563, 7}));
  // The stop pointer comes back equal to the stored reading pointer, not to the device pointer
  // with time 900.
  EXPECT_EQ(st().stop[9], (QuizPtr{600, 3, 563, 7}));
  EXPECT_EQ(st().QuizState[11], 7);
  // Loading also fills this grid. Code 9 stands in row 6, with its state in column 2, the state's
  // text in column 3 and the page index in column 10.
  const shell::GridModel& g = ctx().Part<RsNewCRecord>().Grid("SG_ArcLG");
  EXPECT_EQ(g.Cell(2, 6), "2");
  EXPECT_EQ(g.Cell(3, 6), QString::fromUtf8("опрос RS норма"));
  EXPECT_EQ(g.Cell(10, 6), "3");
  EXPECT_EQ(g.Cell(0, 8), QString::fromUtf8("спец архив"));

  // 13 whole pages: 0..12 decoded, 13 skipped; one byte less: nothing.
  QByteArray f = home.Read(FileName());
  QByteArray p13 = f.mid(13 * 528, 528);
  // Byte 15 is the state. The page is sealed again to match it, so that a state missing after the
  // load can be put down to the file's length.
  p13[15] = 5;
  f.replace(13 * 528, 528, SealPlainPage(p13.left(526)));
  QByteArray p12 = f.mid(12 * 528, 528);
  p12[15] = 6;
  f.replace(12 * 528, 528, SealPlainPage(p12.left(526)));
  home.Write(FileName(), f.left(13 * 528));
  st().QuizState.fill(0);
  LoadLastQuiz(ctx(), "4711");
  CloseLastQuiz(ctx());
  EXPECT_EQ(st().QuizState[12], 6);
  EXPECT_EQ(st().QuizState[13], 0);
  // The twelve pages that are still whole are not decoded either, which the state of code 9 shows.
  home.Write(FileName(), f.left(13 * 528 - 1));
  st().QuizState.fill(0);
  LoadLastQuiz(ctx(), "4711");
  CloseLastQuiz(ctx());
  EXPECT_EQ(st().QuizState[12], 0);
  EXPECT_EQ(st().QuizState[9], 0);
}

TEST_F(LastPollTest, LastPollFileOfAPageFileComesFromItsStem) {
  // EEx_NewC stands twice in this path with another folder between. The result depends on the
  // number in the stem and on the home, not on the folders.
  const QString odd = home.Path("EEx_NewC\\old\\EEx_NewC\\pb_004711.prb");
  EXPECT_EQ(LastQuizPathOfPageFile(ctx(), odd), home.Path(FileName()));
  PrepLastQuizFile(ctx());
  SetStateStartHere(ctx(), 2, 3);
  CloseLastQuiz(ctx());
  st().QuizState[2] = 0;
  EXPECT_FALSE(RdLastQuizByPrb(ctx(), QString()));
  EXPECT_TRUE(RdLastQuizByPrb(ctx(), odd));
  CloseLastQuiz(ctx());
  EXPECT_EQ(st().QuizState[2], 3);
}

TEST_F(LastPollTest, RefreshKeepsStateAndSkipsBadPages) {
  PrepLastQuizFile(ctx());
  SetStateStartHere(ctx(), 3, 5);
  CloseLastQuiz(ctx());
  QByteArray f = home.Read(FileName());
  f[4 * 528 + 300] = 'x';  // page 4 spoilt
  home.Write(FileName(), f);
  // A pointer's index is not the archive code: code 3 takes ArcPointers[5], and 13 = 3 * 4 + 1
  // gives page 3, record 1.
  st().ArcPointers[5] = 13;  // daily: 4 per page
  RefreshQuizHeaders(ctx());
  CloseLastQuiz(ctx());
  const QByteArray after = home.Read(FileName());
  EXPECT_EQ(quint8(after[3 * 528 + 15]), 5);
  EXPECT_EQ(shell::Str2ToWord(after, 3 * 528 + 20), 13);
  EXPECT_EQ(shell::Str2ToWord(after, 3 * 528 + 22), 3);
  EXPECT_EQ(shell::Str2ToWord(after, 3 * 528 + 24), 1);
  EXPECT_EQ(after.mid(4 * 528, 528), f.mid(4 * 528, 528)) << "a bad page is not rewritten";
}

TEST_F(LastPollTest, RowGapFlag) {
  shell::GridModel& g = ctx().Part<params::CorrectRecord>().Grid("StringGrid6");
  g.SetRowCount(6);
  // Six rows are 0 to 5, so row 5 exists, while row 7 would leave row 6 out and raises the flag.
  // Row 6 itself is not tried here.
  CheckArcRowGap(ctx(), 0, 5);
  EXPECT_EQ(st().ArcGapFlag, 0);
  CheckArcRowGap(ctx(), 3, 9);
  EXPECT_EQ(st().ArcGapFlag, 0) << "the operational grid is not checked";
  CheckArcRowGap(ctx(), 0, 7);
  EXPECT_EQ(st().ArcGapFlag, 1);
}

}  // namespace

namespace {

TEST(LastPollSelection, TheSelectedDeviceIsLoadedAndClosed) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  ctx.Part<archives::PagedState>().IdentRecNewC[0] = "815";
  archives::PrepLastQuizFile(ctx);
  archives::SetStateStartHere(ctx, 4, 6);
  archives::CloseLastQuiz(ctx);
  archives::LastPollState& st = ctx.Part<archives::LastPollState>();
  st.QuizState[4] = 0;
  archives::RsNewCRecord& rec = ctx.Part<archives::RsNewCRecord>();
  rec.SetItems(archives::RsNewCRecord::lbFileDRN, {home.Path("EEx_NewC\\pb_000815.prb")});
  rec.SetItems(archives::RsNewCRecord::lbCorrDRN, {"line"});
  rec.SetItemIndex(archives::RsNewCRecord::lbFileDRN, 0);
  rec.SetItemIndex(archives::RsNewCRecord::lbCorrDRN, -1);
  archives::LoadLastQuizSel(ctx);
  EXPECT_EQ(st.QuizState[4], 0) << "no device line selected: nothing loaded";
  rec.SetItemIndex(archives::RsNewCRecord::lbCorrDRN, 0);
  archives::LoadLastQuizSel(ctx);
  EXPECT_EQ(st.QuizState[4], 6);
  // The loader has to close the file itself, as nothing in this test does so after the call.
  EXPECT_EQ(st.LastQuizOpen, 0);
  EXPECT_TRUE(archives::CheckFileSelected(ctx));
  rec.SetItemIndex(archives::RsNewCRecord::lbFileDRN, -1);
  EXPECT_FALSE(archives::CheckFileSelected(ctx));
  // QList::value gives an empty text when there is no message, so a missing one fails the
  // comparison instead of reading past the end.
  EXPECT_EQ(home.ui().messages.value(0), QString::fromUtf8("Не выбран корректор!"));
}

}  // namespace
