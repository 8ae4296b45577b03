/*
 * Runs the archive selection builders against table files of two correctors and checks which
 * record numbers each selection leaves to be walked. The fixture fills the tables anew for each
 * test; a test calls a builder, which answers whether rows were found, and then reads the current
 * selection back through Recnos, so the builder has to run before the walk. Other tests cover
 * refused identifiers and bounds, the creation of a missing table, the indexes and single
 * connection of a table file, and a row appended between two selections.
 */
#include <gtest/gtest.h>

#include "database/field_index.h"
#include "database/sqlite_connection.h"
#include "dbreports/queries/archive_builders.h"
#include "report_db.h"

namespace {

using namespace dbreportstest;
using Builder = bool (*)(shell::AppContext&, const QString&, const QString&, const QString&);

// Two correctors' tables, each with its placeholder row (record 1); the rows go in out of date
// order, so record order and date order differ. Hourly pressures are in both units.
class Builders : public ::testing::Test {
 protected:
  // The member db is constructed before this body runs, although it is declared further down. The
  // order of the calls fixes the record numbers that the tests expect: the placeholder takes 1, so
  // the first hour of t000815 is record 2 and the fifth is record 6. A row inserted in between
  // would shift the numbers after it.
  Builders() {
    db.Hour("t000815", At(4, 12), "0.51", QStringLiteral(u"МПа"));       // record 2
    db.Hour("t000815", At(4, 10), "5.2", QStringLiteral(u"кгс/см2"));    // 3
    db.Hour("t000815", At(4, 11), "0.52", QStringLiteral(u"МПа"));       // 4
    db.Hour("t000815", At(5, 0), "5.3", QStringLiteral(u"кгс/см2"));     // 5
    db.Hour("t000815", At(3, 23), "0.5", QStringLiteral(u"МПа"));        // 6
    db.Hour("t000816", At(4, 11));
    db.Hour("t000816", At(4, 10));
    db.Day("t000815", QDate(2024, 3, 5));
    db.Day("t000815", QDate(2024, 3, 3));
    db.Day("t000815", QDate(2024, 3, 4));
    for (const QString ident : {"t000815", "t000816"}) {
      db.Append(kind::Alarm, ident, {{13, At(4, 12)}});
      db.Append(kind::Alarm, ident, {{13, At(4, 10)}});
      db.Append(kind::nChang, ident, {{14, At(4, 11)}});
      db.Append(kind::nChang, ident, {{14, At(3, 11)}});
    }
    db.Append(kind::Ed, "t000815", {{11, At(4, 10)}});
    db.Append(kind::Ed, "t000816", {{11, At(4, 11)}});
    db.Append(kind::Ed, "t000816", {{11, At(4, 10)}});
    db.Append(kind::Em, "t000815", {{11, At(1, 10)}});
    // The extra argument moves this row away from 01.03.2024 10:00. The "monthly energy" case,
    // whose two bounds are both that moment, must therefore find record 3 and not this record 2.
    db.Append(kind::Em, "t000816", {{11, At(1, 10, 2)}});
    db.Append(kind::Em, "t000816", {{11, At(1, 10)}});
  }
  // Reads field 1, the record number, of each row in the current selection, in the order the walk
  // meets them.
  QStringList Recnos(int slot, quint32 bit) { return db.Walk(slot, bit, 1); }
  ReportDb db;
};

// One table-driven check: the answer of select is compared with found, then the rows walked
// through slot and bit are compared with recnos.
struct Case {
  const char* what;
  std::function<bool(shell::AppContext&)> select;
  int slot;
  quint32 bit;
  bool found;
  QStringList recnos;
};

// Derives found from the expected rows: an empty recnos means the builder must answer false. The
// lambda copies the ident, from and to pointers, not their text, so pass string literals or other
// strings that outlive the case.
Case Range(const char* what, Builder b, int slot, quint32 bit, const char* ident, const char* from, const char* to,
           QStringList recnos) {
  return {what, [=](shell::AppContext& c) { return b(c, ident, from, to); }, slot, bit, !recnos.isEmpty(), recnos};
}

TEST_F(Builders, EachBuilderSelectsItsCorrectorsRowsOfThePeriodInRecordOrder) {
  using namespace dbreports;
  // The hour rows of t000815 on 04.03 are 12:00 (record 2), 10:00 (3) and 11:00 (4). Bounds of
  // 10:00 and 12:00 give 2, 3, 4, where date order would give 3, 4, 2. Moving both bounds one
  // second inwards leaves only record 4.
  const Case cases[] = {
      Range("hours in record order, not date order", SelHourRangeBD, 2, kind::nHour, "t000815", "04.03.2024 10:00",
            "04.03.2024 12:00", {"2", "3", "4"}),
      Range("from = to: the row stamped then", SelHourRangeBD, 2, kind::nHour, "t000815", "04.03.2024 11:00",
            "04.03.2024 11:00", {"4"}),
      Range("a second inside the bounds leaves the bound rows out", SelHourRangeBD, 2, kind::nHour, "t000815",
            "04.03.2024 10:00:01", "04.03.2024 11:59:59", {"4"}),
      Range("both bounds included", SelHourRangeBD, 2, kind::nHour, "t000815", "03.03.2024 23:00", "05.03.2024 00:00",
            {"2", "3", "4", "5", "6"}),
      Range("a period without rows", SelHourRangeBD, 2, kind::nHour, "t000815", "06.03.2024", "07.03.2024", {}),
      Range("the other corrector's table", SelHourRangeBD, 2, kind::nHour, "t000816", "04.03.2024", "05.03.2024",
            {"2", "3"}),
      Range("only the placeholder row", SelHourRangeBD, 2, kind::nHour, "t000817", "01.01.2000", "31.12.2030", {}),
      Range("days of a range", SelDayRangeBD, 3, kind::nDay, "t000815", "03.03.2024", "04.03.2024", {"3", "4"}),
      {"the day of a date", [](shell::AppContext& c) { return SelDayOfDateBD(c, "t000815", "04.03.2024"); }, 3,
       kind::nDay, true, {"4"}},
      {"days from a date", [](shell::AppContext& c) { return SelDaysFromDateBD(c, "t000815", "04.03.2024"); }, 3,
       kind::nDay, true, {"2", "4"}},
      {"a day without a row", [](shell::AppContext& c) { return SelDayOfDateBD(c, "t000815", "06.03.2024"); }, 3,
       kind::nDay, false, {}},
      Range("alarms", SelAlarmRangeBD, 6, kind::Alarm, "t000815", "04.03.2024 10:00", "04.03.2024 12:00", {"2", "3"}),
      Range("interventions", SelChangRangeBD, 5, kind::nChang, "t000816", "04.03.2024", "04.03.2024 23:59", {"2"}),
      Range("daily energy", SelEdRangeBD, 13, kind::Ed, "t000816", "04.03.2024", "05.03.2024", {"2", "3"}),
      Range("monthly energy", SelEmRangeBD, 14, kind::Em, "t000816", "01.03.2024 10:00", "01.03.2024 10:00", {"3"}),
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.select(db.ctx()), c.found) << c.what;
    EXPECT_EQ(Recnos(c.slot, c.bit), c.recnos) << c.what;
    database::KindTables& k = db.ts().Of(c.bit);
    // Checked for found and empty selections alike: after a builder has run, the kind's data
    // source is attached to its query and its table is open.
    EXPECT_EQ(k.Dat.DataSet(), &k.Q) << c.what;
    EXPECT_TRUE(k.T.Active()) << c.what;
  }
  // A period without rows is an ordinary false answer and must not produce a message to the user.
  EXPECT_TRUE(db.ui().messages.isEmpty()) << db.ui().messages.join("; ").toStdString();
}

TEST_F(Builders, TheRowsKeepTheirStoredUnitsAndTheWalkGoesOnFromTheFirstRowEachTime) {
  // A bound without a time means midnight, so the period takes in the row stamped 05.03 00:00
  // (record 5) and leaves out the one of 03.03 23:00 (record 6). Four rows remain.
  ASSERT_TRUE(dbreports::SelHourRangeBD(db.ctx(), "t000815", "04.03.2024", "05.03.2024"));
  const QStringList units = {QStringLiteral(u"МПа"), QStringLiteral(u"кгс/см2"), QStringLiteral(u"МПа"),
                             QStringLiteral(u"кгс/см2")};
  EXPECT_EQ(db.Walk(2, kind::nHour, 22), units);
  // The second walk over the same selection must start again at its first row. Each pressure pairs
  // with the unit at the same position above: 5.2 stays in кгс/см2 and is not converted.
  EXPECT_EQ(db.Walk(2, kind::nHour, 13), QStringList({"0.51", "5.2", "0.52", "5.3"}));
}

TEST_F(Builders, AnEmptyOrUnsafeIdentifierAnswersFalseAndTouchesNothing) {
  // Makes a valid selection on the other corrector first, so that the end of the test can show
  // that the refused calls left it in place.
  ASSERT_TRUE(dbreports::SelHourRangeBD(db.ctx(), "t000816", "04.03.2024", "05.03.2024"));
  const QStringList before = db.Files("nHour");
  // Covers an empty identifier, two with path parts, one with a file extension and one a character
  // longer than t000815. The wide period would match rows if the table of t000815 were opened.
  for (const QString ident : {"", "..\\t000815", "../t000815", "t000815.db", "t0008151"}) {
    EXPECT_FALSE(dbreports::SelHourRangeBD(db.ctx(), ident, "01.01.2000", "31.12.2030")) << ident.toStdString();
    EXPECT_FALSE(dbreports::SelDayOfDateBD(db.ctx(), ident, "04.03.2024")) << ident.toStdString();
  }
  EXPECT_EQ(db.Files("nHour"), before);
  EXPECT_FALSE(QFile::exists(db.Path("t000815.db")));
  // The hourly query still shows the selection before.
  EXPECT_EQ(db.ts().Of(kind::nHour).T.Address().ident, "t000816");
  EXPECT_EQ(Recnos(2, kind::nHour), QStringList({"2", "3"}));
  EXPECT_TRUE(db.ui().messages.isEmpty());
}

TEST_F(Builders, AMissingTableIsCreatedWithItsPlaceholderRowAndYieldsNothing) {
  // Confirms that the table is absent beforehand, so its presence after the next call is the work
  // of the selection itself.
  EXPECT_FALSE(db.Files("nHour").contains("nh_t000817.db"));
  EXPECT_FALSE(dbreports::SelHourRangeBD(db.ctx(), "t000817", "01.01.2000", "31.12.2030"));
  EXPECT_TRUE(db.Files("nHour").contains("nh_t000817.db"));
  // The only record is the placeholder. It is counted in the table but must not appear in a
  // selection, even with bounds from 2000 to 2030.
  EXPECT_EQ(db.ts().Of(kind::nHour).T.RecordCount(), 1);
  EXPECT_TRUE(Recnos(2, kind::nHour).isEmpty());
}

TEST_F(Builders, ABoundThatIsNoDateIsReportedAndSelectsNothing) {
  EXPECT_FALSE(dbreports::SelHourRangeBD(db.ctx(), "t000815", "32.03.2024", "05.03.2024"));
  EXPECT_FALSE(dbreports::SelDayOfDateBD(db.ctx(), "t000815", "04.03.2024 25:00"));
  // One message for each refused call: day 32 in the first and hour 25 in the second. The size is
  // asserted first because the next line indexes the list.
  ASSERT_EQ(db.ui().messages.size(), 2);
  EXPECT_TRUE(db.ui().messages[0].contains("32.03.2024")) << db.ui().messages[0].toStdString();
}

// Switches each energy kind from one corrector to the other in a single run. The row counts
// differ, one for t000815 and two for t000816, so a table left open from the first call would show
// up at once.
TEST_F(Builders, TheEnergyBuildersReadTheTableOfTheIdentifierGiven) {
  for (const auto& [b, bit, slot] : {std::tuple<Builder, quint32, int>{dbreports::SelEdRangeBD, kind::Ed, 13},
                                     std::tuple<Builder, quint32, int>{dbreports::SelEmRangeBD, kind::Em, 14}}) {
    ASSERT_TRUE(b(db.ctx(), "t000815", "01.01.2024", "31.12.2024"));
    EXPECT_EQ(Recnos(slot, bit), QStringList({"2"}));
    ASSERT_TRUE(b(db.ctx(), "t000816", "01.01.2024", "31.12.2024"));
    EXPECT_EQ(Recnos(slot, bit), QStringList({"2", "3"}));
    EXPECT_EQ(database::GetFieldBD(db.ctx(), slot, 2), "t000816");
    EXPECT_EQ(db.ts().Of(bit).T.Address().ident, "t000816");
  }
}

// Checked on the table files themselves, read through Qt SQL and its SQLite driver.
TEST_F(Builders, TheTableGetsAnIndexOnItsPeriodFieldAndKeepsOneConnectionUntilClosed) {
  const QString path = db.Path("nHour\\nh_t000815.db");
  // Repeats the selection to show that the connection is reused: five calls must still leave one
  // open descriptor on the file.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(dbreports::SelHourRangeBD(db.ctx(), "t000815", "04.03.2024", "05.03.2024"));
  EXPECT_EQ(dbtest::OpenDescriptors(path), 1);
  const auto indexes = dbtest::RawRows(path, "", "SELECT name, sql FROM sqlite_master WHERE type = 'index'");
  ASSERT_EQ(indexes.size(), 1);
  EXPECT_EQ(indexes[0]["name"].toString(), "ix_hDT_Corr");
  db.ts().CloseTabBD(kind::nHour);
  EXPECT_EQ(dbtest::OpenDescriptors(path), 0);

  // The daily table's period field is its date; its record time gets an index too, for the
  // one row a record time counts.
  const quint64 opened = database::SqliteConnection::OpenedCount();
  ASSERT_TRUE(dbreports::SelDayOfDateBD(db.ctx(), "t000815", "04.03.2024"));
  EXPECT_EQ(database::SqliteConnection::OpenedCount(), opened + 1);  // the indexes and the table on one
  // The sort makes the positions below predictable: in SQLite's default binary order "ix_dDT_Corr"
  // comes before "ix_dDate", as capital T sorts before small a.
  const QString dayIndexQuery = "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name";
  const auto dayIndexes = dbtest::RawRows(db.Path("nDay\\nd_t000815.db"), "", dayIndexQuery);
  ASSERT_EQ(dayIndexes.size(), 2);
  EXPECT_EQ(dayIndexes[0]["name"].toString(), "ix_dDT_Corr");
  EXPECT_EQ(dayIndexes[1]["name"].toString(), "ix_dDate");
  // Made once: asked again, the table keeps its indexes.
  EXPECT_TRUE(database::EnsureFieldIndex(db.ts().Store(), {kind::nDay, "t000815"}, "dDate"));
  EXPECT_EQ(dbtest::RawRows(db.Path("nDay\\nd_t000815.db"), "", dayIndexQuery).size(), 2);
  EXPECT_FALSE(database::EnsureFieldIndex(db.ts().Store(), {kind::nDay, "t000815"}, "dDate\" ) ; DROP TABLE nDay; --"));
  // The field name with a quote and further SQL was answered with false, and the table still has
  // its four rows: the placeholder and the three days.
  EXPECT_EQ(dbtest::RawRows(db.Path("nDay\\nd_t000815.db"), "nDay").size(), 4);
}

TEST_F(Builders, ARowWrittenAfterASelectionIsSeenByTheNext) {
  ASSERT_TRUE(dbreports::SelHourRangeBD(db.ctx(), "t000815", "04.03.2024", "05.03.2024"));
  db.Hour("t000815", At(4, 13));
  ASSERT_TRUE(dbreports::SelHourRangeBD(db.ctx(), "t000815", "04.03.2024", "05.03.2024"));
  // The new hour becomes record 7, after the five hours of the fixture. Record 6 is missing from
  // the list because its stamp, 03.03 23:00, lies before the period.
  EXPECT_EQ(Recnos(2, kind::nHour), QStringList({"2", "3", "4", "5", "7"}));
}

}  // namespace
