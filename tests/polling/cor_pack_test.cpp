/*
 * Writes the files of one corrector into a .qbd pack, reads packs back, and checks that a restore
 * takes over the whole pack or leaves the local data as it was. StartCorPack sets the direction, 0
 * to write and 1 to read, and the matching step function is called until it returns false;
 * PackState carries names, step and stop flag between the calls. A restore expands the pack,
 * stages copies beside their targets and then renames them, which the kill test interrupts in a
 * child process. Most outcomes are judged by comparing snapshots of the data folder.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/core_registration.h"
#include "database/sqlite_connection.h"
#include "polling/packs/packs_register.h"
#include "polling/polling_register.h"
#include "polling/packs/synch_state.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

#include "pack_fixture.h"
#include "polling/packs/cor_pack.h"
#include "polling/packs/cor_pack_files.h"
#include "polling/packs/pack_format.h"
#include "polling_fixture.h"
#include "table_fixture.h"

namespace pollingtest {
namespace {

const QString kId = QStringLiteral("t000123");

class CorPackTest : public PollingTest {
 protected:
  // The registry is replaced by hooks. SelCorBD logs the identifier and answers with registered,
  // so a test chooses between a known and an unknown corrector. MeskField gives ТАВО-1.01 for
  // field 4 and 000123 for other fields, and the overwrite question is made up from these.
  CorPackTest() {
    auto& h = ctx().Part<polling::PackHooks>();
    h.SelCorBD = [this](const QString& id) {
      selected << id;
      return registered;
    };
    h.MeskField = [](int field) { return field == 4 ? QStringLiteral(u"ТАВО-1.01") : QStringLiteral("000123"); };
    h.LoadParFile = [this](const QString& id) { parFileRead << id; };
    h.OpenNewCorConfig = [this] { ++configOpened; };
    PrepareTables(ctx());
  }
  polling::PackState& pack() { return ctx().Part<polling::PackState>(); }
  QString PackPath() const { return home.Path("Mail_BD\\t000123.qbd"); }

  // The kind's table of the corrector as the program makes it, tagged; a table standing
  // there is replaced.
  QString MakeTable(quint32 bit, const QString& tag, const QString& id = kId) {
    // The result of FindKind is used without a check, so bit has to be one of the known kinds.
    QFile::remove(home.Path(database::TableRelPath(*database::FindKind(bit), id)));
    return MakeProgramTable(ctx(), bit, id, tag);
  }
  // The corrector's parameter file and its hourly and alarm tables.
  void MakeLocalFiles(const QString& tag) {
    // The tag sets one generation of files apart from another: after MakeLocalFiles("packed"), a
    // pack and MakeLocalFiles("local"), a snapshot shows which of the two is standing.
    home.Write("Param\\p_t000123.000", QByteArray(200, 'p') + tag.toLatin1());
    MakeTable(database::kind::nHour, tag);
    home.Write("nHour\\nh_t000123.val", "val " + tag.toLatin1());
    MakeTable(database::kind::Alarm, tag);
  }
  // The names go into PackState before StartCorPack. The step function does one part of the work
  // and returns false at the end; the guard of 100 keeps a run that never ends from hanging the
  // suite, so the checks after it fail instead.
  void Write() {
    pack().CurCorId = kId;
    pack().PackFileName = PackPath();
    polling::StartCorPack(ctx(), 0);
    for (int guard = 0; polling::PackCorStep(ctx()) && guard < 100; ++guard) {
    }
  }
  // Reading takes its name from PackOpenName and not from PackFileName, so a test can read a pack
  // that Write did not make.
  void Read(const QString& packPath) {
    pack().PackOpenName = packPath;
    polling::StartCorPack(ctx(), 1);
    for (int guard = 0; polling::UnpackCorStep(ctx()) && guard < 100; ++guard) {
    }
  }
  // Gives the names in the order the pack holds them, and the expected lists in the tests depend
  // on that order.
  QStringList MemberNames(const QString& packPath) {
    QStringList names;
    for (const auto& m : polling::ReadPackLayout(ReadFile(packPath)).members) names << QString::fromLatin1(m.name);
    return names;
  }
  // Snapshot of the data folder, path to content, without the packs in Mail_BD and the run's own
  // files in Current. The folder pack is kept in, so expanded files left there show up as a
  // difference. The loop goes on from the iterator erase returns, because the erased one is no
  // longer valid.
  QMap<QString, QByteArray> DataFiles() {
    auto all = FolderFiles(home.Path(""));
    for (auto it = all.begin(); it != all.end();)
      it = it.key().startsWith("Mail_BD/") || it.key().startsWith("Current/") ? all.erase(it) : std::next(it);
    return all;
  }

  bool registered = true;
  QStringList selected, parFileRead;
  int configOpened = 0;
};

// Kinds without a table are passed over without an error, so the identifier and the parameter file
// are enough for a pack. The work folder is gone once the run ends.
TEST_F(CorPackTest, ACorrectorWithoutTablesGivesItsIdentifierAndParameterFile) {
  home.Write("Param\\p_t000123.000", QByteArray(400, 'p'));
  Write();
  EXPECT_EQ(MemberNames(PackPath()), (QStringList{"id.000", "p_t000123.000"}));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"ФАЙЛ  \"") + PackPath() + QStringLiteral(u"\" ЗАПИСАН")});
  EXPECT_FALSE(QDir(home.Path("pack")).exists());
}

TEST_F(CorPackTest, APackReadBackRestoresEveryFileAndRemovesThoseItLacks) {
  MakeLocalFiles("packed");
  Write();
  EXPECT_EQ(MemberNames(PackPath()),
            (QStringList{"a_t000123.db", "id.000", "nh_t000123.db", "nh_t000123.val", "p_t000123.000"}));
  const auto packed = DataFiles();
  // The local set has the same names as the pack with other content, plus two files it lacks.
  // a_t000123.val belongs to the packed corrector and must go, or old values would stand beside
  // the restored table. nd_t000999.db belongs to another corrector and must stay, so the expected
  // state is the packed one with that single file added.
  MakeLocalFiles("local");
  home.Write("Alarm\\a_t000123.val", "a val the pack lacks");
  home.Write("nDay\\nd_t000999.db", "another corrector's table");
  Read(PackPath());
  EXPECT_EQ(home.ui().questions.value(0), QStringLiteral(u"в БД есть данные на корректор ТАВО-1.01 №000123 переписать?"));
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"В БД ЗАПИСАНО"));
  auto expected = packed;
  expected.insert("nDay/nd_t000999.db", "another corrector's table");
  EXPECT_EQ(DataFiles(), expected);
  EXPECT_EQ(selected, QStringList{kId});
  EXPECT_EQ(configOpened, 0);
}

TEST_F(CorPackTest, AnUnregisteredCorrectorOpensTheConfiguratorWithItsParameterFile) {
  MakeLocalFiles("packed");
  Write();
  // Removing the folder makes the restore create it again. The parameter file and the alarm table
  // are still there, yet no question is asked: it hangs on the answer of SelCorBD and not on files
  // found.
  QDir(home.Path("nHour")).removeRecursively();
  registered = false;
  Read(PackPath());
  EXPECT_TRUE(home.ui().questions.isEmpty());
  EXPECT_EQ(parFileRead, QStringList{kId});
  EXPECT_EQ(configOpened, 1);
  EXPECT_TRUE(home.Exists("nHour\\nh_t000123.db"));
}

TEST_F(CorPackTest, NoToOverwritingChangesNothing) {
  MakeLocalFiles("packed");
  Write();
  MakeLocalFiles("local");
  const auto before = DataFiles();
  // The No is given after the pack was expanded and before a local file is replaced, so the only
  // trace allowed is in the folder pack.
  home.ui().confirmAnswer = false;
  Read(PackPath());
  // The expanded pack stays in pack\ until the next run empties it.
  auto after = DataFiles();
  for (auto it = after.begin(); it != after.end();) it = it.key().startsWith("pack/") ? after.erase(it) : std::next(it);
  EXPECT_EQ(after, before);
}

TEST_F(CorPackTest, ACopyFailingMidwayLosesNothing) {
  MakeLocalFiles("packed");
  MakeTable(database::kind::nOper, "packed");
  Write();
  MakeLocalFiles("local");
  // A folder stands where the staging copy should go, so copying fails there. The files staged
  // before it must be removed again and no target may have been replaced.
  QDir().mkpath(home.Path("nOper/no_t000123.db.qbd-new"));  // the staging copy of a later file cannot be made
  const auto before = FolderFiles(home.Path(""));
  Read(PackPath());
  EXPECT_TRUE(home.ui().messages.last().startsWith(QStringLiteral(u"Ошибка\n")));
  auto after = FolderFiles(home.Path(""));
  // remove returns the number of entries taken out, so this also requires that Current/p.qbd is
  // there. It is then the one file that may differ from the state before the run.
  EXPECT_EQ(after.remove("Current/p.qbd"), 1);
  auto expected = before;
  expected.remove("Current/p.qbd");
  EXPECT_EQ(after, expected);
}

struct ForeignPack {
  const char* label;
  QString id;
  bool badTable;
};

// The first three packs fail by their identifier: ../../etc would lead out of the data folder, and
// t12345 is one character shorter than t000123. The fourth has a good identifier but an alarm
// table under the file name of the hourly kind. The refusal must come before the overwrite
// question, so questions stays empty.
TEST_F(CorPackTest, AForeignPackIsRefusedWithAReasonAndWritesNothing) {
  for (const ForeignPack& c : {ForeignPack{"path in the identifier", "../../etc", false},
                               ForeignPack{"short identifier", "t12345", false},
                               ForeignPack{"placeholder identifier", "0", false},
                               ForeignPack{"a .db that is no table of its kind", kId, true}}) {
    SCOPED_TRACE(c.label);
    QTemporaryDir src;
    WriteFile(src.filePath("id.000"), c.id.toLatin1() + "\r\n");
    // The table is made for t000999, so the files of the corrector under test are not touched. It
    // is made before the snapshot and therefore belongs to both sides of the comparison.
    if (c.badTable) ASSERT_TRUE(QFile::copy(MakeTable(database::kind::Alarm, "x", "t000999"), src.filePath("nh_t000123.db")));
    const QString packPath = home.Path("Mail_BD\\foreign.qbd");
    ASSERT_TRUE(RunQbdScript("pack", src.path(), packPath));
    MakeLocalFiles("local");
    const auto before = DataFiles();
    home.ui().messages.clear();
    Read(packPath);
    ASSERT_EQ(home.ui().messages.size(), 1);
    EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral(u"Ошибка\n"))) << home.ui().messages[0].toStdString();
    EXPECT_EQ(DataFiles(), before);
    EXPECT_TRUE(home.ui().questions.isEmpty());
  }
}

// The expected text is built with PackFaultText, so the test fixes which fault is reported and
// with which number, and leaves the wording free to change.
TEST_F(CorPackTest, ADamagedPackNamesItsReason) {
  home.Write("Mail_BD\\bad.qbd", QByteArray::fromHex("8819061801000000"));
  Read(home.Path("Mail_BD\\bad.qbd"));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Ошибка\n") + polling::PackFaultText(polling::PackFault::Truncated, 2)});
}

TEST_F(CorPackTest, AStoppedWriteLeavesNoPack) {
  MakeLocalFiles("packed");
  home.Write("Mail_BD\\t000123.qbd", "old pack");
  pack().CurCorId = kId;
  pack().PackFileName = PackPath();
  polling::StartCorPack(ctx(), 0);
  // Four steps bring the run to its middle. The stop flag is noticed by the next step, which
  // returns false and clears the work folder. The old pack must still be readable under its name,
  // so a new one may not take its place before it is complete.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(polling::PackCorStep(ctx()));
  pack().PackStop = 1;
  EXPECT_FALSE(polling::PackCorStep(ctx()));
  EXPECT_EQ(home.Read("Mail_BD\\t000123.qbd"), "old pack");
  EXPECT_FALSE(QDir(home.Path("pack")).exists());
}

TEST_F(CorPackTest, DataFileNamesFollowTheTableKinds) {
  EXPECT_EQ(polling::CorDataFileName(kId, 1, true), "Param\\p_t000123.000");
  EXPECT_EQ(polling::CorDataFileName(kId, 2, false), "nHour\\nh_t000123.db");
  EXPECT_EQ(polling::CorDataFileName(kId, 11, true), "Em\\z_t000123.val");
  EXPECT_EQ(polling::PackCopyFileName(kId, 10, false), "pack\\e_t000123.db");
  EXPECT_EQ(polling::CorDataFileName("..\\x", 2, false), "");
  EXPECT_EQ(polling::CorDataFileName(kId, 12, false), "");
}

// A table member holding a view, a trigger, an extra table or other columns, in a pack of the
// independent writer (Python's zlib): the whole pack is refused with the file and what it
// holds named, and nothing local changes.
TEST_F(CorPackTest, ATableMemberHoldingForeignObjectsRefusesThePack) {
  for (const ForeignChange& c : ForeignChanges("nHour")) {
    SCOPED_TRACE(c.label);
    QTemporaryDir src;
    WriteFile(src.filePath("id.000"), "t000123\r\n");
    WriteFile(src.filePath("p_t000123.000"), "from the pack");
    // A genuine hourly table is copied and the foreign statement is run on the copy, so that one
    // change is the sole reason for the refusal. With the message opening on the file's name and
    // containing c.found, a user can tell which member was at fault and why.
    ASSERT_TRUE(QFile::copy(MakeTable(database::kind::nHour, "packed", "t000999"), src.filePath("nh_t000123.db")));
    ASSERT_EQ(dbtest::RawExec(src.filePath("nh_t000123.db"), {c.sql}), "");
    ASSERT_TRUE(RunQbdScript("pack", src.path(), home.Path("Mail_BD\\foreign.qbd")));
    MakeLocalFiles("local");
    const auto before = DataFiles();
    home.ui().messages.clear();
    Read(home.Path("Mail_BD\\foreign.qbd"));
    ASSERT_EQ(home.ui().messages.size(), 1);
    const QString& m = home.ui().messages[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral(u"Ошибка\nФайл nh_t000123.db отклонён: "))) << m.toStdString();
    EXPECT_TRUE(m.contains(c.found)) << m.toStdString();
    EXPECT_EQ(DataFiles(), before);
  }
}

// A pack made where names ignore case (Python's zlib writes it): its members are found
// whatever their case, a new file takes the program's name and a local file keeps its own.
TEST_F(CorPackTest, MemberAndLocalNamesMatchWithoutRegardToCase) {
  QTemporaryDir src;
  WriteFile(src.filePath("ID.000"), "t000123\r\n");
  WriteFile(src.filePath("P_T000123.000"), "parameters from the pack");
  ASSERT_TRUE(QFile::copy(MakeTable(database::kind::nHour, "packed", "t000999"), src.filePath("NH_T000123.DB")));
  ASSERT_TRUE(QFile::copy(MakeTable(database::kind::Alarm, "packed", "t000999"), src.filePath("a_t000123.db")));
  ASSERT_TRUE(RunQbdScript("pack", src.path(), home.Path("Mail_BD\\upper.qbd")));
  // The local table gets an upper-case name while the pack holds a_t000123.db. A comparison of
  // exact names would put a second file beside it; the listing below would then show two, since
  // QDir's name filters ignore case by default.
  ASSERT_TRUE(QFile::rename(MakeTable(database::kind::Alarm, "local"), home.Path("Alarm\\A_T000123.DB")));
  Read(home.Path("Mail_BD\\upper.qbd"));
  EXPECT_EQ(home.ui().messages.value(0), QStringLiteral(u"В БД ЗАПИСАНО"));
  EXPECT_EQ(home.Read("nHour\\nh_t000123.db"), ReadFile(src.filePath("NH_T000123.DB")));
  EXPECT_EQ(home.Read("Param\\p_t000123.000"), "parameters from the pack");
  EXPECT_EQ(QDir(home.Path("Alarm")).entryList({"*t000123*"}, QDir::Files), QStringList{"A_T000123.DB"});
  EXPECT_EQ(home.Read("Alarm\\A_T000123.DB"), ReadFile(src.filePath("a_t000123.db")));
}

// The folder pack is the run's own work folder and is removed at the end, so a pack written into
// it would be lost. The run reports a write error and leaves no file there.
TEST_F(CorPackTest, APackIsNeverWrittenIntoTheWorkFolder) {
  MakeLocalFiles("packed");
  pack().CurCorId = kId;
  pack().PackFileName = home.Path("pack\\t000123.qbd");
  polling::StartCorPack(ctx(), 0);
  for (int guard = 0; polling::PackCorStep(ctx()) && guard < 100; ++guard) {
  }
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"ОШИБКА ПРИ ЗАПИСИ ФАЙЛА - \"") + pack().PackFileName + '"'});
  EXPECT_FALSE(QFile::exists(pack().PackFileName));
}

// The program's registration ends a running statement on the stop of a pack run in progress
// or of a synchronisation, and only then.
TEST_F(CorPackTest, TheRegistrationEndsAStatementOnTheStopOfARunInProgress) {
  polling::RegisterPacks(ctx());
  database::DbError error;
  auto conn = database::SqliteConnection::Open(MakeTable(database::kind::nHour, "x"), false, 0, &error);
  ASSERT_TRUE(conn);
  // The endless query can finish only by being interrupted, so a case that expects an end would
  // hang if the stop were not seen. The bounded one counts 100000 rows, which gives a stop raised
  // by mistake time to strike, and otherwise ends normally.
  const QString endless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c";
  const QString bounded = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 100000) SELECT count(*) FROM c";
  auto& synch = ctx().Part<polling::SynchState>();
  struct Case {
    const char* label;
    quint16 step;
    quint8 packStop, synStop;
    bool synRunning, ends;
  };
  // A stop flag counts only together with its run: PackStop with a PackStep other than 0, SynStop
  // with SynRunning. In the second and fourth case the flag is still 1 from a run that is over,
  // and the statement must go through.
  for (const Case& c : {Case{"pack run stopped", 7, 1, 0, false, true}, Case{"pack run ended", 0, 1, 0, false, false},
                        Case{"synchronisation stopped", 0, 0, 1, true, true},
                        Case{"synchronisation over", 0, 0, 1, false, false}}) {
    SCOPED_TRACE(c.label);
    pack().PackStep = c.step;
    pack().PackStop = c.packStop;
    synch.SynStop = c.synStop;
    synch.SynRunning = c.synRunning;
    const database::DbStatus st = database::Exec(conn->Handle(), c.ends ? endless : bounded);
    // Exec gives an empty status on success, so a value here means the statement was ended.
    EXPECT_EQ(st.has_value(), c.ends);
    if (st) EXPECT_EQ(st->code, SQLITE_INTERRUPT);
  }
}

constexpr char kKillHome[] = "TAVO_PACK_KILL_HOME";
constexpr char kKillAt[] = "TAVO_PACK_KILL_AT";

// The child: reads Mail_BD\t000123.qbd into the folder its parent named and is killed
// (SIGKILL) with every file staged ("staged") or after the first file was renamed into place.
TEST(PackKillChild, RestoreRun) {
  // The suite also meets this test in an ordinary run. Without the variable there is no folder to
  // work on, and it skips itself.
  const QString home = qEnvironmentVariable(kKillHome);
  if (home.isEmpty()) GTEST_SKIP() << "run by the restore kill test";
  shell::AppContext ctx{shell::ProgPaths(home)};
  ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
  PrepareTables(ctx);
  auto& h = ctx.Part<polling::PackHooks>();
  h.SelCorBD = [](const QString&) { return true; };
  h.MeskField = [](int) { return QString(); };
  auto& pack = ctx.Part<polling::PackState>();
  pack.PackOpenName = ctx.Path("Mail_BD\\t000123.qbd");
  polling::StartCorPack(ctx, 1);
  // At step 11 the files are staged and no target has been renamed. The child stops stepping there
  // and calls CommitStaged itself, so that its callback can place the kill between two renames.
  for (int guard = 0; pack.PackStep != 11 && guard < 100; ++guard) ASSERT_TRUE(polling::UnpackCorStep(ctx));
  ASSERT_EQ(pack.PackStep, 11);
  // SIGKILL cannot be caught, so no destructor or clean-up of the process runs and the folder
  // stays as a sudden end would leave it.
  if (qEnvironmentVariable(kKillAt) == "staged") std::raise(SIGKILL);
  polling::CommitStaged(ctx, [] { std::raise(SIGKILL); });
  ADD_FAILURE() << "the restore ended without its kill";
}

TEST_F(CorPackTest, ARestoreKilledBetweenTwoRenamesIsFinishedAtTheNextStart) {
  MakeLocalFiles("packed");
  Write();
  const auto packed = DataFiles();
  // Rebuild/dir.000 is taken out here and from the expected set below, so its presence or content
  // does not decide the comparison.
  const auto dataOnly = [this] {
    auto files = DataFiles();
    files.remove("Rebuild/dir.000");
    return files;
  };
  // The start-up hook PrepareDbFolders, called below in place of a real program start, gets its
  // recovery from this registration.
  polling::RegisterPacks(ctx());
  for (const char* at : {"staged", "renamed"}) {
    SCOPED_TRACE(at);
    MakeLocalFiles("local");
    home.Write("Alarm\\a_t000123.val", "a val the pack lacks");
    const auto local = DataFiles();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kKillHome, home.Path({}));
    env.insert(kKillAt, at);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    // The test program starts itself with a filter that picks the child alone. CrashExit then
    // proves that the child died by the signal; a skipped or failed child would exit normally and
    // stop the test here.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PackKillChild.RestoreRun"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();
    const auto killed = DataFiles();
    const bool renamed = QString(at) == "renamed";
    // The journal restore.000 appears only once renaming has begun, and it decides the direction
    // of the recovery. Expanded pack and staged copies exist in both cases.
    EXPECT_EQ(home.Exists("Current\\restore.000"), renamed);
    EXPECT_TRUE(home.Exists("Current\\p.qbd"));
    EXPECT_TRUE(home.Exists("nHour\\nh_t000123.db.qbd-new"));
    // Killed between two renames: the parameter file is the pack's, the tables still local.
    EXPECT_EQ(killed.value("Param/p_t000123.000"), (renamed ? packed : local).value("Param/p_t000123.000"));
    EXPECT_EQ(killed.value("nHour/nh_t000123.db"), local.value("nHour/nh_t000123.db"));

    // The next start: a journal is finished, a restore without one rolled back; nothing of
    // the run stays.
    shell::Call(ctx().Part<shell::MainHooks>().PrepareDbFolders);
    // With a journal the recovery must reach the packed state in full, which includes removing
    // a_t000123.val, a file the pack does not have. Without one the local set stays, that file
    // included.
    auto expected = renamed ? packed : local;
    expected.remove("Rebuild/dir.000");
    EXPECT_EQ(dataOnly(), expected);
    for (const char* left : {"Current\\restore.000", "Current\\p.qbd", "pack"}) EXPECT_FALSE(home.Exists(left)) << left;
    EXPECT_TRUE(QDir(home.Path({})).entryList({".qbd-unpack-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
  }
}

}  // namespace
}  // namespace pollingtest

namespace pollingtest {
namespace {

// The registrations the program runs for the core subsystems, the polling and the packs.
void RegisterAsProgram(shell::AppContext& ctx) {
  app::RegisterCoreSubsystems(ctx);
  polling::RegisterPolling(ctx);
  polling::RegisterPacks(ctx);
}

// A pack of one installation read into a fresh data folder of another, both through the
// program's own registration; the fresh one has its folders and default files but has not yet
// read its structure files, as when the pack is opened while its database start runs.
TEST(CorPackFreshHome, APackReadIntoAFreshFolderMakesTheRegistryFromItsStructure) {
  PollingHome first;
  RegisterAsProgram(first.ctx());
  PrepareTables(first.ctx());
  first.home.Write("Param\\p_t000123.000", QByteArray(200, 'p'));
  MakeProgramTable(first.ctx(), database::kind::nHour, kId, QStringLiteral("packed"));
  auto& written = first.ctx().Part<polling::PackState>();
  written.CurCorId = kId;
  written.PackFileName = first.home.Path("Mail_BD\\t000123.qbd");
  polling::StartCorPack(first.ctx(), 0);
  for (int guard = 0; polling::PackCorStep(first.ctx()) && guard < 100; ++guard) {
  }
  // The second half reads this pack, so the test ends here with the writer's messages if none was
  // made.
  ASSERT_TRUE(QFileInfo::exists(written.PackFileName)) << first.home.ui().messages.join(u'\n').toStdString();

  PollingHome second;
  RegisterAsProgram(second.ctx());
  shell::EnsureDataFolders(second.ctx());
  shell::InstallDefaultFiles(second.ctx(), QStringLiteral(":/defaults"));
  // Set by hand, because no database start is run for the second folder.
  second.ctx().shell.BDEnabled = 1;
  auto& read = second.ctx().Part<polling::PackState>();
  read.PackOpenName = written.PackFileName;
  polling::StartCorPack(second.ctx(), 1);
  for (int guard = 0; polling::UnpackCorStep(second.ctx()) && guard < 100; ++guard) {
  }
  // The fresh registry does not know the corrector, so the run opens the configurator window and
  // gives no message.
  EXPECT_TRUE(second.home.ui().messages.isEmpty()) << second.home.ui().messages.join(u'\n').toStdString();
  EXPECT_EQ(second.home.ui().opened, QStringList{QStringLiteral("TfEdCorBD:0")});
  // The registry table must have as many columns as the limit of its kind. This shows that the
  // structure was read when it was needed, although no start had loaded it.
  EXPECT_EQ(ForeignText(second.home.Path("Data\\Bd_Mesk.DB"), "SELECT COUNT(*) FROM pragma_table_info('Mesk')"),
            QString::number(database::FindKind(database::kind::Mesk)->limit));
  // The one row shows that the hourly table came over with its data and was not merely created
  // empty.
  EXPECT_EQ(ForeignText(second.home.Path("nHour\\nh_t000123.db"), "SELECT COUNT(*) FROM nHour"), QStringLiteral("1"));
}

}  // namespace
}  // namespace pollingtest
