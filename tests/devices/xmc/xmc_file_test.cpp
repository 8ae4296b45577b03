/*
 * Checks a controller's archive file byte by byte: areas of record slots come first, then a
 * trailer of 64-byte slots that keeps the window's texts. The tests make the file through the
 * archive functions, store or spoil bytes through the shared PageFile handle, then load it back
 * and compare the grids or the trailer texts. The file has to be created or opened before that,
 * because the tests seek and write on the handle held in PageFileState.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "archives/paged/page_file.h"
#include "devices/xmc/xmc_arc_decode.h"
#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_arc_read.h"
#include "devices/xmc/xmc_exchange.h"
#include "devices/xmc/xmc_trailer.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "shell/byte_conv.h"
#include "xmc_fixture.h"

namespace {

// The base constructor has registered the device and set up the grids before SetUp runs. SetUp
// adds the serial number, which becomes the file name padded to six digits.
class XmcArcFile : public xmctest::XmcFixture {
 protected:
  void SetUp() override { rec().SetText(R::eSerNum, "4711"); }
  QString Path() { return devices::ArcFileNameXMC(ctx); }
  // Reads by a literal path instead of Path(), so a change in how the name is built shows up here
  // as wrong contents.
  QByteArray File() { return home.Read("XMC\\004711.xmc"); }
  bool FileOpen() { return ctx.Part<archives::PageFileState>().PageFileOpen == 1; }
  // Builds a record as its slot holds it: 2 bytes of number, 4 of time stamp, 56 of filler and a
  // CRC over these 62, so 64 bytes. With the 32-byte head this fills a 96-byte slot. The stamp
  // 762603330 is shown in the grid as 01.03.2024 10:15.
  static QByteArray Operative(int n) {
    return devlink::InsCrc16(shell::WordToStr2(quint16(n)) + shell::DWordToStr4(762603330) + QByteArray(56, '\x01'));
  }
};

TEST_F(XmcArcFile, ANewFileHasASlotForEveryRecord) {
  EXPECT_EQ(Path(), home.Path("XMC\\004711.xmc"));
  ASSERT_TRUE(devices::OpenOrCreateArcFileXMC(ctx, Path()));
  EXPECT_TRUE(FileOpen());
  devices::CloseArcFileXMC(ctx);
  const QByteArray f = File();
  // The record areas end at 1775616, and 301 trailer slots of 64 bytes add 19264, which gives
  // 1794880.
  ASSERT_EQ(f.size(), 1794880);
  // A head takes 32 bytes: state, kind, a five-digit number, the six-digit serial number and the
  // date of the test clock, padded with two spaces. The 64 record bytes behind it stay zero until
  // a record is stored.
  EXPECT_EQ(f.left(32), QByteArray("nRd/Cu/00000/004711/01.03.2024  "));
  EXPECT_EQ(f.mid(32, 64), QByteArray(64, '\0'));
  EXPECT_EQ(f.mid(192, 32), QByteArray("nRd/Cu/00002/004711/01.03.2024  "));
  EXPECT_EQ(f.mid(1572864, 20), QByteArray("nRd/Ch/00000/004711/"));
  EXPECT_EQ(f.mid(1638400, 20), QByteArray("nRd/Re/00000/004711/"));
  EXPECT_EQ(f.mid(1775056, 20), QByteArray("nRd/Al/00127/004711/"));
  EXPECT_EQ(f.mid(1775616, 64), QByteArray("$").leftJustified(64, '\0')) << "the first trailer slot";
  EXPECT_EQ(f.right(64), QByteArray("$").leftJustified(64, '\0')) << "the 301st";
}

TEST_F(XmcArcFile, SlotPositions) {
  // Slots of kind 0 are 96 bytes apart, so slot 16383 starts at 1572768 and the next area at
  // 1572864. Slots of kind 3 are 560 apart: 1703936 + 127 * 560 = 1775056. A number one past its
  // area gives -1, not a position inside whatever follows.
  const struct {
    int kind, n;
    qint64 pos;
  } cases[] = {{0, 0, 0},          {0, 2, 192},        {0, 16383, 1572768}, {1, 0, 1572864}, {2, 0, 1638400},
               {3, 0, 1703936},    {3, 127, 1775056},  {0, 16384, -1},      {3, 128, -1},    {4, 0, -1}};
  for (const auto& c : cases) EXPECT_EQ(devices::ArcFilePos(c.kind, c.n), c.pos) << c.kind << "/" << c.n;
  EXPECT_EQ(devices::XmcTrailerPos(1), 1775680);
}

TEST_F(XmcArcFile, TheFileNameNeedsADigitSerialNumber) {
  // Text with anything but digits gives an empty name, so dots and separators cannot lead out of
  // the XMC folder. A short number is padded to six digits and a longer one is kept whole.
  const std::pair<const char*, const char*> cases[] = {
      {"X", ""}, {"", ""}, {"..\\1", ""}, {"12/34", ""}, {"1 2", ""}, {"7", "XMC\\000007.xmc"}, {"1234567", "XMC\\1234567.xmc"}};
  for (auto [serial, name] : cases) {
    rec().SetText(R::eSerNum, serial);
    EXPECT_EQ(devices::ArcFileNameXMC(ctx), *name ? home.Path(name) : QString()) << serial;
  }
}

TEST_F(XmcArcFile, OnlyReadSlotsAreLoaded) {
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, Path()));
  devices::StoreArcSlot(ctx, 0, 3, Operative(3));
  devices::StoreArcSlot(ctx, 0, 16384, Operative(9)) ;  // beyond the area: not stored
  ASSERT_EQ(File().size(), devices::kXmcArcFileSize);
  // The file is read while PageFile still has it open, so the slot must have reached the disk
  // without a close.
  EXPECT_TRUE(File().mid(devices::ArcFilePos(0, 3), 32).startsWith("yeI/Cu/00003/004711/")) << "flushed in place";
  Run([&] { devices::StartFileLoad_XMC(ctx); });
  // Cell takes the column first, then the row. Record n is shown in row n + 1, so record 3 is
  // looked for in row 4.
  EXPECT_EQ(rec().sgCurArc().Cell(0, 4), "3");
  EXPECT_EQ(rec().sgCurArc().Cell(1, 4), "01.03.2024 10:15");
  for (int row : {1, 2, 3, 5}) EXPECT_EQ(rec().sgCurArc().Cell(1, row), "") << "nRd slot of row " << row;
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_EQ(engine().Record().Text(devices::StepTavoMRecord::lBaner), "чтение файла архива");
}

TEST_F(XmcArcFile, OnlyAStateTextThatStartsASlotMarksItRead) {
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, Path()));
  // Slots 0 and 16383 are the two ends of the area; 8 and 10 have neighbours that are spoiled
  // below.
  for (int n : {0, 8, 10, 16383}) devices::StoreArcSlot(ctx, 0, n, Operative(n));
  // ASSERT_TRUE returns from the lambda alone, so after a failed write the test reports it and
  // carries on.
  const auto put = [&](qint64 pos, const QByteArray& bytes) {
    ASSERT_TRUE(ctx.Part<archives::PageFileState>().PageFile->seek(pos));
    ASSERT_TRUE(archives::WritePage(ctx, bytes));
  };
  // Slot 8 starts at 768, so these bytes lie at 765 to 767, right against its own state text. A
  // search that did not keep to steps of 96 would take the match at 765 and lose slot 8.
  put(devices::ArcFilePos(0, 8) - 3, "yeI");      // the end of slot 7, just before a read slot
  put(devices::ArcFilePos(0, 9), "yeX");          // slot 9 starts like a read one
  put(devices::ArcFilePos(0, 11) + 1, "yeI");     // inside the head of slot 11
  put(devices::ArcFilePos(0, 12) + 32, Operative(12));  // a sound record in a slot never read
  put(devices::ArcFilePos(0, 13) + 5, "yeI");           // a head and a sound record, out of step
  // Moved by 5, the 64 bytes run from 1285 to 1348 and so cover the first five bytes of slot 14,
  // which starts at 1344. That slot then begins with neither state text, and it is checked below
  // with the others.
  put(devices::ArcFilePos(0, 13) + 5 + 32, Operative(13));
  Run([&] { devices::StartFileLoad_XMC(ctx); });
  for (int n : {0, 8, 10, 16383}) EXPECT_EQ(rec().sgCurArc().Cell(0, n + 1), QString::number(n)) << "read slot " << n;
  for (int n : {7, 9, 11, 12, 13, 14}) EXPECT_EQ(rec().sgCurArc().Cell(1, n + 1), "") << "slot " << n;
}

TEST_F(XmcArcFile, ADamagedOrCutSlotIsNotShown) {
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, Path()));
  QByteArray damaged = Operative(4);
  // Flips one bit after the CRC was made. The head still marks the slot as read, so it is the CRC
  // that keeps the record out of row 5.
  damaged[20] = char(damaged[20] ^ 1);
  devices::StoreArcSlot(ctx, 0, 4, damaged);
  // Cuts the file 100 bytes into the second slot of kind 3, at 1704596, which removes the later
  // slots and the whole trailer.
  ctx.Part<archives::PageFileState>().PageFile->resize(devices::ArcFilePos(3, 1) + 100);
  Run([&] { devices::StartFileLoad_XMC(ctx); });
  EXPECT_EQ(rec().sgCurArc().Cell(1, 5), "");
  EXPECT_FALSE(engine().IsOpen()) << "the load ends though the file is cut";
}

TEST_F(XmcArcFile, TheTrailerKeepsTheWindowsValues) {
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, Path()));
  const QStringList before = devices::TrailerTexts(rec());
  // The order is 17 single texts, then sgArc and sgCurParam column by column. That makes 345
  // texts, 44 more than the 301 slots a new file has.
  ASSERT_EQ(before.size(), 17 + 2 * 4 + 32 * 10);
  rec().SetText(R::eVersPO, "TavoLA-XMC 2.1");
  rec().SetText(R::cbWinterSummer, "ВКЛ.");
  rec().SetText(R::leOldSost, "0000FFFF");
  rec().sgArc().SetCell(2, 4, "01.03.2024 10:15");
  // The last cell of the last column is slot 344, so its value can be kept only if saving extends
  // the file.
  rec().sgCurParam().SetCell(32, 10, "12.5");
  rec().SetText(R::leUexx, QString(80, u'7'));
  devices::SaveWindowToFile(ctx);
  const QStringList saved = devices::TrailerTexts(rec());
  EXPECT_EQ(File().size(), devices::kXmcTrailerStart + 64 * saved.size()) << "the file grows beyond its 301 slots";
  EXPECT_EQ(File().mid(devices::XmcTrailerPos(5), 8), QByteArray("$\xC2\xCA\xCB.\0\0\0", 8)) << "code page 1251";

  // Overwrites the texts first, so that a match after the load must come from the file and not
  // from values left in the window.
  for (int n = 0; n < saved.size(); ++n) devices::SetTrailerText(rec(), n, n == 0 ? "4711" : "?");
  devices::LoadWindowFromFile(ctx);
  QStringList want = saved;
  want[13] = QString(63, u'7');  // a slot holds "$" and 63 bytes
  EXPECT_EQ(devices::TrailerTexts(rec()), want);

  rec().SetText(R::eSerNum, "4711");
  // Blanks slot 0. Taking the empty text over would leave ArcFileNameXMC without a name to give.
  ctx.Part<archives::PageFileState>().PageFile->seek(devices::XmcTrailerPos(0));
  archives::WritePage(ctx, QByteArray("$").leftJustified(64, '\0'));
  devices::LoadWindowFromFile(ctx);
  EXPECT_EQ(rec().Text(R::eSerNum), "4711") << "an empty serial number slot is not taken";
}

TEST_F(XmcArcFile, ACutTrailerLoadsTheSlotsItHoldsWhole) {
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, Path()));
  const int count = int(devices::TrailerTexts(rec()).size());
  // A slot counts only when all its 64 bytes are there: 64 * 17 + 63 is one byte short of an
  // eighteenth slot, so 17 are loaded.
  const struct {
    qint64 cut;  // bytes of the trailer the file keeps
    int loaded;  // slots taken from it
  } cases[] = {
      {64 * devices::kXmcTrailerSlotsMade, devices::kXmcTrailerSlotsMade},  // as made: the last sensor columns stay
      {64 * 17 + 63, 17},                                                   // the controls, the first cell cut
      {64 * 20, 20},                                                        // into sgArc's first column
      {64 * 25 + 10, 25},                                                   // sgArc whole
      {64 * 26, 26},                                                        // sgCurParam's first cell
      {0, 0},
  };
  for (const auto& c : cases) {
    archives::PageFileState& pf = ctx.Part<archives::PageFileState>();
    // The sizes do not only fall. After 1151 trailer bytes the file grows to 1280, and QFile fills
    // the new bytes with zeros; slots made that way have no "$" but still load as empty text.
    ASSERT_TRUE(pf.PageFile->resize(devices::kXmcTrailerStart + c.cut));
    // Each text starts as its own slot number, so a loaded slot turns empty and an unloaded one
    // keeps its number. Slot 0 keeps it in both cases, because an empty serial number is not
    // taken.
    for (int n = 0; n < count; ++n) devices::SetTrailerText(rec(), n, QString::number(n));
    devices::LoadWindowFromFile(ctx);
    const QStringList texts = devices::TrailerTexts(rec());
    for (int n = 0; n < count; ++n)
      ASSERT_EQ(texts[n], n == 0 || n >= c.loaded ? QString::number(n) : QString()) << "slot " << n << " cut " << c.cut;
    // The bytes of a partial slot are consumed although its text is not used.
    EXPECT_EQ(pf.PageFile->pos(), devices::kXmcTrailerStart + c.cut) << "past what was read";
  }
}

TEST_F(XmcArcFile, ATrailerSlotsTextIsWhatFollowsItsDollarWithoutTheLowCodes) {
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, Path()));
  // The codes 0x00, 0x01, 0x02 and 0x14 are dropped wherever they stand, while 0x15 stays. A zero
  // byte therefore does not end the text, and "ef" after two zeros is still joined on. The literal
  // is split before "cd" because the \x14 escape would otherwise take those letters as hex digits.
  const struct {
    QByteArray slot;
    QString text;
  } cases[] = {
      {QByteArray("$TavoLA 2.1"), "TavoLA 2.1"},
      {QByteArray("$"), ""},
      {QByteArray(), ""},  // no "$": the first byte is skipped all the same
      {QByteArray("$ab\x01\x14" "cd\0\0ef", 11), "abcdef"},
      {QByteArray("$abc\x15"), QString("abc") + QChar(0x15)},
      {QByteArray("$\xC2\xCA\xCB.\x14\x02"), "ВКЛ."},
      {QByteArray(64, '\xFF'), QString(63, u'я')},
      {QByteArray("$") + QByteArray(62, '\0') + 'z', "z"},
  };
  for (const auto& c : cases) {
    rec().SetText(R::eVersPO, "?");
    ASSERT_TRUE(ctx.Part<archives::PageFileState>().PageFile->seek(devices::XmcTrailerPos(1)));
    ASSERT_TRUE(archives::WritePage(ctx, c.slot.leftJustified(64, '\0')));
    devices::LoadWindowFromFile(ctx);
    EXPECT_EQ(rec().Text(R::eVersPO), c.text) << c.slot.toHex().toStdString();
    EXPECT_EQ(ctx.Part<archives::PageFileState>().PageFile->pos(), devices::kXmcArcFileSize) << "past the last slot read";
  }
}

TEST_F(XmcArcFile, WhenTheFileCannotBeMadeRecordsAreShownNotStoredAndThePersonIsTold) {
  home.Write("XMC", "a file where the folder should be");
  EXPECT_FALSE(devices::OpenOrCreateArcFileXMC(ctx, Path()));
  EXPECT_FALSE(FileOpen());
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Файл архива не создан, записи не сохраняются: ")) << messages()[0].toStdString();
  dev.SetRecord(0, 0, Operative(0).mid(2));
  // With no file open the read still fills the grid and ends with kXmcOk, so a failed file does
  // not count as a failed exchange.
  Run([&] { devices::StartArcRead_XMC(ctx, 0, 1, 0, 0); });
  EXPECT_EQ(rec().sgCurArc().Cell(0, 1), "0");
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
}

}  // namespace
