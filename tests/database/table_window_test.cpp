#include <QSqlQuery>
#include <gtest/gtest.h>

#include "database/sqlite_statement.h"
#include "db_fixture.h"

namespace {

namespace kind = database::kind;
using dbtest::AppendRows;

constexpr int kRows = 300;  // several windows of record numbers and several fetched blocks

// The rowids of a table file in order, read by SQLite through Qt SQL.
QList<qint64> RawRecnos(const QString& path, const QString& table) {
  QList<qint64> recnos;
  for (const QVariantMap& row : dbtest::RawRows(path, table, QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid").arg(table)))
    recnos << row.first().toLongLong();
  return recnos;
}

// A home with an operative table of the placeholder record and kRows appended, open.
struct WindowHome {
  WindowHome() {
    ok = AppendRows(home, kind::nOper, "R123456", 1, kRows);
    path = home.ts().Of(kind::nOper).TabPathBD;
    recnos = RawRecnos(path, "nOper");
    T().Close();
    ok = ok && recnos.size() == kRows + 1 && T().Open();
  }
  database::TableBD& T() { return home.ts().Of(kind::nOper).T; }
  dbtest::DbHome home;
  QString path;
  QList<qint64> recnos;
  bool ok = false;
};

// Walks Next from First, or Prior from Last, until the end holds; the record numbers met.
QList<qint64> Walk(database::TableBD& t, bool forward) {
  QList<qint64> met;
  forward ? t.First() : t.Last();
  while (!(forward ? t.Eof() : t.Bof())) {
    met << t.RecordNumber();
    forward ? t.Next() : t.Prior();
  }
  return met;
}

TEST(TableWindow, WalksMeetEveryRecordOnceInOrderEitherWay) {
  WindowHome w;
  ASSERT_TRUE(w.ok);
  EXPECT_EQ(Walk(w.T(), true), w.recnos);
  QList<qint64> back = Walk(w.T(), false);
  std::reverse(back.begin(), back.end());
  EXPECT_EQ(back, w.recnos);
  // Field 6 of each record is the number it was appended with.
  w.T().First();
  w.T().Next();
  for (int n = 1; n <= kRows; ++n, w.T().Next()) ASSERT_EQ(w.T().Text(6), QString::number(n)) << n;
  EXPECT_TRUE(w.home.ui().messages.isEmpty()) << w.home.ui().messages.join("; ").toStdString();
}

// The position and the count asked for at any point of a walk, across window edges.
TEST(TableWindow, PositionAndCountAreThoseOfTheWholeTable) {
  WindowHome w;
  ASSERT_TRUE(w.ok);
  const int count = int(w.recnos.size());
  struct Case {
    bool fromLast;
    int moves;
  };
  for (const Case& c : {Case{false, 0}, Case{false, 63}, Case{false, 64}, Case{false, 200}, Case{true, 0},
                        Case{true, 1}, Case{true, 64}, Case{true, 130}, Case{false, count + 5}}) {
    SCOPED_TRACE(testing::Message() << "from last " << c.fromLast << ", moves " << c.moves);
    w.T().Close();
    ASSERT_TRUE(w.T().Open());
    if (c.fromLast) w.T().Last();
    for (int i = 0; i < c.moves; ++i) c.fromLast ? w.T().Prior() : w.T().Next();
    const int at = c.fromLast ? qMax(0, count - 1 - c.moves) : qMin(count - 1, c.moves);
    EXPECT_EQ(w.T().RecordNumber(), w.recnos[at]);
    EXPECT_EQ(w.T().RecNo(), at + 1);
    EXPECT_EQ(w.T().RecordCount(), count);
    // After the count every record number is known: the walk goes on from the same place.
    w.T().Next();
    EXPECT_EQ(w.T().RecordNumber(), w.recnos[qMin(count - 1, at + 1)]);
  }
  // A grid's access by index: the record at the index, the current one moved there.
  w.T().GoTo(150);
  EXPECT_EQ(w.T().RecordNumber(), w.recnos[150]);
  EXPECT_EQ(w.T().TextAt(10, w.T().FieldIndex(w.home.ts().Defs(kind::nOper).FieldName(6))), QStringLiteral("10"));
}

TEST(TableWindow, AnInsertWithoutMovingToTheEndIsPlacedAfterTheLastRecord) {
  WindowHome w;
  ASSERT_TRUE(w.ok);
  w.T().Insert();
  w.T().SetValue(2, QStringLiteral("R123456"));
  w.T().SetValue(6, QStringLiteral("999"));
  ASSERT_TRUE(w.T().Post());
  const qint64 added = w.T().RecordNumber();
  EXPECT_GT(added, w.recnos.last());
  w.T().Next();
  EXPECT_TRUE(w.T().Eof());
  EXPECT_EQ(w.T().RecordNumber(), added);
  w.T().Prior();
  EXPECT_EQ(w.T().RecordNumber(), w.recnos.last());
  EXPECT_EQ(w.T().RecNo(), int(w.recnos.size()));
  EXPECT_EQ(w.T().RecordCount(), int(w.recnos.size()) + 1);
  EXPECT_EQ(RawRecnos(w.path, "nOper"), w.recnos + QList<qint64>{added});
}

// Deleting the current record: the next one becomes current, the last one when it was last;
// at window edges and beyond the records read.
TEST(TableWindow, DeleteMakesTheNextRecordCurrent) {
  struct Case {
    const char* name;
    bool fromLast;
    int moves;
  };
  for (const Case& c : {Case{"first", false, 0}, Case{"window's last", false, 63}, Case{"window's next", false, 64},
                        Case{"last", true, 0}, Case{"last window's first", true, 63}}) {
    SCOPED_TRACE(c.name);
    WindowHome w;
    ASSERT_TRUE(w.ok);
    if (c.fromLast) w.T().Last();
    for (int i = 0; i < c.moves; ++i) c.fromLast ? w.T().Prior() : w.T().Next();
    const int at = c.fromLast ? int(w.recnos.size()) - 1 - c.moves : c.moves;
    ASSERT_EQ(w.T().RecordNumber(), w.recnos[at]);
    ASSERT_TRUE(w.T().Delete());
    w.recnos.removeAt(at);
    EXPECT_EQ(w.T().RecordNumber(), w.recnos[qMin(at, int(w.recnos.size()) - 1)]);
    EXPECT_EQ(RawRecnos(w.path, "nOper"), w.recnos);
    EXPECT_EQ(Walk(w.T(), true), w.recnos);
  }
}

// Another program deletes records: Refresh keeps the current record when it is still there,
// else takes the next one, else the last one.
TEST(TableWindow, RefreshFindsTheCurrentRecordOrTheNextOne) {
  WindowHome w;
  ASSERT_TRUE(w.ok);
  for (int i = 0; i < 100; ++i) w.T().Next();
  const qint64 current = w.T().RecordNumber();
  w.T().Refresh();
  EXPECT_EQ(w.T().RecordNumber(), current);
  ASSERT_EQ(dbtest::RawExec(w.path, {QStringLiteral("DELETE FROM nOper WHERE rowid=%1").arg(current)}), QString());
  w.T().Refresh();
  EXPECT_EQ(w.T().RecordNumber(), w.recnos[101]);
  ASSERT_EQ(dbtest::RawExec(w.path, {QStringLiteral("DELETE FROM nOper WHERE rowid>=%1").arg(w.recnos[50])}), QString());
  w.T().Refresh();
  EXPECT_EQ(w.T().RecordNumber(), w.recnos[49]);
  EXPECT_EQ(w.T().RecordCount(), 50);
  EXPECT_TRUE(w.home.ui().messages.isEmpty()) << w.home.ui().messages.join("; ").toStdString();
}

// A query reads its first records with their numbers at the opening, as far as its room goes,
// and the others in blocks when shown, by ranges of record numbers or by lists of them: every
// selected record gives the texts SQLite holds. A record deleted after the opening keeps the
// texts the opening read, and reads empty when the opening did not read it.
TEST(TableWindow, QueryRowsAreTheStoredOnesDenseOrSparse) {
  WindowHome w;
  ASSERT_TRUE(w.ok);
  w.T().Close();
  const QString field = w.home.ts().Defs(kind::nOper).FieldName(6);
  const QString quoted = database::QuoteIdent(field);
  // Records enough for a query of every third one to go past its room: copies of the last one,
  // numbered on.
  const database::FieldDefs& defs = w.home.ts().Defs(kind::nOper);
  const int width = w.home.ts().Of(kind::nOper).info.limit;
  const int more = int(3 * database::kOpenCells / width) + 3000;
  QStringList names, values;
  for (int f = 2; f <= width; ++f) {
    names << database::QuoteIdent(defs.FieldName(f));
    values << (f == 6 ? QStringLiteral("i") : names.last());
  }
  ASSERT_EQ(dbtest::RawExec(w.path, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE "
                                                    "i < %2) INSERT INTO nOper(%3) SELECT %4 FROM n, (SELECT * FROM "
                                                    "nOper WHERE rowid = %5) ORDER BY i")
                                         .arg(kRows + 1)
                                         .arg(kRows + more)
                                         .arg(names.join(','), values.join(','))
                                         .arg(w.recnos.last())}),
            QString());
  struct Case {
    const char* name;
    QString where;
    bool beyondRoom;
  };
  for (const Case& c : {Case{"every record", QString(), true}, Case{"every third", quoted + " % 3 = 0", true},
                        Case{"every fifth of the first", quoted + " % 5 = 0 AND " + quoted + " <= 1000", false},
                        Case{"a run", quoted + " BETWEEN 40 AND 240", false}}) {
    SCOPED_TRACE(c.name);
    database::QueryBD& q = w.home.ts().Of(kind::nOper).Q;
    q.Select({kind::nOper, "R123456"}, database::Filter{c.where, {}, {}});
    ASSERT_TRUE(q.Open());
    const QList<QVariantMap> raw = dbtest::RawRows(w.path, "nOper",
                                                   "SELECT rowid AS recno, " + quoted + " AS v FROM nOper" +
                                                       (c.where.isEmpty() ? QString() : " WHERE " + c.where) +
                                                       " ORDER BY rowid");
    ASSERT_EQ(q.RecordCount(), raw.size());
    const qsizetype room = database::kOpenCells / width;
    ASSERT_EQ(raw.size() > room, c.beyondRoom);
    // One record the opening read, and one after the room when there is one.
    const qint64 read = raw[qMin(raw.size(), room) / 2].value("recno").toLongLong();
    const qint64 unread = c.beyondRoom ? raw[raw.size() - 2].value("recno").toLongLong() : 0;
    ASSERT_EQ(dbtest::RawExec(w.path, {QStringLiteral("DELETE FROM nOper WHERE rowid IN (%1, %2)").arg(read).arg(unread)}),
              QString());
    for (const QVariantMap& row : raw) {
      const qint64 recno = row.value("recno").toLongLong();
      ASSERT_EQ(q.RecordNumber(), recno);
      ASSERT_EQ(q.Text(field), recno == unread ? QString() : row.value("v").toString()) << recno;
      q.Next();
    }
    EXPECT_TRUE(q.Eof());
    q.Close();
  }
  EXPECT_TRUE(w.home.ui().messages.isEmpty()) << w.home.ui().messages.join("; ").toStdString();
}

// Four years of hourly records appended a month per writer run, as the poll appends them, are
// the rows SQLite itself writes from the same values: the same record numbers, values and
// storage classes in every field, in the same order.
TEST(TableWindow, FourYearsAppendedByMonthsAreTheRowsSQLiteWrites) {
  dbtest::DbHome home;
  constexpr int kHours = 4 * 8760, kMonth = 730;
  for (int from = 1; from <= kHours; from += kMonth) {
    ASSERT_TRUE(AppendRows(home, kind::nHour, "R123456", from, qMin(kMonth, kHours - from + 1))) << from;
    home.ts().CloseTabBD(kind::nHour);
  }
  const QString layerPath = home.ts().Of(kind::nHour).TabPathBD;
  database::OpenTabBD(home.ctx(), kind::nHour, "R000002");  // the same first record, the same clock
  const QString rawPath = home.ts().Of(kind::nHour).TabPathBD;
  home.ts().CloseTabBD(kind::nHour);
  const database::FieldDefs& defs = home.ts().Defs(kind::nHour);
  const int fields = home.ts().Of(kind::nHour).info.limit;
  QStringList names, values, differs;
  for (int f = 2; f <= fields; ++f) {
    const QString name = database::QuoteIdent(defs.FieldName(f));
    names << name;
    values << (f == 2 ? QStringLiteral("'R123456'") : f == 6 ? QStringLiteral("i") : name);
  }
  for (int f = 1; f <= fields; ++f) {
    const QString name = database::QuoteIdent(defs.FieldName(f));
    differs << QStringLiteral("a.%1 IS NOT b.%1 OR typeof(a.%1) <> typeof(b.%1)").arg(name);
  }
  ASSERT_EQ(dbtest::RawExec(rawPath, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                     "WHERE i < %1) INSERT INTO nHour(%2) SELECT %3 FROM n, "
                                                     "(SELECT * FROM nHour WHERE rowid = 1) ORDER BY i")
                                          .arg(kHours)
                                          .arg(names.join(','), values.join(','))}),
            QString());
  const QString name = QStringLiteral("four_years");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(layerPath);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("ATTACH DATABASE '%1' AS other").arg(rawPath)));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT (SELECT count(*) FROM main.nHour), (SELECT count(*) FROM other.nHour), "
                                      "(SELECT count(*) FROM main.nHour a JOIN other.nHour b ON a.rowid = b.rowid WHERE %1)")
                           .arg(differs.join(" OR "))));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), kHours + 1);
    EXPECT_EQ(q.value(1).toInt(), kHours + 1);
    EXPECT_EQ(q.value(2).toInt(), 0);
  }
  QSqlDatabase::removeDatabase(name);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

}  // namespace
