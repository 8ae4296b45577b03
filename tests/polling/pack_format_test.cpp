/*
 * Checks the pack format from the bytes up: folders are listed in a fixed order, compressed member
 * by member and written to one file, and unpacking reverses this through a staging folder. An
 * independent Python script packs and unpacks the same folders, so an error made alike in both
 * directions here would still show. Many tests compare the whole temporary folder with what is
 * expected, which is how leftovers of a refused pack are found. Compressor, expander, limits and
 * free disk space can be passed in, so failures are produced without filling a disk.
 */
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "pack_fixture.h"
#include "polling/packs/file_tree.h"
#include "polling/packs/pack_folder.h"
#include "polling/packs/zlib_codec.h"
#include "shell/codec1251.h"

namespace pollingtest {
namespace {

using polling::PackFault;

// Sources lie in in/, results in out/ and the pack beside them, all under one temporary folder
// that goes with the test. Listing that folder therefore shows any stray staging or temporary
// file.
class PackFormatTest : public ::testing::Test {
 protected:
  // Without an argument this ends in a slash, which the listing test relies on when it cuts the
  // prefix off by length.
  QString In(const QString& rel = {}) const { return dir.filePath(QStringLiteral("in/") + rel); }
  QString Out(const QString& rel = {}) const { return dir.filePath(QStringLiteral("out/") + rel); }
  QString PackPath(const QString& name = QStringLiteral("p.qbd")) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

struct FolderCase {
  const char* label;
  // Receives the folder with its trailing slash, so a case can append a relative name directly.
  std::function<void(const QString& folder)> fill;
};

const std::vector<FolderCase>& FolderCases() {
  static const std::vector<FolderCase> cases = {
      {"empty folder", [](const QString&) {}},
      {"empty a.txt", [](const QString& f) { WriteFile(f + "a.txt", {}); }},
      {"5000 A", [](const QString& f) { WriteFile(f + "aaa.bin", QByteArray(5000, 'A')); }},
      {"subfolder",
       [](const QString& f) {
         // Z.txt is made before a.txt, so the order in which files were created differs from the
         // order of their names.
         WriteFile(f + "Z.txt", "top");
         // The length is given because the data begins with a zero byte, where a plain C string
         // would end.
         WriteFile(f + "sub/b.bin", QByteArray("\x00\x01\x02\xff", 4));
         WriteFile(f + "sub/deeper/c.txt", "c");
         WriteFile(f + "a.txt", "a");
       }},
      {"cp1251 name",
       [](const QString& f) {
         // These letters lie outside ASCII but exist in code page 1251, so the names can be stored
         // with one byte a letter.
         WriteFile(f + QString::fromUtf16(u"Дані_№1.txt"), "x");
         WriteFile(f + QString::fromUtf16(u"Папка/ґрунт.db"), QByteArray(70000, 'q'));
       }},
  };
  return cases;
}

// Our packs and those of the independent Python writer (Python's zlib) are the same bytes,
// and each side unpacks the other's pack to the original files.
TEST_F(PackFormatTest, PythonReaderAndWriterAgreeBothWays) {
  for (const FolderCase& c : FolderCases()) {
    SCOPED_TRACE(c.label);
    QTemporaryDir work;
    const QString folder = work.filePath("src/");
    // The "empty folder" case writes nothing, so the folder has to be made here.
    QDir().mkpath(folder);
    c.fill(folder);
    const QMap<QString, QByteArray> original = FolderFiles(folder);

    const QString ours = work.filePath("ours.qbd"), theirs = work.filePath("theirs.qbd");
    ASSERT_TRUE(polling::PackFolder(folder, ours, polling::PackMemberCompress));
    ASSERT_TRUE(RunQbdScript("pack", folder, theirs));
    // Equal bytes mean that member order, name encoding, length fields and compressed streams all
    // agree, not just the contents. Hex text makes a difference readable when the check fails.
    EXPECT_EQ(ReadFile(ours).toHex(' '), ReadFile(theirs).toHex(' '));

    ASSERT_TRUE(RunQbdScript("unpack", ours, work.filePath("by_python")));
    EXPECT_EQ(FolderFiles(work.filePath("by_python")), original);
    // Starting from a fault shows that a successful unpack sets the value to None itself.
    PackFault fault = PackFault::BadMagic;
    ASSERT_TRUE(polling::UnpackFolder(work.filePath("by_us"), theirs, polling::PackMemberExpand, &fault));
    EXPECT_EQ(fault, PackFault::None);
    EXPECT_EQ(FolderFiles(work.filePath("by_us")), original);
  }
}

TEST_F(PackFormatTest, SmallPacksHaveTheirBytesWorkedOutByHand) {
  QDir().mkpath(In());
  ASSERT_TRUE(polling::PackFolder(In(), PackPath(), polling::PackMemberCompress));
  // The empty pack is 8 bytes: the magic 0x18061988 with its low byte first (88 19 06 18), then a
  // count of zero.
  EXPECT_EQ(ReadFile(PackPath()), QByteArray::fromHex("8819061800000000"));

  WriteFile(In("a.txt"), {});
  ASSERT_TRUE(polling::PackFolder(In(), PackPath(), polling::PackMemberCompress));
  // magic, count 1, length 5, "a.txt", size 8, the zlib stream of nothing at level 9
  EXPECT_EQ(ReadFile(PackPath()), QByteArray::fromHex("88190618010000000500") + "a.txt" +
                                      QByteArray::fromHex("0800000078DA030000000001"));
}

TEST_F(PackFormatTest, ListsFilesFirstInOneOrderWhateverTheCase) {
  for (const char* n : {"b.txt", "A.txt", "a.txt", "sub/z", "Sub2/y", ".hidden"}) WriteFile(In(n), "1");
  const QStringList listed = polling::ListFilesTree(In());
  QStringList rel;
  for (const QString& p : listed) rel << p.mid(In().size());
  // Upper and lower case sort together, with the capital first between A.txt and a.txt. Files come
  // before the contents of subfolders, and hidden files are included. A different order would
  // change the bytes of every pack with several files.
  EXPECT_EQ(rel, (QStringList{".hidden", "A.txt", "a.txt", "b.txt", "sub/z", "Sub2/y"}));
}

// Each name is matched in its folder: the exact spelling first, else of the names equal
// without regard to case the first in the fixed order; from a name not found on, the given
// spelling stays.
TEST_F(PackFormatTest, MatchesEachNameWithoutRegardToCaseInTheFixedOrder) {
  // Names that differ only in case lie side by side here, so the test needs a file system that
  // tells case apart.
  for (const char* n : {"Data/bd_mesk.db", "Data/BD_MESK.DB", "Data/Bd_Mesk.db", "data/other", "WORK/List.TXT"})
    WriteFile(In(n), "1");
  struct Case {
    const char* relative;
    const char* found;
  };
  // "DATA" has no exact match, so the first in order, "Data", is taken, and there BD_MESK.DB comes
  // first of the equal names. In "data\bd_mesk.DB" the folder matches exactly, and as it holds
  // only "other", the given file name stays; the search does not go back to try "Data". For the
  // same reason "DATA/other" gives "Data/other", although that file lies in "data".
  for (const Case& c : {Case{"Data\\Bd_Mesk.db", "Data/Bd_Mesk.db"}, Case{"DATA\\BD_mesk.db", "Data/BD_MESK.DB"},
                        Case{"data\\bd_mesk.DB", "data/bd_mesk.DB"}, Case{"DATA/other", "Data/other"},
                        Case{"work/list.txt", "WORK/List.TXT"}, Case{"Work\\none\\x.txt", "WORK/none/x.txt"},
                        Case{"gone/data/Bd_Mesk.db", "gone/data/Bd_Mesk.db"}}) {
    SCOPED_TRACE(c.relative);
    EXPECT_EQ(polling::MatchFileNoCase(In(), QString::fromLatin1(c.relative)), In(QString::fromLatin1(c.found)));
  }
}

// With the match, whether anything is there at the path, as QFileInfo::exists says (a link to
// nothing is not).
TEST_F(PackFormatTest, TellsWhetherTheMatchedPathExists) {
  WriteFile(In("Data/Bd_Mesk.DB"), "1");
  // The link's target does not exist. Its name can still be matched, so "data\gone.DB" becomes
  // "Data/Gone.db" while the existence flag is false.
  ASSERT_TRUE(QFile::link(In("Data/none"), In("Data/Gone.db")));
  struct Case {
    const char* relative;
    const char* found;
    bool exists;
  };
  for (const Case& c : {Case{"Data\\Bd_Mesk.DB", "Data/Bd_Mesk.DB", true}, Case{"data\\BD_MESK.db", "Data/Bd_Mesk.DB", true},
                        Case{"DATA", "Data", true}, Case{"Data\\other.db", "Data/other.db", false},
                        Case{"Else\\Bd_Mesk.DB", "Else/Bd_Mesk.DB", false}, Case{"Data\\Gone.db", "Data/Gone.db", false},
                        Case{"data\\gone.DB", "Data/Gone.db", false}}) {
    SCOPED_TRACE(c.relative);
    // The flag starts as the opposite of the expected value, so a call that leaves it untouched
    // fails the test.
    bool exists = !c.exists;
    EXPECT_EQ(polling::MatchFileNoCase(In(), QString::fromLatin1(c.relative), &exists), In(QString::fromLatin1(c.found)));
    EXPECT_EQ(exists, c.exists);
  }
}

// Names beyond ASCII match as texts: Cyrillic letters of either case, and letters whose case
// folds into ASCII (the Kelvin sign is a "k", the long s an "s").
TEST_F(PackFormatTest, MatchesNamesBeyondAsciiWithoutRegardToCase) {
  for (const QString& n : {QStringLiteral(u"Отчёт/Итог.txt"), QStringLiteral(u"Work/\u212Aey.txt"),
                           QStringLiteral(u"Work/\u017Fum.txt"), QStringLiteral(u"Work/Sum.txt"),
                           QStringLiteral(u"Data/\u017Fet.txt")})
    WriteFile(In(n), "1");
  struct Case {
    QString relative, found;
  };
  // Work holds both Sum.txt and the long-s name, and "sum.txt" takes the plain one; Data has only
  // the long-s name, so "SET.txt" reaches that. In the last row the folder is found but the file
  // is not, and its Cyrillic spelling stays as given.
  for (const Case& c : {Case{QStringLiteral(u"ОТЧЁТ\\итог.TXT"), QStringLiteral(u"Отчёт/Итог.txt")},
                        Case{QStringLiteral(u"отчёт/ИТОГ.txt"), QStringLiteral(u"Отчёт/Итог.txt")},
                        Case{QStringLiteral(u"work/KEY.TXT"), QStringLiteral(u"Work/\u212Aey.txt")},
                        Case{QStringLiteral(u"work/sum.txt"), QStringLiteral(u"Work/Sum.txt")},
                        Case{QStringLiteral(u"DATA/SET.txt"), QStringLiteral(u"Data/\u017Fet.txt")},
                        Case{QStringLiteral(u"work/\u212Aey.txt"), QStringLiteral(u"Work/\u212Aey.txt")},
                        Case{QStringLiteral(u"Work/итог.txt"), QStringLiteral(u"Work/итог.txt")}}) {
    SCOPED_TRACE(c.relative.toStdString());
    EXPECT_EQ(polling::MatchFileNoCase(In(), c.relative), In(c.found));
  }
}

TEST_F(PackFormatTest, UnpacksWithOrWithoutTrailingSeparatorToTheSameFiles) {
  WriteFile(In("sub/x.txt"), "x");
  ASSERT_TRUE(polling::PackFolder(In(), PackPath(), polling::PackMemberCompress));
  ASSERT_TRUE(polling::UnpackFolder(Out(), PackPath(), polling::PackMemberExpand));
  // The changed content shows that the second unpack really replaces the file and does not just
  // find it present.
  WriteFile(Out("sub/x.txt"), "changed");
  ASSERT_TRUE(polling::UnpackFolder(dir.filePath("out"), PackPath(), polling::PackMemberExpand));
  EXPECT_EQ(FolderFiles(Out()), (QMap<QString, QByteArray>{{"sub/x.txt", "x"}}));
  // A wrongly joined path, such as a name glued to "out" without a separator, would show up in
  // this listing, and so would a staging folder left behind.
  EXPECT_EQ(FolderEntries(dir.path()), (QStringList{"in", "in/sub", "in/sub/x.txt", "out", "out/sub", "out/sub/x.txt", "p.qbd"}));
}

// One damaged pack and the fault that must be reported for it; the label names the row in a failed
// check.
struct BadPack {
  const char* label;
  QByteArray bytes;
  PackFault fault;
};

// Each row breaks one rule and keeps the rest valid, so the expected fault can only come from that
// rule. Member() computes S from the bytes it is given, so "stream cut short" has a correct length
// field and fails inside zlib, while "S past the end" claims 100 bytes and supplies 10. The row
// above the member cap holds no members, yet must report TooLarge and not Truncated, so the count
// is judged before the members are read.
std::vector<BadPack> BadPacks() {
  const QByteArray head1 = U32(polling::kPackMagic) + U32(1);
  // This valid member stands first in several rows, and its name also exists in the target folder,
  // so writing it before the later fault is found would be noticed.
  const QByteArray good = Member("good.txt", ZStream("fine"));
  const QByteArray stream = ZStream(QByteArray(3000, 'x'));
  // Wraps a name in an otherwise valid pack of one member. The rows using it cover both
  // separators, drive letters, parent steps, control bytes and length, because a name becomes a
  // path below the target.
  const auto named = [&](const QByteArray& name) { return head1 + Member(name, ZStream("n")); };
  return {
      {"wrong magic", U32(0x18061989) + U32(0), PackFault::BadMagic},
      {"short magic", QByteArray::fromHex("881906"), PackFault::BadMagic},
      {"no count", U32(polling::kPackMagic), PackFault::Truncated},
      {"count above the members", U32(polling::kPackMagic) + U32(2) + good, PackFault::Truncated},
      {"count above the cap", U32(polling::kPackMagic) + U32(polling::kPackMaxMembers + 1), PackFault::TooLarge},
      {"S past the end", head1 + U16(1) + "a" + U32(100) + stream.left(10), PackFault::Truncated},
      {"L past the end", head1 + U16(50) + "abc", PackFault::Truncated},
      {"bad zlib after a good member", U32(polling::kPackMagic) + U32(2) + good + Member("b", "not a zlib stream"),
       PackFault::BadStream},
      {"stream cut short", head1 + Member("a", stream.left(stream.size() - 3)), PackFault::BadStream},
      {"stream ends before S", head1 + Member("a", stream + "junk"), PackFault::BadStream},
      {"Adler-32 wrong", head1 + Member("a", stream.left(stream.size() - 1) + char(stream.back() ^ 1)), PackFault::BadStream},
      {"trailing bytes", head1 + good + "x", PackFault::TrailingBytes},
      {"..\\x", named("..\\x"), PackFault::BadName},
      {"\\abs", named("\\abs"), PackFault::BadName},
      {"C:\\x", named("C:\\x"), PackFault::BadName},
      {"a\\..\\..\\x", named("a\\..\\..\\x"), PackFault::BadName},
      {"a/../x", named("a/../x"), PackFault::BadName},
      {"/abs", named("/abs"), PackFault::BadName},
      {"empty name", named(""), PackFault::BadName},
      {"trailing separator", named("a\\"), PackFault::BadName},
      {"1000 bytes", named(QByteArray(1000, 'n')), PackFault::BadName},
      {"control byte", named("a\x01"), PackFault::BadName},
      {"duplicate, case ignored", U32(polling::kPackMagic) + U32(2) + good + Member("GOOD.txt", ZStream("other")),
       PackFault::DuplicateName},
      {"file that is a folder of another", U32(polling::kPackMagic) + U32(2) + good + Member("good.txt\\x", ZStream("o")),
       PackFault::DuplicateName},
  };
}

// A refused pack leaves the target and its parent folder exactly as they were.
TEST_F(PackFormatTest, RefusesBadPacksWholeAndWritesNothing) {
  for (const BadPack& c : BadPacks()) {
    SCOPED_TRACE(c.label);
    QTemporaryDir work;
    WriteFile(work.filePath("target/keep.txt"), "local");
    // Valid members named good.txt would overwrite this file if members were put in place one at a
    // time.
    WriteFile(work.filePath("target/good.txt"), "local good");
    const QString pack = work.filePath("bad.qbd");
    WriteFile(pack, c.bytes);
    const QMap<QString, QByteArray> before = FolderFiles(work.path());
    // The file map does not show empty folders, so the entry names are compared as well.
    const QStringList entries = FolderEntries(work.path());
    PackFault fault = PackFault::None;
    EXPECT_FALSE(polling::UnpackFolder(work.filePath("target"), pack, polling::PackMemberExpand, &fault));
    EXPECT_EQ(fault, c.fault);
    EXPECT_EQ(FolderFiles(work.path()), before);
    EXPECT_EQ(FolderEntries(work.path()), entries);
    EXPECT_FALSE(polling::PackFaultText(fault, 2).isEmpty());
  }
}

// Python's zlib builds a pack of one member a byte over the largest a member may expand to:
// it is refused as what it is, and nothing it began to write is left.
TEST_F(PackFormatTest, AMemberOverItsLimitIsNamedAsSuch) {
  // The member is one byte over the limit but consists of zeros, so the pack itself stays small
  // and the excess shows only while it expands.
  ASSERT_TRUE(RunQbdScript("zeros", QString::number(polling::kPackMaxMemberBytes + 1), PackPath()));
  PackFault fault = PackFault::None;
  EXPECT_FALSE(polling::UnpackFolder(Out(), PackPath(), polling::PackMemberExpand, &fault));
  EXPECT_EQ(fault, PackFault::MemberTooLarge);
  // The target did not exist before, and a refusal must not create it either.
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"p.qbd"});
  EXPECT_EQ(polling::PackFaultText(fault, 2), QStringLiteral(u"файл пакета после распаковки больше 1024 МБ"));
}

// The limits of a whole pack (its members of zeros written by Python's zlib), small here: all
// members together and the free disk they would leave, counted as the members are expanded; a
// refused pack leaves nothing, staging folder included; a disk that fills while the members
// are written is named as a full disk.
TEST_F(PackFormatTest, ThePacksLimitsRefuseItWhole) {
  // Makes three members, z1 to z3, of 1000 zero bytes each, 3000 together.
  ASSERT_TRUE(RunQbdScript("zeros", "1000,1000,1000", PackPath()));
  struct Case {
    const char* label;
    qint64 member, expanded, free;
    PackFault fault;
  };
  constexpr qint64 reserve = 100;
  // The limits are inclusive. With 3100 bytes free, the 3000 expanded bytes leave exactly the
  // reserve of 100 and pass; with 3099 they would leave 99 and the pack is refused. Likewise 3000
  // passes as the total and 2999 does not.
  for (const Case& c : {Case{"all within", 1000, 3000, 3000 + reserve, PackFault::None},
                        Case{"a member over", 999, 3000, 1 << 20, PackFault::MemberTooLarge},
                        Case{"together over", 1000, 2999, 1 << 20, PackFault::ExpandedTooLarge},
                        Case{"not enough disk", 1000, 3000, 3000 + reserve - 1, PackFault::DiskFull}}) {
    SCOPED_TRACE(c.label);
    // Removes the result of the previous row; otherwise the files of the accepted pack would still
    // be there when a refused one is checked.
    QDir(Out()).removeRecursively();
    polling::PackLimits limits{c.member, c.expanded, reserve, [&c](const QString&) { return c.free; }};
    PackFault fault = PackFault::None;
    EXPECT_EQ(polling::UnpackFolder(Out(), PackPath(), polling::PackMemberExpand, &fault, limits), c.fault == PackFault::None);
    EXPECT_EQ(fault, c.fault);
    const QStringList all{"out", "out/z1", "out/z2", "out/z3", "p.qbd"};
    EXPECT_EQ(FolderEntries(dir.path()), c.fault == PackFault::None ? all : QStringList{"p.qbd"});
  }
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "the disk fills" : "a write fails");
    int calls = 0;
    qint64 free = 1 << 20;
    polling::PackLimits limits{1000, 3000, reserve, [&free](const QString&) { return free; }};
    // The first member is expanded normally and the second reports a failed write. In the "full"
    // round the free space also drops to 99, below the reserve of 100, and this alone turns the
    // reported CannotWrite into DiskFull.
    const auto failSecond = [&](const char* stored, qint64 size, const QString& t, qint64 max) {
      if (++calls < 2) return polling::PackMemberExpand(stored, size, t, max);
      if (full) free = reserve - 1;
      return polling::ZExpanded{polling::ZExpanded::End::CannotWrite, 0};
    };
    PackFault fault = PackFault::None;
    EXPECT_FALSE(polling::UnpackFolder(Out(), PackPath(), failSecond, &fault, limits));
    EXPECT_EQ(fault, full ? PackFault::DiskFull : PackFault::CannotWrite);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"p.qbd"});
  }
  EXPECT_EQ(polling::PackFaultText(PackFault::DiskFull, 2), QStringLiteral(u"недостаточно места на диске"));
  EXPECT_EQ(polling::PackFaultText(PackFault::ExpandedTooLarge, 3), "the pack expands to more than 2048 MB");
}

// A limit passed in the middle of a member's stream (members of 1 MiB of zeros by Python's
// zlib): the expansion stops within a block of the limit, nothing is moved into place, the
// staging folder goes, and the refusal names the limit; an old file of a member's name stays.
TEST_F(PackFormatTest, ALimitPassedInTheMiddleOfAMemberStopsItThere) {
  constexpr qint64 mib = 1 << 20, reserve = 4096, block = 64 * 1024;
  ASSERT_TRUE(RunQbdScript("zeros", QStringLiteral("%1,%1").arg(mib), PackPath()));
  struct Case {
    const char* label;
    // In the last two rows the first member takes 1 MiB of an allowance of 1.5 MiB, which leaves
    // half a MiB for the second. In the first row the member limit itself is half a MiB, so the
    // first member already stops there.
    qint64 member, expanded, free, stopAt;  // stopAt: where the second member's cap lies
    PackFault fault;
  };
  for (const Case& c : {Case{"a member over", mib / 2, 4 * mib, 8 * mib, mib / 2, PackFault::MemberTooLarge},
                        Case{"together over", mib, mib + mib / 2, 8 * mib, mib / 2, PackFault::ExpandedTooLarge},
                        Case{"the disk", mib, 4 * mib, mib + mib / 2 + reserve, mib / 2, PackFault::DiskFull}}) {
    SCOPED_TRACE(c.label);
    QDir(Out()).removeRecursively();
    // A file with a member's name is in place beforehand, so moving the finished first member
    // before the second is checked would be seen.
    WriteFile(Out("z1"), "old z1");
    QList<qint64> written;
    // Passes the call on to the real expander and notes how many bytes each member produced, which
    // shows where it stopped.
    const auto counted = [&](const char* stored, qint64 size, const QString& t, qint64 max) {
      const polling::ZExpanded out = polling::PackMemberExpand(stored, size, t, max);
      written << out.bytes;
      return out;
    };
    polling::PackLimits limits{c.member, c.expanded, reserve, [&c](const QString&) { return c.free; }};
    PackFault fault = PackFault::None;
    EXPECT_FALSE(polling::UnpackFolder(Out(), PackPath(), counted, &fault, limits));
    EXPECT_EQ(fault, c.fault);
    // If a member may have its full MiB, the first completes and the second fails, giving two
    // calls; otherwise there is only one.
    const bool firstWhole = c.member >= mib;
    ASSERT_EQ(written.size(), firstWhole ? 2 : 1);
    const qint64 stopped = written.last();
    // The expander has to pass the limit to notice it, so the count lies above it, but by no more
    // than one block of 64 KiB. Without the upper bound, a member expanded completely and refused
    // afterwards would pass too.
    EXPECT_GT(stopped, c.stopAt);
    EXPECT_LE(stopped, c.stopAt + block) << "the expansion goes on past its limit";
    EXPECT_EQ(FolderEntries(dir.path()), (QStringList{"out", "out/z1", "p.qbd"}));
    EXPECT_EQ(ReadFile(Out("z1")), "old z1");
  }
}

TEST_F(PackFormatTest, AMemberThatCannotTakeItsPlaceWritesNothing) {
  WriteFile(In("a.txt"), "new a");
  WriteFile(In("x"), "a file named x");
  ASSERT_TRUE(polling::PackFolder(In(), PackPath(), polling::PackMemberCompress));
  WriteFile(Out("a.txt"), "old a");
  // A folder stands where the file x should go. As a.txt comes first in the pack, keeping its old
  // text shows that the obstacle stops the whole pack and not just the member it concerns.
  QDir().mkpath(Out("x"));
  PackFault fault = PackFault::None;
  EXPECT_FALSE(polling::UnpackFolder(Out(), PackPath(), polling::PackMemberExpand, &fault));
  EXPECT_EQ(fault, PackFault::CannotWrite);
  EXPECT_EQ(ReadFile(Out("a.txt")), "old a");
}

TEST_F(PackFormatTest, AFailedPackLeavesTheOldPackAndNoTemporaryFile) {
  WriteFile(In("a.txt"), "a");
  WriteFile(In("b.txt"), "b");
  WriteFile(PackPath(), "old pack");
  int calls = 0;
  // The first file is compressed and the second refused without being tried, so the failure comes
  // when part of the new pack already exists.
  const auto failSecond = [&calls](const QString& s, const QString& t) {
    return ++calls < 2 && polling::PackMemberCompress(s, t);
  };
  PackFault fault = PackFault::None;
  EXPECT_FALSE(polling::PackFolder(In(), PackPath(), failSecond, &fault));
  EXPECT_EQ(calls, 2);
  // The new pack must not replace the old one until every member is done; the listing below also
  // rules out temporary files next to it.
  EXPECT_EQ(ReadFile(PackPath()), "old pack");
  EXPECT_EQ(FolderEntries(dir.path()), (QStringList{"in", "in/a.txt", "in/b.txt", "p.qbd"}));
}

TEST_F(PackFormatTest, ANameLongerThan999BytesRefusesThePack) {
  QString rel;
  // Each folder name has 199 letters, within the usual limit of 255 bytes for one name, so the
  // files can be created and only the joined name is too long for the pack.
  for (int i = 0; i < 5; ++i) rel += QString(199, QChar('d' + i)) + '/';
  WriteFile(In(rel + "f.txt"), "deep");  // 5 * 200 + 5 = 1005 bytes
  PackFault fault = PackFault::None;
  EXPECT_FALSE(polling::PackFolder(In(), PackPath(), polling::PackMemberCompress, &fault));
  EXPECT_EQ(fault, PackFault::BadName);
  EXPECT_FALSE(QFile::exists(PackPath()));
}

TEST_F(PackFormatTest, CodecReportsThePercentageAndRefusesTruncatedStreams) {
  WriteFile(In("plain"), QByteArray(5000, 'A'));
  WriteFile(In("empty"), {});
  // A result of 0 means failure, here because the output folder is missing.
  EXPECT_EQ(polling::CompressFileZ(In("empty"), Out("e.z"), 2), 0);  // no folder out/ yet
  QDir().mkpath(Out());
  // An empty file has no size to take a percentage of. The call still returns a value other than
  // 0, so success can be told from the failure above.
  EXPECT_EQ(polling::CompressFileZ(In("empty"), Out("e.z"), 2), 8);
  const int pct = polling::CompressFileZ(In("plain"), Out("p.z"), 1);
  // The result is the size of the compressed stream in percent of the 5000 input bytes, rounded.
  EXPECT_EQ(pct, qRound(100.0 * QFileInfo(Out("p.z")).size() / 5000));
  EXPECT_TRUE(polling::DecompressFileZ(Out("p.z"), Out("p"), 5000));
  EXPECT_EQ(ReadFile(Out("p")), QByteArray(5000, 'A'));
  // The cap is inclusive: 5000 bytes pass with a cap of 5000 and fail with 4999, and the failed
  // call must leave no partial output.
  EXPECT_FALSE(polling::DecompressFileZ(Out("p.z"), Out("capped"), 4999));
  EXPECT_FALSE(QFile::exists(Out("capped")));
  // Two bytes less cuts into the Adler-32, the last four bytes of a zlib stream. The data itself
  // is complete, so this fails only because the end of the stream is checked.
  WriteFile(Out("cut.z"), ReadFile(Out("p.z")).chopped(2));
  EXPECT_FALSE(polling::DecompressFileZ(Out("cut.z"), Out("cut"), 5000));
  EXPECT_FALSE(QFile::exists(Out("cut")));
}

}  // namespace
}  // namespace pollingtest
