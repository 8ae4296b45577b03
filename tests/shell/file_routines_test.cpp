/*
 * Tests of the shell's file helpers: deleting by mask, deleting a folder tree, lifting read-only
 * attributes, building save names and stamping names with the date. Except for the pure text
 * functions, they work on real files in a temporary home, whose paths are written with
 * backslashes. Stamps are read through the context's clock, which a test replaces with a fixed
 * one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "shell/file_routines.h"
#include "shell/file_stamps.h"
#include "shell/hooks.h"
#include "support/immutable_flag.h"
#include "support/temp_home.h"

namespace {

using namespace shell;
using testsupport::SetImmutable;

TEST(FileRoutines, PathDelimIfMissing) {
  // The result is what has to be appended, not the finished path: nothing after either kind of
  // slash, otherwise a backslash, also for an empty path.
  EXPECT_EQ(PathDelimIfMissing("C:\\Data\\"), "");
  EXPECT_EQ(PathDelimIfMissing("C:\\Data"), "\\");
  EXPECT_EQ(PathDelimIfMissing(""), "\\");
  EXPECT_EQ(PathDelimIfMissing("/opt/tavo/"), "");
}

TEST(FileRoutines, MaskDeletesMatchWithoutCase) {
  testsupport::TempHome home;
  // The names separate the masks. "_qsq1.db" is for DelFilesQsq, "Px.lck" and "p2.LCK" for
  // DelFilesLck, and the hidden ".h.val" must go with the other .val files. "c.dbf" only resembles
  // .db and "x.lck" lacks the leading P, so these two must survive.
  for (const char* name : {"a.db", "B.DB", "c.dbf", "d.val", "_qsq1.db", "Px.lck", "p2.LCK", "x.lck", ".h.val"})
    home.Write(QString("Data\\") + name, "x");
  State& s = home.ctx().shell;
  const QString data = home.Path("Data\\");
  // Called first, while "_qsq1.db" is still there and before the general .db mask runs. Each of
  // the two helpers that take the state sets its own flag: this one index 1, DelFilesLck index 0.
  EXPECT_TRUE(DelFilesQsq(s, data));
  EXPECT_EQ(s.DbCleanFlags[1], 1);
  EXPECT_EQ(s.DbCleanFlags[0], 0);
  // The folder is passed without a closing delimiter here, so the function has to supply it.
  EXPECT_TRUE(DelFilesLck(s, home.Path("Data")));
  EXPECT_EQ(s.DbCleanFlags[0], 1);
  EXPECT_TRUE(DelFilesDb(data));
  EXPECT_TRUE(DelFilesVal(data));
  // The result tells whether something was deleted: a second run over the same folder gives false,
  // and so does a missing folder.
  EXPECT_FALSE(DelFilesDb(data));
  EXPECT_FALSE(DelFilesVal(data));
  EXPECT_FALSE(DelFilesDb(home.Path("Missing\\")));
  QStringList left = QDir(data).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  EXPECT_EQ(left, (QStringList{"c.dbf", "x.lck"}));
}

TEST(FileRoutines, ResetFileAttrsMakesEntriesWritable) {
  testsupport::TempHome home;
  home.Write("Cur\\ro.txt", "x");
  const QString file = home.Path("Cur\\ro.txt");
  QFile::setPermissions(file, QFile::ReadOwner);
  EXPECT_TRUE(ResetFileAttrs(home.Path("Cur\\")));
  EXPECT_TRUE(QFileInfo(file).permissions() & QFile::WriteOwner);
  // A missing folder counts as success here, unlike in the deletes by mask.
  EXPECT_TRUE(ResetFileAttrs(home.Path("Missing\\")));
}

// Folders are told by being folders, whatever their other attributes.
TEST(FileRoutines, DelFolderTreeRemovesEverythingButFollowsNoLink) {
  testsupport::TempHome home;
  home.Write("Tree\\a.txt", "a");
  home.Write("Tree\\Sub\\b.txt", "b");
  home.Write("Tree\\Sub\\Deeper\\c.txt", "c");
  home.Write("Tree\\.hidden\\d.txt", "d");
  home.Write("Tree\\ReadOnly\\e.txt", "e");
  // For an ordinary user on a POSIX system, an entry cannot be removed from a folder without write
  // permission, so the delete has to restore that permission before it empties the folder.
  QFile::setPermissions(home.Path("Tree\\ReadOnly"), QFile::ReadOwner | QFile::ExeOwner);
  home.Write("Outside\\keep.txt", "k");
  // Both links lead out of the tree. The delete must remove the links themselves; walking through
  // "toDir" as if it were a normal folder would take "keep.txt" with it.
  ASSERT_TRUE(QFile::link(home.Path("Outside"), home.Path("Tree\\Sub\\toDir")));
  ASSERT_TRUE(QFile::link(home.Path("Outside\\keep.txt"), home.Path("Tree\\toFile")));

  EXPECT_TRUE(DelFolderTree(home.ctx(), home.Path("Tree\\")));
  EXPECT_FALSE(home.Exists("Tree"));
  EXPECT_TRUE(home.Exists("Outside\\keep.txt"));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST(FileRoutines, DelFolderTreeReportsTheFirstFailure) {
  testsupport::TempHome home;
  home.Write("Tree\\Sub\\locked.txt", "x");
  home.Write("Tree\\Sub\\Z\\other.txt", "y");
  const QString locked = home.Path("Tree\\Sub\\locked.txt");
  // Setting the flag depends on the file system and the user's rights, so the test is skipped
  // where it cannot be done.
  if (!SetImmutable(locked, true)) GTEST_SKIP() << "no way here to make a file undeletable";
  const bool done = DelFolderTree(home.ctx(), home.Path("Tree"));
  // Cleared before the checks, so that the temporary home can be removed however they turn out.
  SetImmutable(locked, false);
  EXPECT_FALSE(done);
  // Sub and Tree cannot go either while the locked file is in them, yet only the file itself is
  // named: the first failure is the one reported.
  EXPECT_EQ(home.ui().messages, QStringList{"Could NOT delete " + locked});
  EXPECT_TRUE(home.Exists("Tree\\Sub\\locked.txt"));
}

// The one rule of every save name: the extension of the chosen file name replaced, a "." in a
// folder kept; from the last "." by default (the report, pack, CSV, table, picture and
// snapshot names), from the first for the telemetry templates.
TEST(FileRoutines, ChangeFileExtReplacesTheExtensionOfTheFileNameOnly) {
  using shell::ExtStart;
  struct Case { const char* chosen; ExtStart start; const char* target; };
  const Case cases[] = {
      {"/home/a/Report/t004711.prt", ExtStart::LastDot, "/home/a/Report/t004711.prt"},
      {"/home/a/Report/t004711", ExtStart::LastDot, "/home/a/Report/t004711.prt"},
      {"/home/a/Report/t004711.txt", ExtStart::LastDot, "/home/a/Report/t004711.prt"},
      {"/home/a/my.dir/report", ExtStart::LastDot, "/home/a/my.dir/report.prt"},
      {"/home/a/my.dir/rep.2024.txt", ExtStart::LastDot, "/home/a/my.dir/rep.2024.prt"},
      {"C:\\my.dir\\report", ExtStart::LastDot, "C:\\my.dir\\report.prt"},
      {"/home/a/rep.", ExtStart::LastDot, "/home/a/rep.prt"},
      {"", ExtStart::LastDot, ""},
      {"/home/a/my.dir/rep.2024.txt", ExtStart::FirstDot, "/home/a/my.dir/rep.prt"},
      {"C:\\my.dir\\report", ExtStart::FirstDot, "C:\\my.dir\\report.prt"},
      {"/home/a/my.dir/report", ExtStart::FirstDot, "/home/a/my.dir/report.prt"},
      {"", ExtStart::FirstDot, ""},
  };
  // For "/home/a/my.dir/rep.2024.txt" the last dot gives "rep.2024.prt" and the first dot
  // "rep.prt"; the dot in "my.dir" counts in neither case. An empty name stays empty and does not
  // become ".prt".
  for (const Case& c : cases)
    EXPECT_EQ(shell::ChangeFileExt(c.chosen, ".prt", c.start), QString(c.target))
        << c.chosen << (c.start == ExtStart::FirstDot ? " from the first dot" : "");
}

TEST(FileRoutines, UniquePathCountsOnFromTwo) {
  testsupport::TempHome home;
  QDir().mkpath(home.Path("Report"));
  QStringList made;
  for (int i = 0; i < 3; ++i) {
    const QString path = shell::UniquePath(home.ctx(), "Report\\r_01", ".txt");
    // The file must really be created, because UniquePath goes by what exists on disk; without it
    // the next round would get the same name again.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    made << QFileInfo(path).fileName();
  }
  EXPECT_EQ(made, (QStringList{"r_01.txt", "r_01_2.txt", "r_01_3.txt"}));
  QFile::remove(home.Path("Report\\r_01_2.txt"));
  EXPECT_EQ(QFileInfo(shell::UniquePath(home.ctx(), "Report\\r_01", ".txt")).fileName(), "r_01_2.txt")
      << "a freed number is taken again";
}

TEST(FileStamps, StampsFromTheClock) {
  testsupport::TempHome home;
  AppContext& ctx = home.ctx();
  // Month, day, hour, minute and second all have one digit here, so the expected texts also prove
  // the padding: 7:08:09 on 5 March 2024 becomes 240305070809.
  ctx.SetClock(std::make_unique<FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))));
  EXPECT_EQ(StampYYMM(ctx), "2403");
  EXPECT_EQ(StampYYMMDD(ctx), "240305");
  EXPECT_EQ(StampYYMMDDhhmmss(ctx), "240305070809");
  EXPECT_EQ(CorNumDateStem(ctx), "000000_240305");
  QString number = "12345";
  // The lambda reads the variable by reference, so the number can be changed below without binding
  // the slot again. Five characters are too few and give "000000", as does an unbound slot; of
  // seven characters the first six are kept.
  ctx.Part<Hooks>().CorNumText = [&] { return number; };
  EXPECT_EQ(CorNumDateStem(ctx), "000000_240305");
  number = "1234567";
  EXPECT_EQ(CorNumDateStem(ctx), "123456_240305");
}

}  // namespace
