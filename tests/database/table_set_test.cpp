#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <cstdio>
#include <gtest/gtest.h>

#include "database/field_index.h"
#include "database/open_routines.h"
#include "database/registry.h"
#include "database/row_block.h"
#include "database/registry_lists.h"
#include "database/sqlite_connection.h"
#include "database/sqlite_store.h"
#include "db_fixture.h"

namespace {

namespace kind = database::kind;
using Btn = database::NavigatorBD::Btn;

int Connections(dbtest::DbHome& home) {
  return static_cast<database::SqliteTableStore&>(home.ts().Store()).ConnectionCount();
}

using dbtest::AppendRows;

// Three day records of a corrector, listed while their table keeps the file open.
bool ListThreeDays(dbtest::DbHome& home) {
  return AppendRows(home, kind::nDay, "R123456", 1, 3) && database::SelCorKind(home.ctx(), kind::nDay, "R123456") &&
         home.ts().Of(kind::nDay).Q.RecordCount() == 3;
}

// SQLite through Qt SQL: the file is released when the table closes, and an open listing
// holds no lock that would make another writer's commit fail.
TEST(TableSet, ClosingTheTableReleasesTheFile) {
  dbtest::DbHome home;
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nHour, "R123456"));
  const QString path = home.ts().Of(kind::nHour).TabPathBD;
  EXPECT_EQ(Connections(home), 1);
  EXPECT_GE(dbtest::OpenDescriptors(path), 1);
  home.ts().CloseTabBD(kind::nHour);
  EXPECT_EQ(Connections(home), 0);
  EXPECT_EQ(dbtest::OpenDescriptors(path), 0);
  EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << QSqlDatabase::connectionNames().join(",").toStdString();
  EXPECT_TRUE(home.ts().Of(kind::nHour).Q.Active());  // the listing stays
  EXPECT_TRUE(QFile::remove(path));
  EXPECT_FALSE(home.Exists("nHour\\nh_R123456.db"));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

// Each opening takes the fields of the file that stands at the table's place: a file put in
// its place with other fields is read with its own, and either file gives the fields its table
// declares (Qt's SQLite driver reads them as the program's own connection does).
TEST(TableSet, AFileOfOtherFieldsInTheTablesPlaceIsReadWithItsOwnFields) {
  dbtest::DbHome home;
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
  database::KindTables& k = home.ts().Of(kind::nDay);
  const QString path = k.TabPathBD;
  const auto declared = [&path] {
    QStringList fields;
    for (const QVariantMap& row : dbtest::RawRows(path, {}, "PRAGMA table_info(nDay)"))
      fields << row.value("name").toString() + u' ' + row.value("type").toString() + u' ' + row.value("pk").toString();
    return fields;
  };
  const auto read = [&k] {
    QStringList fields;
    for (const database::ColumnDef& c : k.Q.Fields())
      fields << c.name + u' ' + QString::number(int(c.type)) + u' ' + QString::number(c.size);
    return fields;
  };
  const QStringList before = read();
  ASSERT_EQ(before.size(), declared().size());
  home.ts().CloseTabBD(kind::nDay);
  k.Q.Close();
  // The same table with its first text field wider and its last field gone.
  const auto rows = dbtest::RawRows(path, {}, "SELECT sql FROM sqlite_master WHERE name = 'nDay'");
  ASSERT_EQ(rows.size(), 1);
  QString create = rows[0].value("sql").toString();
  const qsizetype width = create.indexOf(u"VARCHAR(");
  ASSERT_GT(width, 0);
  create.insert(width + 8, u'1');
  create.truncate(create.lastIndexOf(u','));
  create += u')';
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_EQ(dbtest::RawExec(path, {create}), "");
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
  const QStringList after = read();
  EXPECT_EQ(after.size(), before.size() - 1);
  EXPECT_EQ(after.size(), declared().size());
  ASSERT_FALSE(after.isEmpty());
  EXPECT_NE(after, before.mid(0, after.size()));  // the wider field
  for (qsizetype i = 0; i < after.size(); ++i)
    EXPECT_EQ(after[i].section(u' ', 0, 0), declared()[i].section(u' ', 0, 0)) << i;
  EXPECT_EQ(k.T.Fields().size(), after.size());
  EXPECT_EQ(k.Q.RecordCount(), 0);
}

// A query's opening reads every field of every record as SQLite holds it: the storage class
// and the value of each (a whole number, a real, a text, bytes or null), in the table's order,
// for all fields and for some named ones.
TEST(TableSet, AnOpeningReadsEachFieldWithTheValueAndClassSqliteHolds) {
  dbtest::DbHome home;
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nOper, "R123456"));
  database::KindTables& k = home.ts().Of(kind::nOper);
  const QString path = k.TabPathBD;
  const QList<database::ColumnDef> cols = k.T.Fields();
  home.ts().CloseTabBD(kind::nOper);
  ASSERT_GT(cols.size(), 8);
  // Two records whose fields hold each class in turn, where the field's affinity keeps it.
  QStringList names, first, second;
  for (qsizetype i = 1; i < cols.size(); ++i) {
    names << database::QuoteIdent(cols[i].name);
    const QString values[] = {QString::number(7 * i), QString::number(i) + ".25", "'v" + QString::number(i) + "'",
                              "x'00ff" + QString::number(i % 10) + "0'"};
    first << values[i % 4];
    second << values[(i + 1) % 4];
  }
  // A text field, which may be null, holds null in the second record.
  for (qsizetype i = 1; i < cols.size(); ++i)
    if (cols[i].type == database::FieldType::Text) {
      second[i - 1] = "NULL";
      break;
    }
  ASSERT_TRUE(second.contains("NULL"));
  ASSERT_EQ(dbtest::RawExec(path, {"INSERT INTO nOper(" + names.join(',') + ") VALUES (" + first.join(',') + "),(" +
                                       second.join(',') + ")"}),
            "");
  const QStringList some = {cols[6].name, cols[2].name, cols[3].name};
  for (const QStringList& fields : {QStringList(), some}) {
    SCOPED_TRACE(fields.join(',').toStdString());
    const QStringList read = fields.isEmpty() ? [&] {
      QStringList all;
      for (const database::ColumnDef& c : cols) all << c.name;
      return all;
    }()
                                              : fields;
    QList<qint64> recnos;
    database::RowBlock rows;
    ASSERT_FALSE(home.ts().Store().RecordNumbers({kind::nOper, "R123456"}, {}, &recnos, fields, 1 << 20, &rows));
    ASSERT_EQ(rows.Width(), read.size());
    QStringList quoted;
    for (const QString& f : read) quoted << "typeof(" + database::QuoteIdent(f) + ") AS t_" + f + "," + database::QuoteIdent(f) + " AS v_" + f;
    const QList<QVariantMap> raw = dbtest::RawRows(path, {}, "SELECT " + quoted.join(',') + " FROM nOper ORDER BY rowid");
    ASSERT_EQ(recnos.size(), raw.size());
    ASSERT_EQ(rows.Size(), raw.size());
    static const QMap<QString, int> kClass = {{"integer", QMetaType::LongLong}, {"real", QMetaType::Double},
                                               {"text", QMetaType::QString},     {"blob", QMetaType::QByteArray},
                                               {"null", QMetaType::UnknownType}};
    for (qsizetype r = 0; r < raw.size(); ++r)
      for (int c = 0; c < read.size(); ++c) {
        const QVariant v = rows.Value(r, c);
        const QString cls = raw[r].value("t_" + read[c]).toString();
        EXPECT_EQ(v.typeId(), kClass.value(cls, -1)) << r << ' ' << read[c].toStdString() << ' ' << cls.toStdString();
        if (cls != "null") EXPECT_EQ(v, raw[r].value("v_" + read[c])) << r << ' ' << read[c].toStdString();
      }
  }
}

// A query opens on its own connection for the opening only: after it, with its table closed,
// nothing holds the file; a table the program holds stays held, and a missing file is shown.
TEST(TableSet, AQueryKeepsNoConnectionAfterItsOpening) {
  dbtest::DbHome home;
  ASSERT_TRUE(AppendRows(home, kind::nDay, "R123456", 1, 3));
  database::KindTables& k = home.ts().Of(kind::nDay);
  home.ts().CloseTabBD(kind::nDay);
  k.Q.Select(k.T.Address(), {});
  ASSERT_TRUE(k.Q.Open());
  EXPECT_EQ(k.Q.RecordCount(), 4);  // with the placeholder row
  k.Q.Last();
  EXPECT_EQ(k.Q.Text(6), "3");
  EXPECT_EQ(Connections(home), 0);
  EXPECT_EQ(dbtest::OpenDescriptors(k.TabPathBD), 0);
  EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << QSqlDatabase::connectionNames().join(",").toStdString();

  ASSERT_TRUE(k.T.Open());
  k.Q.Refresh();
  EXPECT_EQ(k.Q.RecordCount(), 4);
  EXPECT_EQ(Connections(home), 1);
  home.ts().CloseTabBD(kind::nDay);
  EXPECT_EQ(Connections(home), 0);

  ASSERT_TRUE(QFile::remove(k.TabPathBD));
  k.Q.Close();
  EXPECT_FALSE(k.Q.Open());
  EXPECT_FALSE(k.Q.Active());
  EXPECT_EQ(Connections(home), 0);
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains("unable to open database file")) << home.ui().messages[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(k.TabPathBD));
}

TEST(TableSet, AnOpenListingDoesNotMakeAWritersCommitFail) {
  dbtest::DbHome home;
  ASSERT_TRUE(AppendRows(home, kind::nDay, "R123456", 1, 150));  // more than one fetched block
  database::OpenTab_nDay(home.ctx(), "R123456");
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
  database::KindTables& k = home.ts().Of(kind::nDay);
  ASSERT_EQ(k.Q.RecordCount(), 150);
  k.Q.Next();
  EXPECT_EQ(k.Q.Text(6), "2");

  // Another program's writer on the same file, without waiting for locks.
  EXPECT_EQ(dbtest::RawExec(k.TabPathBD, {"BEGIN IMMEDIATE", "INSERT INTO nDay (dIdentif, dNumWrCor) VALUES ('R123456', 900)",
                                          "COMMIT"}),
            QString());
  // And this program's writer through the table while the listing stays open.
  ASSERT_TRUE(AppendRows(home, kind::nDay, "R123456", 151, 2));
  EXPECT_TRUE(k.Q.Active());
  k.Q.Last();
  EXPECT_EQ(k.Q.Text(6), "150");
  k.Q.Refresh();
  EXPECT_EQ(k.Q.RecordCount(), 153);
  k.Q.Last();
  EXPECT_EQ(k.Q.Text(6), "152");
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

// An index on a held table is made on the table's connection, which keeps reading; inside
// the table's writer run it is left to a connection of its own, which the run's lock keeps out.
TEST(TableSet, AnIndexOnAHeldTableIsMadeOnItsConnection) {
  dbtest::DbHome home;
  ASSERT_TRUE(AppendRows(home, kind::nDay, "R123456", 1, 3));
  database::KindTables& k = home.ts().Of(kind::nDay);
  ASSERT_TRUE(k.T.Active());
  const database::TableAddress a{kind::nDay, "R123456"};
  const quint64 opened = database::SqliteConnection::OpenedCount();
  EXPECT_TRUE(database::EnsureFieldIndex(home.ts().Store(), a, "dDate"));
  EXPECT_EQ(database::SqliteConnection::OpenedCount(), opened);
  EXPECT_EQ(dbtest::RawRows(k.TabPathBD, "", "SELECT name FROM sqlite_master WHERE type = 'index'").size(), 1);
  EXPECT_EQ(k.T.RecordCount(), 4);

  ASSERT_TRUE(k.T.BeginRun());
  EXPECT_FALSE(database::EnsureFieldIndex(home.ts().Store(), a, "dDT_Corr"));
  EXPECT_EQ(database::SqliteConnection::OpenedCount(), opened + 1);
  EXPECT_TRUE(k.T.EndRun());
  EXPECT_EQ(dbtest::RawRows(k.TabPathBD, "", "SELECT name FROM sqlite_master WHERE type = 'index'").size(), 1);
  home.ts().CloseTabBD(kind::nDay);
  EXPECT_EQ(dbtest::OpenDescriptors(k.TabPathBD), 0);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

// A listing made anew on the file its table has open reads through the table's connection;
// a file put in the table's place since (as a synchronisation renames a copy over it) is
// opened anew and read, and the file is released when the table closes.
TEST(TableSet, AListingMadeAnewKeepsTheConnectionOfTheFileItsTableHasOpen) {
  dbtest::DbHome home;
  ASSERT_TRUE(ListThreeDays(home));
  database::KindTables& k = home.ts().Of(kind::nDay);
  const quint64 opened = database::SqliteConnection::OpenedCount();
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
  EXPECT_EQ(database::SqliteConnection::OpenedCount(), opened);
  EXPECT_EQ(k.Q.RecordCount(), 3);
  EXPECT_EQ(Connections(home), 1);

  const QString copy = k.TabPathBD + ".copy";
  ASSERT_TRUE(QFile::copy(k.TabPathBD, copy));
  EXPECT_EQ(dbtest::RawExec(copy, {"INSERT INTO nDay (dIdentif, dNumWrCor) VALUES ('R123456', 900)"}), QString());
  ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(k.TabPathBD).constData()), 0);
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
  EXPECT_EQ(database::SqliteConnection::OpenedCount(), opened + 1);
  EXPECT_EQ(k.Q.RecordCount(), 4);
  EXPECT_EQ(Connections(home), 1);

  // The registry's device list, listed twice in one go, opens its file once.
  database::OpenTabMesk(home.ctx());
  home.ts().CloseTabBD(kind::Mesk);
  const quint64 before = database::SqliteConnection::OpenedCount();
  database::FillCorCheckList(home.ctx());
  EXPECT_EQ(database::SqliteConnection::OpenedCount(), before + 1);
  EXPECT_TRUE(home.ts().Of(kind::Mesk).Q.Active());

  home.ts().CloseTabBD(kind::nDay | kind::Mesk);
  EXPECT_EQ(dbtest::OpenDescriptors(k.TabPathBD), 0);
  EXPECT_EQ(Connections(home), 0);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

// A selection made again on the connection its table keeps (its statements kept there too)
// reads the file as it stands: rows another program added, and rows after an index changed the
// file's schema; between the selections the kept statements hold no lock, so that another
// program's exclusive writer gets in at once.
TEST(TableSet, ASelectionMadeAgainOnTheKeptConnectionReadsTheFileAsItStands) {
  dbtest::DbHome home;
  ASSERT_TRUE(ListThreeDays(home));
  database::KindTables& k = home.ts().Of(kind::nDay);
  const quint64 opened = database::SqliteConnection::OpenedCount();
  const auto append = [&k](int number) {
    return dbtest::RawExec(k.TabPathBD, {"BEGIN EXCLUSIVE",
                                         QStringLiteral("INSERT INTO nDay (dIdentif, dNumWrCor) VALUES ('R123456', %1)").arg(number),
                                         "COMMIT"});
  };
  ASSERT_EQ(append(900), QString());
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
  EXPECT_EQ(k.Q.RecordCount(), 4);
  k.Q.Last();
  EXPECT_EQ(k.Q.Text(6), "900");

  EXPECT_TRUE(database::EnsureFieldIndex(home.ts().Store(), {kind::nDay, "R123456"}, "dDate"));
  ASSERT_EQ(append(901), QString());
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nDay, "R123456"));
  EXPECT_EQ(k.Q.RecordCount(), 5);
  k.Q.Last();
  EXPECT_EQ(k.Q.Text(6), "901");
  k.Q.First();
  EXPECT_EQ(k.Q.Text(6), "1");
  EXPECT_EQ(database::SqliteConnection::OpenedCount(), opened);
  ASSERT_EQ(append(902), QString());
  home.ts().CloseTabBD(kind::nDay);
  EXPECT_EQ(Connections(home), 0);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST(TableSet, MaskOperations) {
  dbtest::DbHome home;
  database::TableSet& ts = home.ts();
  auto open = [&](quint32 bit) {
    database::OpenTabBD(home.ctx(), bit, "0");
    return ts.Of(bit).T.Open();
  };
  for (quint32 bit : {kind::nHour, kind::Alarm, kind::Hour, kind::Meas, kind::nAlarmD}) ASSERT_TRUE(open(bit));
  // The registry and the gas table take no identifier; their files are made here directly.
  for (quint32 bit : {kind::Mesk, kind::Gas}) {
    database::OpenTableAt(home.ctx(), {bit, {}}, [](int) { return QVariant(); });
    ASSERT_TRUE(home.Exists(bit == kind::Mesk ? "Data\\Bd_Mesk.DB" : "Data\\Bd_Gas.DB"));
    ASSERT_TRUE(ts.Of(bit).T.Open());
  }
  ts.CloseTabBD(0);
  ts.CloseTabBD(kind::nDay);  // closed already
  for (quint32 bit : {kind::nHour, kind::Alarm, kind::Hour, kind::Meas, kind::nAlarmD, kind::Mesk, kind::Gas})
    EXPECT_TRUE(ts.Of(bit).T.Active()) << bit;

  ts.CloseArcTabsBD();
  for (quint32 bit : {kind::nHour, kind::Alarm, kind::nAlarmD, kind::Gas}) EXPECT_FALSE(ts.Of(bit).T.Active()) << bit;
  for (quint32 bit : {kind::Mesk, kind::Hour, kind::Meas}) EXPECT_TRUE(ts.Of(bit).T.Active()) << bit;

  ts.CloseTabMeskAll();
  EXPECT_FALSE(ts.Of(kind::Mesk).T.Active());
  EXPECT_TRUE(ts.Of(kind::Hour).T.Active());

  database::KindTables& gas = ts.Of(kind::Gas);
  gas.T.Open();
  gas.Dat.Bind(&gas.T);
  ts.PrepQueryBD(kind::Gas);
  EXPECT_FALSE(gas.T.Active());
  EXPECT_EQ(gas.Dat.DataSet(), &gas.Q);
  EXPECT_FALSE(gas.Q.HasSql());
  EXPECT_FALSE(gas.Q.Active());

  ts.CloseTabBD(0xFFFFFFFF);
  EXPECT_EQ(Connections(home), 0);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST(TableSet, NextAtTheEndStaysSoAWalkEndsWhenFieldOneRepeats) {
  dbtest::DbHome home;
  ASSERT_TRUE(AppendRows(home, kind::nOper, "R123456", 1, 3));
  database::KindTables& k = home.ts().Of(kind::nOper);
  QStringList walked;
  k.Nav.BtnClick(Btn::First);
  QString prev = k.T.Text(1);
  while (!prev.isEmpty()) {
    walked << k.T.Text(6);
    k.Nav.BtnClick(Btn::Next);
    if (k.T.Text(1) == prev) break;
    prev = k.T.Text(1);
  }
  EXPECT_EQ(walked, QStringList({"0", "1", "2", "3"}));
  EXPECT_TRUE(k.T.Eof());
  home.ts().NavLast(kind::nOper);
  EXPECT_EQ(k.T.RecNo(), 4);
  k.Nav.BtnClick(Btn::Prior);
  EXPECT_EQ(k.T.Text(6), "2");
}

TEST(TableSet, AWriterRunWithAFailureWritesNothing) {
  dbtest::DbHome home;
  database::OpenTab_nChang(home.ctx(), "R123456");
  database::KindTables& k = home.ts().Of(kind::nChang);
  k.Dat.Bind(&k.T);
  ASSERT_TRUE(k.T.Open());
  ASSERT_TRUE(k.T.BeginRun());
  for (const char* number : {"1", "x2", "3"}) {
    home.ts().NavLast(kind::nChang);
    k.T.Insert();
    k.T.SetValue(2, "R123456");
    k.T.SetValue(6, number);  // cNumWrCor is an integer field
    k.T.Post();
  }
  EXPECT_FALSE(k.T.EndRun());
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral(u"Ошибка!: 'x2' - недопустимое значение поля cNumWrCor")});
  EXPECT_EQ(k.T.RecordCount(), 1);
  home.ts().CloseTabBD(kind::nChang);
  EXPECT_EQ(dbtest::RawRows(k.TabPathBD, "nChang").size(), 1);

  // A lone post commits at once; a required field left empty is the engine's error.
  ASSERT_TRUE(k.T.Open());
  k.T.Insert();
  k.T.SetValue(2, "R123456");
  EXPECT_FALSE(k.T.Post());
  ASSERT_EQ(home.ui().messages.size(), 2);
  EXPECT_TRUE(home.ui().messages[1].contains("NOT NULL constraint failed: nChang.cNumWrCor")) << home.ui().messages[1].toStdString();
  k.T.Insert();
  k.T.SetValue(2, "R123456");
  k.T.SetValue(6, 7);
  EXPECT_TRUE(k.T.Post());
  EXPECT_EQ(dbtest::RawRows(k.TabPathBD, "nChang").size(), 2);
  k.T.Edit();
  k.T.SetValue("cWho", "x");
  EXPECT_TRUE(k.T.Post());
  EXPECT_EQ(dbtest::RawRows(k.TabPathBD, "nChang").last().value("cWho"), "x");
  EXPECT_TRUE(k.T.Delete());
  EXPECT_EQ(dbtest::RawRows(k.TabPathBD, "nChang").size(), 1);
}

// A table file that is no SQLite database, and one another program holds locked: the
// engine's message, nothing written, the file kept as it was.
TEST(TableSet, BadTableFilesAreShownAndKept) {
  dbtest::DbHome home;
  const QByteArray garbage(4096, 'x');
  home.Write("nMon\\nm_R123456.db", garbage);
  EXPECT_FALSE(database::SelCorKind(home.ctx(), kind::nMon, "R123456"));
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].contains("file is not a database")) << home.ui().messages[0].toStdString();
  database::KindTables& k = home.ts().Of(kind::nMon);
  EXPECT_FALSE(k.T.Open());
  EXPECT_EQ(home.Read("nMon\\nm_R123456.db"), garbage);
  EXPECT_EQ(Connections(home), 0);

  database::OpenTab_nSpec(home.ctx(), "R123456");
  const QString plan = home.ts().Of(kind::nSpec).TabPathBD;
  const QByteArray before = home.Read("nSpec\\ns_R123456.db");
  home.ts().SetStore(std::make_unique<database::SqliteTableStore>(home.ctx().Paths(), 0));
  const QString name = QStringLiteral("other_program");
  {
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    other.setDatabaseName(plan);
    ASSERT_TRUE(other.open());
    QSqlQuery lock(other);
    ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
    home.ui().messages.clear();
    EXPECT_FALSE(AppendRows(home, kind::nSpec, "R123456", 1, 1));
    ASSERT_EQ(home.ui().messages.size(), 1);
    EXPECT_EQ(home.ui().messages[0], QStringLiteral(u"Таблица заблокирована другим пользователем"));
    lock.exec("ROLLBACK");
  }
  QSqlDatabase::removeDatabase(name);
  home.ts().CloseTabBD(kind::nSpec);
  EXPECT_EQ(home.Read("nSpec\\ns_R123456.db"), before);
}

}  // namespace
