/*
 * Checks that table files are accepted only with a schema the program could have made. The fixture
 * lets the program create a genuine hourly table; the tests change that file or a copy, or build
 * new ones, through RawExec, which bypasses the program's settings. They then look at the schema
 * comparison of ForeignTableFault, the set-aside at start by RefuseForeignTables, and the settings
 * and stop requests of connections. An empty fault text or an empty optional error means success,
 * so many expectations read inverted.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "database/field_index.h"
#include "database/open_routines.h"
#include "database/sqlite_connection.h"
#include "database/sqlite_file_check.h"
#include "database/start_table_check.h"
#include "database/table_set.h"
#include "db_fixture.h"

namespace {

namespace kind = database::kind;

const QString kId = QStringLiteral("t000123");

// GoogleTest builds a new fixture for each test, so every test has its own folder and may alter
// the file at path without affecting the others.
class ForeignTableTest : public ::testing::Test {
 protected:
  ForeignTableTest() {
    // The hourly table as the program makes it: its open routine, a row, an index of its own.
    database::OpenTabBD(home.ctx(), kind::nHour, kId);
    // The index is part of the accepted state: the first test then also shows that the check lets
    // the program's own index pass.
    EXPECT_TRUE(database::EnsureFieldIndex(home.ts().Store(), {kind::nHour, kId}, QStringLiteral("hDateTime")));
    path = home.Path("nHour\\nh_t000123.db");
  }
  QString Fault(const QString& file) {
    return database::ForeignTableFault(home.ctx(), file, *database::FindKind(kind::nHour));
  }

  dbtest::DbHome home;
  QString path;
};

TEST_F(ForeignTableTest, WhatTheProgramMakesPassesAndEveryForeignObjectIsNamed) {
  ASSERT_EQ(Fault(path), "");
  // A view in place of the table that runs for as long as its author wants.
  const QByteArray view =
      "ALTER TABLE nHour RENAME TO other; CREATE VIEW nHour AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 "
      "FROM c LIMIT 100000000) SELECT other.* FROM other, c;";
  struct Case {
    const char* label;
    QByteArray sql;
    std::vector<const char16_t*> found;  // every part the message must hold
  };
  // The view case gives three findings, since the rename leaves no nHour table, adds one named
  // other and frees the name for the view. A known index name does not help when the columns
  // differ. In the last case hIdentif comes back at the end and as INTEGER, so both its place and
  // its type change.
  const QList<Case> cases = {
      {"the view", view, {u"нет таблицы \"nHour\"", u"представление \"nHour\"", u"таблица \"other\""}},
      {"a trigger that writes elsewhere",
       "CREATE TABLE log(x); CREATE TRIGGER t AFTER INSERT ON nHour BEGIN INSERT INTO log VALUES (new.hNum); END;",
       {u"таблица \"log\"", u"триггер \"t\""}},
      {"an extra table", "CREATE TABLE extra(a, b);", {u"таблица \"extra\""}},
      {"an index of another name", "CREATE INDEX ix_evil ON nHour(hIdentif, hNum);", {u"индекс \"ix_evil\""}},
      {"an index named as the program's but on other columns", "CREATE INDEX ix_hIdentif ON nHour(hNum);",
       {u"индекс \"ix_hIdentif\""}},
      {"a wrong column set",
       "DROP TABLE nHour; CREATE TABLE \"nHour\"(\"hNum\" INTEGER PRIMARY KEY AUTOINCREMENT,\"hSerialNum\" VARCHAR(12));",
       {u"поля таблицы \"nHour\" не совпадают со структурой Work\\Bd_nHour.txt (поле 2 \"hIdentif\")"}},
      {"a field of another type", "ALTER TABLE nHour DROP COLUMN hIdentif; ALTER TABLE nHour ADD COLUMN hIdentif INTEGER;",
       {u"не совпадают со структурой"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const QString copy = home.Path("Current\\case.db");
    // QFile::copy does not overwrite, so the copy of the previous case has to go first.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_EQ(dbtest::RawExec(copy, {c.sql}), "");
    const QString fault = Fault(copy);
    for (const char16_t* part : c.found)
      EXPECT_TRUE(fault.contains(QString::fromUtf16(part))) << fault.toStdString() << " / " << QString::fromUtf16(part).toStdString();
  }
}

TEST_F(ForeignTableTest, TheSameNamesWithOtherConstraintsAreRefused) {
  // The columns and types the structure gives, but a table that refuses every write or sorts
  // otherwise: only the program's own statement passes.
  const auto rows = dbtest::RawRows(path, {}, "SELECT sql FROM sqlite_master WHERE name = 'nHour'");
  ASSERT_EQ(rows.size(), 1);
  const QString sql = rows[0].value("sql").toString();
  QString checked = sql;
  // Goes in before the closing parenthesis that ends the statement. The constraint is false for
  // every row, so no insert can succeed, while the column list stays as it was.
  checked.insert(checked.size() - 1, ",CHECK (0)");
  QString collated = sql;
  collated.replace("\"hSerialNum\" VARCHAR(12)", "\"hSerialNum\" VARCHAR(12) COLLATE NOCASE");
  // If the text to replace were not found, collated would equal sql and the loop would quietly
  // treat it as the accepted case.
  ASSERT_NE(collated, sql);
  for (const QString& create : {sql, checked, collated}) {
    SCOPED_TRACE(create.toStdString());
    const QString copy = home.Path("Current\\case.db");
    QFile::remove(copy);
    ASSERT_EQ(dbtest::RawExec(copy, {create}), "");
    EXPECT_EQ(Fault(copy).contains(u"не совпадают со структурой"), create != sql) << Fault(copy).toStdString();
  }
}

TEST_F(ForeignTableTest, FilesThatAreNoSqliteTableAreRefusedInTheInterfaceLanguage) {
  home.Write("Current\\text.db", "just text");
  // The length 16 takes in the zero byte that ends the SQLite signature. The file begins like a
  // database, but the 100 bytes after it are no valid header, so looking at the signature alone
  // would not refuse it.
  home.Write("Current\\cut.db", QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\xff'));
  for (const char* f : {"Current\\text.db", "Current\\cut.db"}) EXPECT_NE(Fault(home.Path(f)), "") << f;
  EXPECT_EQ(Fault(home.Path("Current\\text.db")), QStringLiteral(u"не файл таблицы SQLite"));
  home.ctx().shell.LangUI = 3;
  EXPECT_EQ(Fault(home.Path("Current\\text.db")), "not an SQLite table file");
  EXPECT_EQ(database::RefusedTableText(home.ctx(), "x.db", "y"), "File x.db refused: y");
}

TEST(TableFileKinds, KindsFollowFolderPrefixAndIdentifierWithoutRegardToCase) {
  struct Case {
    const char* relative;
    quint32 kind;  // 0: no table of the program
  };
  // Folder, prefix, identifier and extension must agree, with either slash and in any case. A Join
  // file must also lie in the folder of its first four digits: j_261115 fits j_2611, j_261215 does
  // not. The identifier 0 and one with a path separator give no kind.
  for (const Case& c : {Case{"nHour\\nh_t000123.db", kind::nHour}, Case{"NHOUR/NH_T000123.DB", kind::nHour},
                        Case{"Data\\Bd_Mesk.DB", kind::Mesk}, Case{"data/bd_mesk.db", kind::Mesk},
                        Case{"Data\\Bd_Gas.DB", kind::Gas}, Case{"Hour\\h_n000001.db", kind::Hour},
                        Case{"Join\\j_2611\\j_261115.db", kind::Join}, Case{"Join\\j_2611\\j_261215.db", 0},
                        Case{"nHour\\nh_0.db", 0}, Case{"nHour\\nh_t000123.val", 0}, Case{"nHour\\nh_..\\x.db", 0},
                        Case{"nDay\\nh_t000123.db", 0}, Case{"Data\\Bd_Other.DB", 0}}) {
    SCOPED_TRACE(c.relative);
    const database::KindInfo* k = database::KindOfTableFile(QString::fromUtf8(c.relative));
    EXPECT_EQ(k ? k->bit : 0u, c.kind);
  }
}

// The defensive settings hold on every connection of the table layer, whatever the file holds.
TEST_F(ForeignTableTest, ConnectionsRunNoViewNoTriggerAndNoSchemaWrite) {
  ASSERT_EQ(dbtest::RawExec(path, {"CREATE TABLE log(x); CREATE TRIGGER t AFTER UPDATE ON nHour BEGIN INSERT INTO log "
                                   "VALUES (1); END;",
                                   "CREATE VIEW v AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) "
                                   "SELECT x FROM c;"}),
            "");
  database::DbError error;
  auto conn = database::SqliteConnection::Open(path, false, 0, &error);
  ASSERT_TRUE(conn) << error.message.toStdString();
  database::SqlStatement q;
  // The error is already returned when the statement is prepared, so the endless view never starts
  // to run.
  EXPECT_TRUE(q.Prepare(conn->Handle(), "SELECT count(*) FROM v").has_value());
  // The update itself succeeds and touches the row the open routine put in, which would fire the
  // trigger; the count of 0 in log then shows that it did not run.
  EXPECT_FALSE(database::Exec(conn->Handle(), "UPDATE nHour SET hSerialNum = 'x'").has_value());
  ASSERT_FALSE(q.Prepare(conn->Handle(), "SELECT count(*) FROM log").has_value());
  database::DbStatus st;
  ASSERT_TRUE(q.Step(&st));
  EXPECT_EQ(q.Column(0).toInt(), 0) << "the trigger ran";
  ASSERT_FALSE(q.Prepare(conn->Handle(), "PRAGMA trusted_schema").has_value());
  ASSERT_TRUE(q.Step(&st));
  EXPECT_EQ(q.Column(0).toInt(), 0);
  database::Exec(conn->Handle(), "PRAGMA writable_schema=ON");
  EXPECT_TRUE(database::Exec(conn->Handle(), "UPDATE sqlite_master SET sql = 'x' WHERE name = 'log'").has_value());
}

// A view in place of a corrector's hourly table that runs for as long as its author wants:
// the database window's refresh selects the corrector's table (SelCorKind) and fails at once.
TEST_F(ForeignTableTest, TheRefreshsSelectionOnAViewFailsAtOnce) {
  ASSERT_EQ(dbtest::RawExec(path, {"ALTER TABLE nHour RENAME TO other; CREATE VIEW nHour AS WITH RECURSIVE c(x) AS "
                                   "(SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 100000000) SELECT other.* FROM other, c;"}),
            "");
  EXPECT_FALSE(database::SelCorKind(home.ctx(), kind::nHour, kId));
  database::Tables(home.ctx()).CloseTabBD(kind::nHour);
}

TEST_F(ForeignTableTest, AStopRequestEndsARunningStatement) {
  database::DbError error;
  auto conn = database::SqliteConnection::Open(path, false, 0, &error);
  ASSERT_TRUE(conn);
  const QString endless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) FROM c";
  int asked = 0;
  // Answers no 50 times and yes at the 51st, so the statement is seen to run on until the answer
  // changes; asked staying at 51 shows that nothing asks again after that.
  database::StatementStop stop([&asked] { return ++asked > 50; });
  const database::DbStatus st = database::Exec(conn->Handle(), endless);
  ASSERT_TRUE(st.has_value());
  EXPECT_EQ(st->code, SQLITE_INTERRUPT);
  EXPECT_EQ(asked, 51);
  // A statement that ends by itself is left alone while no stop is asked.
  database::StatementStop none([] { return false; });
  // The first stop object is still in scope and would answer yes if asked, so the newer one has to
  // be in force for this statement to finish.
  EXPECT_FALSE(database::Exec(conn->Handle(), "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 100000) SELECT count(*) FROM c").has_value());
}

TEST_F(ForeignTableTest, TheStartSetsAsideEveryTableFileHoldingForeignObjects) {
  database::OpenTabBD(home.ctx(), kind::nDay, kId);
  database::OpenTabBD(home.ctx(), kind::Alarm, kId);
  ASSERT_EQ(dbtest::RawExec(home.Path("nDay\\nd_t000123.db"), {"CREATE TABLE extra(a);"}), "");
  ASSERT_EQ(dbtest::RawExec(home.Path("Alarm\\a_t000123.db"), {"CREATE VIEW w AS SELECT 1;"}), "");
  home.Write("Alarm\\a_t000123.db-journal", {});  // an empty journal, which is no hot one
  // Compared byte for byte below: the check at start must not change a file it accepts.
  const QByteArray clean = home.Read("nHour\\nh_t000123.db");
  EXPECT_EQ(database::RefuseForeignTables(home.ctx()), (QStringList{"nDay\\nd_t000123.db", "Alarm\\a_t000123.db"}));
  EXPECT_EQ(home.Read("nHour\\nh_t000123.db"), clean);
  EXPECT_FALSE(home.Exists("nDay\\nd_t000123.db"));
  EXPECT_TRUE(home.Exists("nDay\\nd_t000123.db.refused"));
  EXPECT_FALSE(home.Exists("Alarm\\a_t000123.db-journal"));
  // SQLite finds a rollback journal by adding -journal to the database name, so the journal is
  // renamed to match and stays paired with the refused file.
  EXPECT_TRUE(home.Exists("Alarm\\a_t000123.db.refused-journal"));
  ASSERT_EQ(home.ui().messages.size(), 1);
  const QString& m = home.ui().messages[0];
  EXPECT_TRUE(m.contains(home.Path("nDay\\nd_t000123.db") + QStringLiteral(u" отклонён: таблица \"extra\""))) << m.toStdString();
  EXPECT_TRUE(m.contains(home.Path("Alarm\\a_t000123.db") + QStringLiteral(u" отклонён: представление \"w\""))) << m.toStdString();
}

}  // namespace

// A file's table is judged the same whether the process has read a table of its creation text
// before (its columns then come from that reading) or not (they come from the file). Each text
// here is made by this test alone: the first check meets it unknown, the second after the
// program read the table through its own store.
TEST_F(ForeignTableTest, TheVerdictIsTheSameBeforeAndAfterTheProcessReadATableOfTheSameText) {
  const auto rows = dbtest::RawRows(path, {}, "SELECT sql FROM sqlite_master WHERE name = 'nHour'");
  ASSERT_EQ(rows.size(), 1);
  const QString sql = rows[0].value("sql").toString();
  const auto with = [&sql](const char* from, const char* to) {
    QString s = sql;
    s.replace(QLatin1String(from), QLatin1String(to));
    return s;
  };
  struct Case {
    const char* label;
    QString create;
    bool accepted;
  };
  // Another width of a text field is tolerated up to a limit: 11 in place of 12 passes, as does no
  // width, but 300 does not. A number type, or a key moved from hNum to another column, is
  // refused.
  const QList<Case> cases = {
      {"a text field of another width", with("\"hSerialNum\" VARCHAR(12)", "\"hSerialNum\" VARCHAR(11)"), true},
      {"a text field without a width", with("\"hSerialNum\" VARCHAR(12)", "\"hSerialNum\" TEXT"), true},
      {"a width beyond what a field holds", with("\"hSerialNum\" VARCHAR(12)", "\"hSerialNum\" VARCHAR(300)"), false},
      {"a number field where a text is", with("\"hSerialNum\" VARCHAR(12)", "\"hSerialNum\" INTEGER NOT NULL"), false},
      {"the record number as a plain number",
       with("INTEGER PRIMARY KEY AUTOINCREMENT", "INTEGER NOT NULL,\"hExtra\" INTEGER PRIMARY KEY AUTOINCREMENT"),
       false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(c.create, sql);
    // Each case gets its own identifier, t000901 for the first and t000902 for the second, so its
    // file lies where the store looks for it and no earlier one is reused.
    const QString ident = QStringLiteral("t0009%1").arg(++n, 2, 10, QLatin1Char('0'));
    const QString file = home.Path("nHour\\nh_" + ident + ".db");
    ASSERT_EQ(dbtest::RawExec(file, {c.create}), "");
    const QString unknown = Fault(file);
    EXPECT_EQ(unknown.isEmpty(), c.accepted) << unknown.toStdString();
    // The program reads the table: its columns become known to the process.
    database::KindTables& k = home.ts().Of(kind::nHour);
    k.Q.Select({kind::nHour, ident}, {});
    // Opening has to succeed for the refused tables as well, otherwise their columns would not
    // become known and the second check would repeat the first.
    ASSERT_TRUE(k.Q.Open());
    k.Q.Close();
    // Compares the whole text, so a refusal for another reason would fail too.
    EXPECT_EQ(Fault(file), unknown);
  }
}
