/*
 * Checks how files and SQLite tables are brought from a synchronisation folder into the program
 * folder under instruction lines such as "1*Work\*a.txt". A test lays out both sides, the other
 * one in a temporary folder, then runs one line through ParseSynLine and RunSynLine or a whole
 * Work\SynDir.000 through RunSynInstructions. It then compares the local files, the gauge, the
 * messages and the missing sources listed in Current\ErrDS.000. Lines that copy by identifier take
 * their names from Current\SynCor.000 and the group line from Group\name_G.000, so those lists
 * must be written before the run. The last tests cover the program lookup, the rebuild list and
 * the preparation of the table folders.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "pack_fixture.h"
#include "polling/packs/data_upkeep.h"
#include "polling/packs/dir_synch.h"
#include "polling/packs/synch_state.h"
#include "polling_fixture.h"
#include "table_fixture.h"

namespace pollingtest {
namespace {

// Runs statements on an SQLite file (the SQLite library); the connection stays open.
class SqliteFile {
 public:
  // SQLite creates a missing file but not a missing folder, so the folder is made first.
  explicit SqliteFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3_open(QFile::encodeName(path).constData(), &db_);
  }
  ~SqliteFile() { sqlite3_close(db_); }
  // The text may hold several statements; they run in order up to the first error, which gives
  // false. A transaction begun here stays open for the next call on the same object.
  bool Exec(const QByteArray& sql) { return sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Gives -1 when the table cannot be read: a failed prepare leaves the statement null, stepping
  // it does not return a row, and finalizing null does nothing. The name is joined into the text
  // because SQL cannot bind a table name as a parameter.
  int Count(const char* table) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, (QByteArray("SELECT count(*) FROM ") + table).constData(), -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    // Must come before the connection is closed: sqlite3_close refuses while a statement is still
    // open.
    sqlite3_finalize(st);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

class DirSynchTest : public PollingTest {
 protected:
  // The folder path is set with its closing slash, and the list of missing sources starts as an
  // empty file, so what a test finds there was put there by its own run.
  DirSynchTest() {
    PrepareTables(ctx());
    ctx().shell.DirSynch = remote.path() + "/";
    home.Write("Current\\ErrDS.000", {});
  }
  // A table as the program makes it, moved to the same place in the synchronisation folder.
  QString RemoteTable(quint32 bit, const QString& id, const QString& tag) {
    // The table is made at its local place and then moved, so none is left there. A test that
    // needs a table on both sides has to make the local one after this call.
    const QString local = MakeProgramTable(ctx(), bit, id, tag);
    const QString rel = QDir(home.Path({})).relativeFilePath(local);
    QDir().mkpath(QFileInfo(RemotePath(rel)).absolutePath());
    // QFile::rename does not overwrite, so a table left from an earlier pass has to go first.
    QFile::remove(RemotePath(rel));
    EXPECT_TRUE(QFile::rename(local, RemotePath(rel)));
    return RemotePath(rel);
  }
  void Remote(const QString& rel, const QByteArray& bytes) { WriteFile(remote.filePath(rel), bytes); }
  QString RemotePath(const QString& rel) const { return remote.filePath(rel); }
  QStringList ErrDS() const { return Lines("Current\\ErrDS.000"); }
  int Gauge() { return ctx().Part<polling::SynchProgress>().Gauge; }
  // Runs one line without the instruction file, so nothing is read from Work\SynDir.000.
  void Run(const QString& line) { polling::RunSynLine(ctx(), polling::ParseSynLine(line)); }

  QTemporaryDir remote;
};

// Fields are cut at "*" and trimmed, and a "/" starts a remark, so "/ 4*nHour\*nh_" yields
// nothing. A first field that is not a number gives code 0 but keeps the other fields, and a fifth
// part does not run into the fourth: "7*a*b*c*d" has "c" there.
TEST_F(DirSynchTest, ParsesInstructionLines) {
  struct Case {
    const char* line;
    int code;
    const char* f2;
    const char* f4;
  };
  for (const Case& c : {Case{"1*Current\\ *SynCor.000 / the list", 1, "Current\\", ""},
                        Case{" 2 * nHour\\ * nh_ * .db", 2, "nHour\\", ".db"}, Case{"x*a*b", 0, "a", ""},
                        Case{"", 0, "", ""}, Case{"/ 4*nHour\\*nh_", 0, "", ""}, Case{"7*a*b*c*d", 7, "a", "c"}}) {
    SCOPED_TRACE(c.line);
    const polling::SynLine l = polling::ParseSynLine(c.line);
    EXPECT_EQ(l.code, c.code);
    EXPECT_EQ(l.field[1], c.f2);
    EXPECT_EQ(l.field[3], c.f4);
  }
}

TEST_F(DirSynchTest, TheCorrectorListSetsTheGaugeToTenTimesItsLines) {
  Remote("Current/SynCor.000", "t000001\r\nt000002\r\nt000003\r\n");
  Run("1*Current\\SynCor.000*/ corrector list");
  EXPECT_EQ(Lines("Current\\SynCor.000"), (QStringList{"t000001", "t000002", "t000003"}));
  // Three identifiers give 3 x 10 = 30.
  EXPECT_EQ(ctx().Part<polling::SynchProgress>().GaugeMax, 30);
}

TEST_F(DirSynchTest, EachIdentifierCopiesItsValFileBeforeItsTable) {
  // The padded identifier is to be trimmed, while the empty one and the one holding a path are to
  // be skipped, which leaves two that count.
  WriteLines("Current\\SynCor.000", {" t000001 ", "", "../../x", "t000002"});
  Run("4*nHour\\*nh_");
  // Two identifiers with two files each make 4. The gauge moves on for missing sources too, as
  // nothing lies on the other side yet.
  EXPECT_EQ(Gauge(), 4);
  // With every source missing, the list shows the order of the attempts: the .val file first, then
  // the table, one identifier after the other.
  EXPECT_EQ(ErrDS(), (QStringList{RemotePath("nHour/nh_t000001.val"), RemotePath("nHour/nh_t000001.db"),
                                  RemotePath("nHour/nh_t000002.val"), RemotePath("nHour/nh_t000002.db")}));
  // Emptied so that the second run, with all the sources in place, can be seen to add nothing.
  home.Write("Current\\ErrDS.000", {});
  for (const char* id : {"t000001", "t000002"}) {
    Remote(QString("nHour/nh_%1.val").arg(id), id);
    RemoteTable(database::kind::nHour, id, id);
  }
  Run("4*nHour\\*nh_");
  EXPECT_TRUE(ErrDS().isEmpty());
  EXPECT_EQ(home.Read("nHour\\nh_t000002.val"), "t000002");
  EXPECT_EQ(SqliteFile(home.Path("nHour\\nh_t000001.db")).Count("nHour"), 1);
  EXPECT_FALSE(QFile::exists(home.Path("x.val")));
}

// A run reads the corrector list and the group index for its lines; a line after one that
// brought a new list (under any spelling, or through the file a link points at) takes the new
// one.
TEST_F(DirSynchTest, LinesAfterACopyOfTheirListTakeTheNewList) {
  struct Case {
    const char* label;
    const char* list;   // the local list, "Current\\SynCor.000" or "Group\\name_G.000"
    const char* kept;   // where its lines are kept when the list is a link to them, else ""
    QStringList before, after;  // its lines, here and on the other side
    const char* line;   // the line that copies by the list
    const char* copy;   // the line that brings the other side's list
    QStringList files;  // what the two lines of the list bring
  };
  const QStringList params{"Param/p_t000001.000", "Param/p_t000002.000"};
  const QStringList groups{"Group/g1.000", "Group/g2.000"};
  for (const Case& c : {Case{"correctors", "Current\\SynCor.000", "", {"t000001"}, {"t000002"}, "2*Param\\*p_*.000",
                             "1*Current\\*SynCor.000", params},
                        Case{"correctors, other spelling", "Current\\SynCor.000", "", {"t000001"}, {"t000002"},
                             "2*Param\\*p_*.000", "1*CURRENT\\*syncor.000", params},
                        Case{"correctors through a link", "Current\\SynCor.000", "Work\\ids.000", {"t000001"}, {"t000002"},
                             "2*Param\\*p_*.000", "1*Work\\*ids.000", params},
                        Case{"groups", "Group\\name_G.000", "", {"1/g1.000/A"}, {"1/g2.000/B"}, "5*Group\\",
                             "1*Group\\*name_G.000", groups}}) {
    // Each case starts without the folders and the list of the one before, or files already
    // brought over would hide a line that copied nothing.
    SCOPED_TRACE(c.label);
    QDir(home.Path("Param")).removeRecursively();
    QDir(home.Path("Group")).removeRecursively();
    QDir(home.Path("Work")).removeRecursively();
    QFile::remove(home.Path(c.list));
    // In the linked case the list is a link to the kept file, and the other side's list lies at
    // the kept file's place. The copy line then never names the list, yet changes what it reads.
    if (*c.kept) {
      WriteLines(c.kept, c.before);
      ASSERT_TRUE(QFile::link(home.Path(c.kept), home.Path(c.list)));
      Remote(QString(c.kept).replace('\\', '/'), Cp1251Lines(c.after));
    } else {
      WriteLines(c.list, c.before);
      Remote(QString(c.list).replace('\\', '/'), Cp1251Lines(c.after));
    }
    // Each file holds its own path as content, so a file copied under the wrong name shows up.
    for (const QString& f : c.files) Remote(f, f.toUtf8());
    // The same line stands before and after the copy. For the correctors the first brings
    // p_t000001.000 and the second p_t000002.000; with the list read once for the whole run the
    // second file would not arrive.
    WriteLines("Work\\SynDir.000", {c.line, c.copy, c.line});
    home.Write("Current\\ErrDS.000", {});
    polling::RunSynInstructions(ctx(), {});
    EXPECT_EQ(Lines(c.list), c.after);
    for (const QString& f : c.files) EXPECT_EQ(home.Read(f), f.toUtf8()) << f.toStdString();
    EXPECT_TRUE(ErrDS().isEmpty()) << ErrDS().join('|').toStdString();
  }
}

// A missing source after a copy that replaced the list of missing sources (under its name, or
// the file it links to) is listed in the new list.
TEST_F(DirSynchTest, AMissingSourceAfterACopyOfTheMissingListIsListedInTheNewOne) {
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "through a link" : "by its name");
    QDir(home.Path("Work")).removeRecursively();
    QFile::remove(home.Path("Current\\ErrDS.000"));
    const QString kept = link ? QStringLiteral("Work/err.000") : QStringLiteral("Current/ErrDS.000");
    if (link) {
      home.Write("Work\\err.000", {});
      ASSERT_TRUE(QFile::link(home.Path(kept), home.Path("Current\\ErrDS.000")));
    } else {
      home.Write("Current\\ErrDS.000", {});
    }
    Remote(kept, "remote\r\n");
    // Both a.txt and b.txt are missing on the other side. The entry for a.txt goes into the old
    // list and is lost when the copy replaces it; the entry for b.txt must follow the line
    // "remote" in the new one.
    WriteLines("Work\\SynDir.000", {"1*Work\\*a.txt", "1*" + QString(kept).replace('/', "\\*"), "1*Work\\*b.txt"});
    polling::RunSynInstructions(ctx(), {});
    EXPECT_EQ(Lines(kept), (QStringList{"remote", RemotePath("Work/b.txt")}));
  }
}

// The instruction file in the code page, lines ending in CR LF, LF or nothing: of each line the
// first 255 characters are the instruction.
TEST_F(DirSynchTest, EachLineOfTheInstructionsIsReadToItsFirst255Characters) {
  // The instruction start has 8 characters and the name 243 + 4 = 247, together 255. The word
  // "beyond" added below falls past the limit, so the name stays whole.
  const QString longName = QString(243, 'n') + ".txt";  // "1*Work\*" and it are 255 characters
  for (const QString& name : {longName, QStringLiteral(u"Отчёт.txt"), QStringLiteral("lf.txt"), QStringLiteral("last.txt")})
    Remote("Work/" + name, name.toUtf8());
  home.Write("Work\\SynDir.000", Cp1251Lines({"1*Work\\*" + longName + "beyond", QStringLiteral(u"1*Work\\*Отчёт.txt"), "   "}) +
                                     "1*Work\\*lf.txt\n1*Work\\*last.txt");
  polling::RunSynInstructions(ctx(), {});
  for (const QString& name : {longName, QStringLiteral(u"Отчёт.txt"), QStringLiteral("lf.txt"), QStringLiteral("last.txt")})
    EXPECT_EQ(home.Read("Work\\" + name), name.toUtf8()) << name.toStdString();
  EXPECT_TRUE(ErrDS().isEmpty()) << ErrDS().join('|').toStdString();
  // Four copies are counted; the line of blanks adds nothing.
  EXPECT_EQ(Gauge(), 4);
}

TEST_F(DirSynchTest, NonNumberAndEmptyLinesDoNothing) {
  Remote("Work/a.txt", "a");
  // "x" is read as code 0, the same as the written 0, and the blank line has no code, so a.txt
  // stays where it is although the source exists.
  WriteLines("Work\\SynDir.000", {"x*Work\\*a.txt", "   ", "0*Work\\*a.txt"});
  polling::RunSynInstructions(ctx(), {});
  EXPECT_EQ(Gauge(), 0);
  EXPECT_FALSE(home.Exists("Work\\a.txt"));
}

// A source that is absent on the other side takes the local file with it, and its path is listed
// once. This differs from a copy that fails, which leaves the local file alone.
TEST_F(DirSynchTest, AMissingSourceRemovesTheLocalFileOnce) {
  home.Write("Data\\Bd_Mesk.db", "local");
  Run("1*Data\\*Bd_Mesk.db");
  EXPECT_FALSE(home.Exists("Data\\Bd_Mesk.db"));
  EXPECT_EQ(ErrDS(), QStringList{RemotePath("Data/Bd_Mesk.db")});
}

TEST_F(DirSynchTest, AFailedCopyKeepsTheLocalFile) {
  home.Write("Work\\list.000", "local");
  Remote("Work/list.000", "remote");
  // The new content is first written beside the target with ".syn-new" added to the name. A folder
  // of that name blocks this step, so the target has not been touched when the error is reported.
  QDir().mkpath(home.Path("Work/list.000.syn-new"));  // the copy beside it cannot be made
  Run("1*Work\\*list.000");
  EXPECT_EQ(home.Read("Work\\list.000"), "local");
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral(u"Ошибка! при копировании файла ")));
}

TEST_F(DirSynchTest, NamesFromTheOtherSideStayInsideTheProgramFolderAndOutOfRebuild) {
  Remote("Rebuild/Wum_KF.exe", "tool");
  Remote("Group/g1.000", "group");
  Remote("Group/evil", "x");
  // The middle part of a group line is the file name. The first is plain and gets copied; the
  // other two lead out of the folder by ".." or by a drive.
  WriteLines("Group\\name_G.000", {"1/g1.000/Первая", "0/../../evil/Вторая", "0/C:\\evil/Третья"});
  // Includes the name of the test's own home folder, so the files looked for outside it are not
  // confused with those of another test running beside this one.
  const QString escaped = "escaped_" + QDir(home.Path("")).dirName();
  for (const QString& line : {QString("1*Rebuild\\*Wum_KF.exe"), "1*..\\*" + escaped, QString("1*\\*abs"),
                              "3*Work\\*..\\..\\" + escaped, QString("5*Group\\")})
    Run(line);
  EXPECT_FALSE(home.Exists("Rebuild\\Wum_KF.exe"));
  EXPECT_EQ(home.Read("Group\\g1.000"), "group");
  // Of the five lines just run, g1.000 is the one file that counts. Wum_KF.exe is there to be
  // copied, but the Rebuild folder takes nothing.
  EXPECT_EQ(Gauge(), 1);
  EXPECT_FALSE(QFile::exists(QDir(home.Path("")).absoluteFilePath("../" + escaped)));
  EXPECT_FALSE(QFile::exists(QDir(home.Path("")).absoluteFilePath("../" + escaped + ".val")));
}

TEST_F(DirSynchTest, StopEndsTheRunAfterTheCurrentLine) {
  for (const char* n : {"a", "b", "c"}) Remote(QString("Work/%1.txt").arg(n), n);
  WriteLines("Work\\SynDir.000", {"1*Work\\*a.txt", "1*Work\\*b.txt", "1*Work\\*c.txt"});
  Remote("Tavo_V.exe", "program");
  int lines = 0;
  home.ui().confirmAnswer = false;
  // The version marker is not the point here: the run goes through the instructions alone.
  polling::RunSynInstructions(ctx(), [&] {
    // The stop is set inside the callback, at its third call, which comes before c.txt is copied.
    // What was copied up to then stays.
    if (++lines == 3) polling::StopDirSynch(ctx());
  });
  EXPECT_TRUE(home.Exists("Work\\a.txt"));
  EXPECT_TRUE(home.Exists("Work\\b.txt"));
  EXPECT_FALSE(home.Exists("Work\\c.txt"));
}

// The answer decides whether loading goes on: yes gives result 1, no gives 0. The start time is
// recorded either way.
TEST_F(DirSynchTest, AFolderWithoutTheProgramAsksWhetherToLoadWithoutSynchronisation) {
  for (bool yes : {true, false}) {
    home.ui().confirmAnswer = yes;
    home.ui().questions.clear();
    polling::RunDirSynch(ctx(), {});
    EXPECT_EQ(home.ui().questions,
              QStringList{QStringLiteral(u"Проверьте \"путь синхронизации\"!!! Загрузку без синхронизации продолжить?")});
    EXPECT_EQ(ctx().Part<polling::SynchState>().SynchResult, yes ? 1 : 0);
    EXPECT_EQ(ctx().Part<polling::SynchState>().SynStartTime, "07:08:09");
  }
  // With Tavo_V.exe present the folder counts as a synchronisation folder, so the next run gets
  // past the first question and asks about the version instead.
  Remote("Tavo_V.exe", "program");
  EXPECT_TRUE(polling::IsSynchFolder(remote.path()));
  polling::RunDirSynch(ctx(), {});
  EXPECT_EQ(home.ui().questions.last(), QStringLiteral(u"Ошибка версии !!! Загрузку без синхронизации продолжить?"));
}

// A table in the middle of a write transaction comes over as it was last committed.
TEST_F(DirSynchTest, ATableBeingWrittenCopiesConsistently) {
  SqliteFile writer(RemoteTable(database::kind::nDay, "t000001", "committed"));
  // The helper copy of the row has its dNum set to NULL, so inserting it twice does not repeat the
  // number of the row already there.
  ASSERT_TRUE(writer.Exec("CREATE TEMP TABLE x AS SELECT * FROM nDay; UPDATE x SET dNum = NULL;"));
  // BEGIN IMMEDIATE takes the write lock at once, and the two new rows stay uncommitted while the
  // copy is made.
  ASSERT_TRUE(writer.Exec("BEGIN IMMEDIATE; INSERT INTO nDay SELECT * FROM x; INSERT INTO nDay SELECT * FROM x;"));
  WriteLines("Current\\SynCor.000", {"t000001"});
  Run("2*nDay\\*nd_*.db");
  SqliteFile copy(home.Path("nDay\\nd_t000001.db"));
  // The one committed row is there and the two pending ones are not; after the COMMIT the same
  // line brings 1 + 2 = 3.
  EXPECT_EQ(copy.Count("nDay"), 1);
  ASSERT_TRUE(writer.Exec("COMMIT;"));
  Run("2*nDay\\*nd_*.db");
  EXPECT_EQ(SqliteFile(home.Path("nDay\\nd_t000001.db")).Count("nDay"), 3);
}

// Installations exchange folders made where names ignore case: code 3 finds the registry and
// the gas table under their real names and replaces the local ones.
TEST_F(DirSynchTest, CodeThreeCopiesTheRegistryAndTheGasTableUnderTheirRealNames) {
  for (quint32 bit : {database::kind::Mesk, database::kind::Gas}) {
    const QString remotePath = RemoteTable(bit, {}, "remote");
    // Made after the remote table, since building that one moves the table away from this same
    // local path.
    const QString local = MakeProgramTable(ctx(), bit, {}, "local");
    const QString name = QFileInfo(local).fileName();
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(QFileInfo(remotePath).fileName(), name);
    home.Write("Current\\ErrDS.000", {});
    // The extension is cut off, so Bd_Gas.DB is asked for as "Data\*Bd_Gas" and the line itself
    // has to find the table's real name.
    Run("3*Data\\*" + name.chopped(3));
    EXPECT_EQ(TableTag(ctx(), local, bit), "remote");
    // The missing .val file is listed, but it does not keep the table from being replaced.
    EXPECT_EQ(ErrDS(), QStringList{RemotePath("Data/" + name.chopped(3) + ".val")});
    EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join('|').toStdString();
  }
  // Exactly one file per table: a copy under another case of the extension would stand here as an
  // extra name.
  EXPECT_EQ(QDir(home.Path("Data")).entryList(QDir::Files), (QStringList{"Bd_Gas.DB", "Bd_Mesk.DB"}));
}

// With no local file yet, the copy takes the other side's spelling, List.TXT. When a local
// list.txt already exists it is replaced under its own name, whatever case the line or the other
// side uses.
TEST_F(DirSynchTest, NamesMatchWithoutRegardToCaseOnBothSidesAndANewFileTakesTheOtherSpelling) {
  Remote("WORK/List.TXT", "remote");
  Run("1*Work\\*list.txt");
  EXPECT_EQ(home.Read("Work\\List.TXT"), "remote");
  home.Write("Work\\list.txt", "local");
  QFile::remove(home.Path("Work\\List.TXT"));
  Run("1*Work\\*LIST.txt");
  EXPECT_EQ(home.Read("Work\\list.txt"), "remote");
  EXPECT_EQ(QDir(home.Path("Work")).entryList({"list.txt"}, QDir::Files), QStringList{"list.txt"});
}

// The instructions of another installation that bring a table holding a view, a trigger, an
// extra table or other columns: each is refused whole with a message naming the file and what
// it holds, and the local table stays as it was.
TEST_F(DirSynchTest, AForeignTableIsRefusedWholeAndTheLocalOneKept) {
  Remote("Current/SynCor.000", "t000123\r\n");
  Remote("Tavo_V.exe", "program");
  RemoteTable(database::kind::Mesk, {}, "remote");
  // The foreign table comes last, after the corrector list it needs and after a table in good
  // order, so the run also shows that a refusal does not undo the lines before it.
  WriteLines("Work\\SynDir.000", {"1*Current\\*SynCor.000", "1*Data\\*Bd_Mesk.DB", "4*nHour\\*nh_"});
  for (const ForeignChange& c : ForeignChanges("nHour")) {
    SCOPED_TRACE(c.label);
    const QString foreign = RemoteTable(database::kind::nHour, "t000123", "remote");
    const QString local = MakeProgramTable(ctx(), database::kind::nHour, "t000123", "local");
    ASSERT_EQ(dbtest::RawExec(foreign, {c.sql}), "");
    // The messages of the previous change are dropped, as exactly one is expected for each.
    home.ui().messages.clear();
    polling::RunSynInstructions(ctx(), {});
    EXPECT_EQ(TableTag(ctx(), local, database::kind::nHour), "local");
    ASSERT_EQ(home.ui().messages.size(), 1);
    const QString& m = home.ui().messages[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral(u"Файл ") + foreign + QStringLiteral(u" отклонён: "))) << m.toStdString();
    EXPECT_TRUE(m.contains(c.found)) << m.toStdString();
    // The rejected copy must not stay behind beside the local table.
    EXPECT_FALSE(QFile::exists(local + ".syn-new"));
    EXPECT_EQ(TableTag(ctx(), home.Path("Data\\Bd_Mesk.DB"), database::kind::Mesk), "remote");
  }
}

TEST_F(DirSynchTest, FindsARunningProgramByItsFileNameWhateverTheCase) {
  QProcess p;
  // exec -a gives the sleeping process a Windows path as its argument zero, so it can be found as
  // Wum_KF.exe without such a program.
  p.start("bash", {"-c", "exec -a 'C:\\Prog\\Rebuild\\Wum_KF.exe' sleep 20"});
  ASSERT_TRUE(p.waitForStarted());
  bool seen = false;
  // The shell needs a moment to turn into the renamed process, so the lookup is repeated for up to
  // 100 x 20 ms, about 2 s.
  for (int i = 0; i < 100 && !seen; ++i) {
    seen = polling::IsExeRunning("wum_kf.exe", false);
    if (!seen) QThread::msleep(20);
  }
  EXPECT_TRUE(seen);
  // With true the whole path has to match, so the bare file name is not enough; case is ignored in
  // both modes.
  EXPECT_FALSE(polling::IsExeRunning("wum_kf.exe", true));
  EXPECT_TRUE(polling::IsExeRunning("C:\\PROG\\Rebuild\\Wum_KF.exe", true));
  p.kill();
  p.waitForFinished();
}

TEST_F(DirSynchTest, TheRebuildListNamesThirteenFolders) {
  ASSERT_TRUE(polling::WrRebuildDirList(ctx()));
  const QStringList lines = Lines("Rebuild\\dir.000");
  // Stops the test here on a wrong count, since the lines below read the entries 10 and 12.
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], home.Path("Data"));
  EXPECT_EQ(lines[10], home.Path("Join\\j_2403\\"));
  EXPECT_EQ(lines[12], home.Path("Em"));
}

// A journal beside a table can be what SQLite needs to roll back an interrupted transaction.
// Deleting it with the lock files could leave the table half written.
TEST_F(DirSynchTest, LockCleanUpKeepsHotJournals) {
  home.Write("nHour\\nh_t000001.db-journal", "hot");
  home.Write("nHour\\PDOXUSRS.LCK", "x");
  polling::PrepareDbFolders(ctx());
  EXPECT_TRUE(home.Exists("nHour\\nh_t000001.db-journal"));
}

}  // namespace
}  // namespace pollingtest
