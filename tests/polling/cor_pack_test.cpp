#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "pack_fixture.h"
#include "polling/packs/cor_pack.h"
#include "polling/packs/cor_pack_files.h"
#include "polling/packs/pack_format.h"
#include "polling_fixture.h"

namespace pollingtest {
namespace {

const QString kId = QStringLiteral("t000123");

// An SQLite table file (through the SQLite library) holding one table and a row.
void MakeTable(const QString& path, const QString& table, const QString& value) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
  const QByteArray sql = ("CREATE TABLE \"" + table + "\" (v TEXT); INSERT INTO \"" + table + "\" VALUES ('" + value + "');").toUtf8();
  EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

class CorPackTest : public PollingTest {
 protected:
  CorPackTest() {
    auto& h = ctx().Part<polling::PackHooks>();
    h.SelCorBD = [this](const QString& id) {
      selected << id;
      return registered;
    };
    h.MeskField = [](int field) { return field == 4 ? QStringLiteral(u"ТАВО-1.01") : QStringLiteral("000123"); };
    h.LoadParFile = [this](const QString& id) { parFileRead << id; };
    h.OpenNewCorConfig = [this] { ++configOpened; };
    QDir().mkpath(home.Path("Mail_BD"));
  }
  polling::PackState& pack() { return ctx().Part<polling::PackState>(); }
  QString PackPath() const { return home.Path("Mail_BD\\t000123.qbd"); }

  // The corrector's parameter file and its hourly and alarm tables.
  void MakeLocalFiles(const QString& tag) {
    home.Write("Param\\p_t000123.000", QByteArray(200, 'p') + tag.toLatin1());
    MakeTable(home.Path("nHour\\nh_t000123.db"), "nHour", tag);
    home.Write("nHour\\nh_t000123.val", "val " + tag.toLatin1());
    MakeTable(home.Path("Alarm\\a_t000123.db"), "Alarm", tag);
  }
  void Write() {
    pack().CurCorId = kId;
    pack().PackFileName = PackPath();
    polling::StartCorPack(ctx(), 0);
    for (int guard = 0; polling::PackCorStep(ctx()) && guard < 100; ++guard) {
    }
  }
  void Read(const QString& packPath) {
    pack().PackOpenName = packPath;
    polling::StartCorPack(ctx(), 1);
    for (int guard = 0; polling::UnpackCorStep(ctx()) && guard < 100; ++guard) {
    }
  }
  QStringList MemberNames(const QString& packPath) {
    QStringList names;
    for (const auto& m : polling::ReadPackLayout(ReadFile(packPath)).members) names << QString::fromLatin1(m.name);
    return names;
  }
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
  home.ui().confirmAnswer = false;
  Read(PackPath());
  // The expanded pack stays in pack\ until the next run empties it.
  auto after = DataFiles();
  for (auto it = after.begin(); it != after.end();) it = it.key().startsWith("pack/") ? after.erase(it) : std::next(it);
  EXPECT_EQ(after, before);
}

TEST_F(CorPackTest, ACopyFailingMidwayLosesNothing) {
  MakeLocalFiles("packed");
  MakeTable(home.Path("nOper\\no_t000123.db"), "nOper", "packed");
  Write();
  MakeLocalFiles("local");
  QDir().mkpath(home.Path("nOper/no_t000123.db.qbd-new"));  // the staging copy of a later file cannot be made
  const auto before = FolderFiles(home.Path(""));
  Read(PackPath());
  EXPECT_TRUE(home.ui().messages.last().startsWith(QStringLiteral(u"Ошибка\n")));
  auto after = FolderFiles(home.Path(""));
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

TEST_F(CorPackTest, AForeignPackIsRefusedWithAReasonAndWritesNothing) {
  for (const ForeignPack& c : {ForeignPack{"path in the identifier", "../../etc", false},
                               ForeignPack{"short identifier", "t12345", false},
                               ForeignPack{"placeholder identifier", "0", false},
                               ForeignPack{"a .db that is no table of its kind", kId, true}}) {
    SCOPED_TRACE(c.label);
    QTemporaryDir src;
    WriteFile(src.filePath("id.000"), c.id.toLatin1() + "\r\n");
    if (c.badTable) MakeTable(src.filePath("nh_t000123.db"), "Alarm", "x");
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

}  // namespace
}  // namespace pollingtest
