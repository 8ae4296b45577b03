/*
 * Exercises storage in 528-byte pages: how a page is sealed and checked, how page files are
 * opened, read and written, how their names are normalised, and how the direct-access flag is
 * loaded and saved. The page file tests share one path: an open call makes a file current in
 * PageFileState, a seek picks the page, and a read leaves the bytes in RawPageNewC and returns the
 * verdict on them. Expected bytes are read back through TempHome, apart from the open file, so a
 * write has to have reached the disk to pass. Each test builds its own home folder and context.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QSaveFile>

#include "archives/paged/direct_access_flag.h"
#include "archives/paged/page528.h"
#include "archives/paged/page_file.h"
#include "archives/paged/paged_state.h"
#include "archives/common/prb_names.h"
#include "archives/paged/rs_newc_record.h"
#include "link/crc16.h"
#include "link/new_link.h"
#include "support/temp_home.h"

namespace {

using namespace archives;

// Gives each test a fresh home folder whose current device is 4711. The context belongs to home,
// so references taken from ctx() or st() last only as long as the test object.
class PageFileTest : public ::testing::Test {
 protected:
  // The ident is stored without padding while the file name pads it to six digits, so
  // OpenDevPageFile has to turn 4711 into pb_004711.prb to reach FileName().
  void SetUp() override { ctx().Part<PagedState>().IdentRecNewC[0] = "4711"; }
  shell::AppContext& ctx() { return home.ctx(); }
  PageFileState& st() { return ctx().Part<PageFileState>(); }
  QString FileName() const { return "EEx_NewC\\pb_004711.prb"; }
  testsupport::TempHome home;
};

TEST(Page528, NoInfoPageLayout) {
  const QByteArray p = MakeNoInfoPage(1234);
  ASSERT_EQ(p.size(), 528);
  EXPECT_EQ(p.left(8), QByteArray("NotInf  "));
  // The page number is also written as text, filled with zero bytes to eight: 1234 gives four
  // digits and four zeros, page 0 gives one digit and seven zeros.
  EXPECT_EQ(p.mid(8, 8), QByteArray("1234\0\0\0\0", 8));
  // 1234 is 0x04D2 and its complement is 0xFB2D, so the low byte first order gives D2 04 2D FB.
  EXPECT_EQ(p.mid(16, 4), QByteArray("\xD2\x04\x2D\xFB", 4)) << "1234 and its complement, low byte first";
  // Zeros fill bytes 20 to 525. Together with the 20 bytes of head and number that makes the 526
  // bytes the CRC covers, and the CRC takes the last two.
  EXPECT_EQ(p.mid(20, 506), QByteArray(506, '\0'));
  EXPECT_EQ(p.right(2), devlink::Crc16Bytes(p.left(526))) << "plain CRC";
  EXPECT_FALSE(IsValidDevicePage(p));
  EXPECT_TRUE(IsValidPlainPage(p));
  EXPECT_EQ(MakeNoInfoPage(0).mid(8, 8), QByteArray("0\0\0\0\0\0\0\0", 8));
}

TEST(Page528, DevicePageCheck) {
  // 8 + 518 = 526 bytes, a full payload, so sealing adds only the two CRC bytes and byte 100 is
  // known to be an 'x'.
  const QByteArray data = QByteArray("ABCDEFGH") + QByteArray(518, 'x');
  EXPECT_TRUE(IsValidDevicePage(SealDevicePage(data)));
  EXPECT_FALSE(IsValidDevicePage(SealPlainPage(data))) << "the device seals with the complemented CRC";
  // The seal is right here, so the refusal can come only from the head: a device page has to pass
  // both tests.
  EXPECT_FALSE(IsValidDevicePage(SealDevicePage(QByteArray("NotAlarm") + data.mid(8)))) << "NotAlarm with a good CRC";
  EXPECT_FALSE(IsValidDevicePage(SealDevicePage(QByteArray("NotInf  ") + data.mid(8))));
  EXPECT_FALSE(IsValidDevicePage(SealDevicePage(data).left(527)));
  QByteArray bad = SealDevicePage(data);
  bad[100] = 'y';
  EXPECT_FALSE(IsValidDevicePage(bad));
  EXPECT_FALSE(IsValidDevicePage(QByteArray(528, '\xFF'))) << "an erased page";
  QByteArray swapped = SealDevicePage(data);
  std::swap(swapped[526], swapped[527]);
  // Two equal CRC bytes would make the swap change nothing, and the check below would then fail
  // for the wrong reason.
  ASSERT_NE(swapped[526], swapped[527]);
  EXPECT_FALSE(IsValidDevicePage(swapped)) << "the CRC is stored low byte first";
  QByteArray plainSwapped = SealPlainPage(data);
  std::swap(plainSwapped[526], plainSwapped[527]);
  EXPECT_FALSE(IsValidPlainPage(plainSwapped));
  struct Head {
    QByteArray bytes;
    bool noData;
  };
  // The head has to match in all eight bytes, with case and the two trailing spaces of "NotInf  "
  // counted. Bytes after the eighth are ignored, and a shorter text such as "NotAlar" does not
  // match.
  for (const Head& h : {Head{"NotInf  ", true}, Head{"NotAlarm", true}, Head{"NotInf  xyz", true},
                        Head{"NotInf x", false}, Head{"notAlarm", false}, Head{"NotAlar", false}, Head{"", false}})
    EXPECT_EQ(HasNoDataHead(h.bytes), h.noData) << h.bytes.constData();
}

// The check keeps its verdicts on the pages it saw last: a page checked again, alone or among
// many others, and one that differs from a page seen in a single byte, each get the verdict of
// their own bytes.
TEST(Page528, DevicePageCheckedAgainKeepsItsOwnVerdict) {
  QList<QByteArray> sealed;
  for (int n = 0; n < 12; ++n) sealed << SealDevicePage(QByteArray("page") + QByteArray::number(n));
  // Takes the page by value, so the sealed original stays as it was. XOR with 1 changes the byte
  // whatever its value, which makes the copy differ in exactly one bit.
  auto flipped = [](QByteArray page, int at) {
    page[at] = char(page[at] ^ 0x01);
    return page;
  };
  struct Case {
    const char* what;
    QByteArray page;
    bool valid;
  };
  // The order matters: a changed copy comes straight after the valid page it was made from, and
  // the valid page straight after a changed copy, so a verdict remembered for nearly equal bytes
  // would show up as a wrong answer.
  const Case cases[] = {
      {"a sealed page", sealed[0], true},
      {"the same page again", sealed[0], true},
      {"a data byte changed", flipped(sealed[0], 3), false},
      {"the sealed page after its changed copy", sealed[0], true},
      {"a CRC byte changed", flipped(sealed[1], 527), false},
      {"the page of that CRC sealed", sealed[1], true},
      {"a no-information page", MakeNoInfoPage(7), false},
      {"a plain-sealed page", SealPlainPage("page0"), false},
  };
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) EXPECT_EQ(IsValidDevicePage(c.page), c.valid) << c.what << ", round " << round;
    // More pages than the check keeps, valid and spoilt in turn, between the rounds.
    for (int n = 0; n < sealed.size(); ++n) {
      EXPECT_TRUE(IsValidDevicePage(sealed[n])) << n;
      // The changed byte moves with the page, from offset 100 for page 0 to 111 for page 11, so
      // the difference is not at one fixed place.
      EXPECT_FALSE(IsValidDevicePage(flipped(sealed[n], 100 + n))) << n;
    }
  }
}

// No file is written beforehand: OpenDevPageFile has to create it, with a no-information page in
// every place looked at.
TEST_F(PageFileTest, NewDeviceFileIsWholeAndEveryPageAbsent) {
  ASSERT_TRUE(OpenDevPageFile(ctx()));
  ASSERT_TRUE(home.Exists(FileName()));
  const QByteArray image = home.Read(FileName());
  // 2334 pages of 528 bytes, numbered 0 to 2333.
  ASSERT_EQ(image.size(), 1232352);
  // Each page carries its own number, so a page written to the wrong place would not compare
  // equal.
  for (int n : {0, 1, 4, 8, 1000, 2331, 2333}) EXPECT_EQ(image.mid(n * 528, 528), MakeNoInfoPage(quint16(n))) << n;
  EXPECT_EQ(image.mid(2332 * 528, 528), MakeNoInfoPage(2332)) << "page 2332 passed the plain check and stays";
  for (int n : {0, 4, 2333}) {
    ASSERT_TRUE(SeekPage(ctx(), n));
    EXPECT_FALSE(ReadPageChecked(ctx())) << n;
    EXPECT_EQ(st().RawPageNewC.size(), 528) << "the page is kept even when it is not valid";
  }
  ClosePageFile(ctx());
  EXPECT_EQ(st().PageFileOpen, 0);
}

// Page 2332 is held to the plain check, unlike its neighbours. A device page there fails it, so
// opening the file replaces that page with an empty plain one and leaves the others alone.
TEST_F(PageFileTest, DevicePageAt2332IsResealedAndWritesGoInPlace) {
  QByteArray image;
  for (int n = 0; n < kPageCount; ++n) image += SealDevicePage(QByteArray::number(n));
  home.Write(FileName(), image);
  ASSERT_TRUE(OpenDevPageFile(ctx()));
  // WriteCurPage takes its target from CurPageNo in the link state, here byte 10 * 528 = 5280, and
  // not from the position the file was left at.
  ctx().Part<devlink::NewLink>().CurPageNo = 10;
  const QByteArray page = SealDevicePage("fresh page");
  WriteCurPage(ctx(), page);
  ClosePageFile(ctx());
  const QByteArray after = home.Read(FileName());
  ASSERT_EQ(after.size(), image.size());
  EXPECT_EQ(after.mid(2332 * 528, 528), MakeEmptyPlainPage());
  EXPECT_EQ(after.mid(10 * 528, 528), page);
  EXPECT_EQ(after.left(10 * 528), image.left(10 * 528)) << "the other pages are untouched";
  // Pages 11 to 2331 are 2321 pages. With pages 0 to 9 above they cover the file but for page 10,
  // page 2332 and the last page.
  EXPECT_EQ(after.mid(11 * 528, 2321 * 528), image.mid(11 * 528, 2321 * 528));
}

TEST_F(PageFileTest, ShortFileReadsAbsentFromTheCutPage) {
  QByteArray image;
  for (int n = 0; n < 4; ++n) image += SealDevicePage(QByteArray("page") + QByteArray::number(n));
  // Keeps pages 0 to 2 whole and 200 bytes of page 3, 1784 bytes in all.
  home.Write(FileName(), image.left(3 * 528 + 200));
  ASSERT_TRUE(OpenPageFile(ctx(), home.Path(FileName())));
  ASSERT_TRUE(SeekPage(ctx(), 2));
  EXPECT_TRUE(ReadPageChecked(ctx()));
  EXPECT_EQ(st().RawPageNewC, image.mid(2 * 528, 528));
  // No seek is needed: the read of page 2 left the file at page 3. An incomplete page is dropped,
  // so RawPageNewC ends empty and not with the 200 bytes or the page before.
  EXPECT_FALSE(ReadPageChecked(ctx())) << "page 3 is cut";
  EXPECT_TRUE(st().RawPageNewC.isEmpty());
}

TEST_F(PageFileTest, PagesAreReadInAnyOrderAndWritesAreOnDiskAtOnceAndReadBack) {
  QByteArray image;
  for (int n = 0; n < kPageCount; ++n) image += SealDevicePage(QByteArray("page") + QByteArray::number(n));
  home.Write(FileName(), image);
  ASSERT_TRUE(OpenPageFile(ctx(), home.Path(FileName())));
  // Jumps from the last page to the first, runs through three neighbouring pages and returns to a
  // page already read, so neither the direction nor a repeat may change what is read.
  for (int n : {2333, 0, 1000, 30, 31, 32, 2333}) {
    ASSERT_TRUE(SeekPage(ctx(), n));
    EXPECT_TRUE(ReadPageChecked(ctx())) << n;
    EXPECT_EQ(st().RawPageNewC, image.mid(n * 528, 528)) << n;
  }
  ClosePageFile(ctx());

  // Written pages before and beyond the part read so far, and one past the end of the file.
  ASSERT_TRUE(OpenPageFile(ctx(), home.Path(FileName())));
  // Only page 1 is read after opening, so the writes below fall on a page already read, on one not
  // yet reached and on one past the end.
  ASSERT_TRUE(SeekPage(ctx(), 1));
  ASSERT_TRUE(ReadPageChecked(ctx()));
  struct Case {
    int page;
    QByteArray bytes;
  };
  // The file ends with page 2333, so writing page 2336 leaves pages 2334 and 2335 as a gap.
  const Case writes[] = {{1, SealDevicePage("first")}, {2000, SealDevicePage("far")}, {2336, SealDevicePage("after the end")}};
  for (const Case& w : writes) {
    ASSERT_TRUE(SeekPage(ctx(), w.page));
    ASSERT_TRUE(WritePage(ctx(), w.bytes)) << w.page;
    EXPECT_EQ(home.Read(FileName()).mid(w.page * 528, 528), w.bytes) << "on disk before the file is closed: " << w.page;
  }
  for (const Case& w : writes) {
    ASSERT_TRUE(SeekPage(ctx(), w.page));
    EXPECT_TRUE(ReadPageChecked(ctx())) << w.page;
    EXPECT_EQ(st().RawPageNewC, w.bytes) << w.page;
  }
  // The pages on both sides of each written page show that a write changes its own 528 bytes only.
  for (int n : {0, 2, 1999, 2001, 2333}) {
    ASSERT_TRUE(SeekPage(ctx(), n));
    ASSERT_TRUE(ReadPageChecked(ctx()));
    EXPECT_EQ(st().RawPageNewC, image.mid(n * 528, 528)) << "untouched " << n;
  }
  for (int n : {2334, 2335}) {
    ASSERT_TRUE(SeekPage(ctx(), n));
    EXPECT_FALSE(ReadPageChecked(ctx()));
    // The gap reads as whole pages of zeros, which fail the device check but are still kept in
    // RawPageNewC. Past the end of a file it would be empty instead.
    EXPECT_EQ(st().RawPageNewC, QByteArray(528, '\0')) << "the gap before a page written after the end: " << n;
  }
  EXPECT_EQ(st().PageFile->size(), 2337 * 528);
  ClosePageFile(ctx());
  const QByteArray after = home.Read(FileName());
  ASSERT_EQ(after.size(), 2337 * 528);
  EXPECT_EQ(after.left(528), image.left(528));
  EXPECT_EQ(after.mid(2334 * 528, 2 * 528), QByteArray(2 * 528, '\0'));
}

TEST_F(PageFileTest, AFileOpenedAfterAnotherShowsOnlyItsOwnBytes) {
  const QString other = "EEx_NewC\\pb_004712.prb";
  QByteArray first, second;
  for (int n = 0; n < 4; ++n) first += SealDevicePage(QByteArray("first ") + QByteArray::number(n));
  for (int n = 0; n < 2; ++n) second += SealDevicePage(QByteArray("second ") + QByteArray::number(n));
  home.Write(FileName(), first);
  home.Write(other, second);
  // The second file is opened once while the first is still open and once after it was closed.
  // Neither way may leave bytes of the first file readable.
  for (bool closedBetween : {false, true}) {
    ASSERT_TRUE(OpenPageFile(ctx(), home.Path(FileName())));
    ASSERT_TRUE(ReadPageAt(ctx(), 3)) << "the first file read to its end";
    if (closedBetween) ClosePageFile(ctx());
    ASSERT_TRUE(OpenPageFile(ctx(), home.Path(other)));
    EXPECT_EQ(st().PageFile->size(), 2 * 528);
    for (int n : {0, 1}) {
      EXPECT_TRUE(ReadPageAt(ctx(), n)) << closedBetween << n;
      EXPECT_EQ(st().RawPageNewC, second.mid(n * 528, 528)) << closedBetween << n;
    }
    // The first file does have pages 2 and 3, so a read that succeeds here would be showing its
    // bytes.
    for (int n : {2, 3}) {
      EXPECT_FALSE(ReadPageAt(ctx(), n)) << "beyond the second file's end: " << closedBetween << n;
      EXPECT_TRUE(st().RawPageNewC.isEmpty());
    }
    ASSERT_TRUE(SeekPage(ctx(), 1));
    ASSERT_TRUE(WritePage(ctx(), SealDevicePage("written")));
    // Opened without closing the second file, so the page just written has to be kept across the
    // change of file.
    ASSERT_TRUE(OpenPageFile(ctx(), home.Path(FileName())));
    ASSERT_TRUE(ReadPageAt(ctx(), 1));
    EXPECT_EQ(st().RawPageNewC, first.mid(528, 528)) << "the write went to the second file only";
    ClosePageFile(ctx());
    EXPECT_EQ(home.Read(other).mid(528), SealDevicePage("written"));
    // Puts back the two original pages, since the next round expects them again.
    home.Write(other, second);
  }
}

TEST(PageFilePath, EachProgramFolderAndStemHasItsOwnPath) {
  testsupport::TempHome one, two;
  // The second round asks for the same four paths again, after requests for the other folder and
  // the other stem, so a remembered path must not be given to the wrong one.
  for (int round = 0; round < 2; ++round)
    for (testsupport::TempHome* home : {&one, &two})
      for (const char* stem : {"004711", "o004711"}) {
        const QString path = PageFilePath(home->ctx(), QString::fromLatin1(stem));
        EXPECT_EQ(path, home->Path(QStringLiteral("EEx_NewC\\pb_") + stem + ".prb")) << round << stem;
      }
}

// A loader opens the same path again after another writer changed the file: rewritten in
// place or replaced by a new file (as a save through a rename does).
TEST_F(PageFileTest, TheSamePathOpenedAgainShowsTheFileAsItIsNow) {
  QByteArray before, after;
  for (int n = 0; n < 4; ++n) before += SealDevicePage(QByteArray("before ") + QByteArray::number(n));
  for (int n = 0; n < 2; ++n) after += SealDevicePage(QByteArray("after ") + QByteArray::number(n));
  for (bool replaced : {false, true}) {
    home.Write(FileName(), before);
    ASSERT_TRUE(OpenPageFile(ctx(), home.Path(FileName())));
    ASSERT_TRUE(ReadPageAt(ctx(), 3));
    ClosePageFile(ctx());
    if (replaced) {
      // QSaveFile writes to a temporary file and renames it over the path on commit, so the path
      // then names a different file, while the other case changes the contents of the same one.
      QSaveFile out(home.Path(FileName()));
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(after);
      ASSERT_TRUE(out.commit());
    } else {
      home.Write(FileName(), after);
    }
    ASSERT_TRUE(OpenPageFile(ctx(), home.Path(FileName())));
    // The file shrinks from four pages to two, so a size or a page kept from the first opening
    // would show here and in the read of page 2.
    EXPECT_EQ(st().PageFile->size(), 2 * 528) << replaced;
    ASSERT_TRUE(ReadPageAt(ctx(), 1)) << replaced;
    EXPECT_EQ(st().RawPageNewC, after.mid(528, 528)) << replaced;
    EXPECT_FALSE(ReadPageAt(ctx(), 2)) << "past the new end: " << replaced;
    ClosePageFile(ctx());
  }
  ASSERT_TRUE(QFile::remove(home.Path(FileName())));
  EXPECT_FALSE(OpenPageFile(ctx(), home.Path(FileName()))) << "removed since";
  EXPECT_FALSE(st().PageFileOpen);
}

TEST_F(PageFileTest, NoOpenFileRefusesReadsAndWrites) {
  EXPECT_FALSE(OpenPageFile(ctx(), home.Path("EEx_NewC\\pb_missing.prb")));
  EXPECT_FALSE(ReadPageChecked(ctx()));
  EXPECT_FALSE(ReadPagePlainChecked(ctx()));
  EXPECT_FALSE(WritePage(ctx(), MakeEmptyPlainPage()));
  RsNewCRecord& rec = ctx().Part<RsNewCRecord>();
  // With the record ready and the debug box checked, the refused write also leaves a log line
  // naming WriteFil_Prot. The return value is false with or without them.
  rec.RS_NewCReady = 1;
  rec.SetChecked(RsNewCRecord::chDebug, true);
  EXPECT_FALSE(WritePage(ctx(), MakeEmptyPlainPage()));
  ASSERT_FALSE(rec.Log().isEmpty());
  EXPECT_TRUE(rec.Log().last().text.contains("WriteFil_Prot"));
}

TEST(PrbNames, Normalisation) {
  struct Case {
    const char* in;
    const char* out;
    bool changed;
  };
  // The digits at the end of the name are padded to six: 1234 becomes 001234, and a name without
  // digits gets 000000. Six or more digits are left alone. The result tells whether the name
  // changed, and out is filled in either case.
  const Case cases[] = {
      {"/d/EEx_NewC/pb_Nj1234.prb", "/d/EEx_NewC/pb_Nj001234.prb", true},
      {"/d/EEx_NewC/pb_Nj123456.prb", "/d/EEx_NewC/pb_Nj123456.prb", false},
      {"/d/EEx_NewC/pb_Nj1234567.prb", "/d/EEx_NewC/pb_Nj1234567.prb", false},
      {"/d/LastQuiz/lq_Nw77.prb", "/d/LastQuiz/lq_Nw000077.prb", true},
      {"/d/EEx_NewC/pb_X.prb", "/d/EEx_NewC/pb_X000000.prb", true},
  };
  for (const Case& c : cases) {
    QString out;
    EXPECT_EQ(NormPrbName(QString::fromLatin1(c.in), out), c.changed) << c.in;
    EXPECT_EQ(out, QString::fromLatin1(c.out)) << c.in;
  }
}

TEST(PrbNames, RenameSkipsNamesThatExist) {
  testsupport::TempHome home;
  // The first name is free to become pb_Nj001234.prb, but pb_Nw55.prb would become
  // pb_Nw000055.prb, which exists with other contents. That file must not be overwritten.
  home.Write("EEx_NewC\\pb_Nj1234.prb", "a");
  home.Write("EEx_NewC\\pb_Nw55.prb", "b");
  home.Write("EEx_NewC\\pb_Nw000055.prb", "c");
  home.Write("EEx_NewC\\other.txt", "d");
  EXPECT_TRUE(RenamePrbFiles(home.ctx(), "EEx_NewC\\"));
  EXPECT_TRUE(home.Exists("EEx_NewC\\pb_Nj001234.prb"));
  EXPECT_FALSE(home.Exists("EEx_NewC\\pb_Nj1234.prb"));
  EXPECT_TRUE(home.Exists("EEx_NewC\\pb_Nw55.prb")) << "the new name exists: left as it is";
  EXPECT_EQ(home.Read("EEx_NewC\\pb_Nw000055.prb"), QByteArray("c"));
  EXPECT_FALSE(RenamePrbFiles(home.ctx(), "LastQuiz\\"));
}

TEST(DirectAccessFlag, FileAndDefaults) {
  struct Case {
    int edition;
    const char* file;  // nullptr: no file
    bool before;
    bool after;
  };
  // Without a file the edition decides: 10 switches the flag on and 3 off, against the value
  // before. In a file, spaces around the 1 are ignored, blank lines alone keep the earlier value,
  // and the line "x" after a "1" leaves the flag off.
  const Case cases[] = {
      {10, nullptr, false, true}, {3, nullptr, true, false},     {0, " 1 \r\n", false, true},
      {0, "0\r\n", true, false},  {0, "\r\n  \r\n", true, true}, {0, "1\r\nx\r\n", true, false},
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    home.ctx().shell.ProgEdition = quint8(c.edition);
    if (c.file) home.Write("Work\\fBreak.000", c.file);
    RsNewCRecord& rec = home.ctx().Part<RsNewCRecord>();
    rec.SetChecked(RsNewCRecord::chDirectAccess, c.before);
    LoadDirectAccessFlag(home.ctx());
    EXPECT_EQ(rec.Checked(RsNewCRecord::chDirectAccess), c.after) << (c.file ? c.file : "missing");
  }
  testsupport::TempHome home;
  // The old "1" shows that saving replaces the contents and does not add a line.
  home.Write("Work\\fBreak.000", "1\r\n");
  home.ctx().Part<RsNewCRecord>().SetChecked(RsNewCRecord::chDirectAccess, false);
  SaveDirectAccessFlag(home.ctx());
  EXPECT_EQ(home.Read("Work\\fBreak.000"), QByteArray("0\r\n"));
}

}  // namespace
