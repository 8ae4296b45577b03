/*
 * Checks how archive fields travel between the program's notation and the tables. SetFieldBD and
 * the table's SetValue take texts or typed values in, GetFieldBD gives a text back by slot and
 * field number, and ToStored, DisplayText and TypedValue are the conversions tested by themselves.
 * The tests on tables each build their own program folder, open a table and put it on a row before
 * they read or write by slot.
 */
#include <gtest/gtest.h>

#include "database/field_access.h"
#include "database/field_values.h"
#include "database/open_routines.h"
#include "db_fixture.h"

namespace {

namespace kind = database::kind;
using database::FieldType;

// Lists the hourly table of one corrector whose one stored row has the given texts by field.
void ListHourRow(dbtest::DbHome& home, const QList<std::pair<int, QVariant>>& fields) {
  database::OpenTab_nHour(home.ctx(), "R123456");
  database::KindTables& k = home.ts().Of(kind::nHour);
  k.Dat.Bind(&k.T);
  ASSERT_TRUE(k.T.Open());
  home.ts().NavLast(kind::nHour);
  k.T.Insert();
  // Placeholders go in first so that each field from 2 on has a value; the caller's fields then
  // overwrite some of them. Field 1, the record number, is left to the table.
  for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, database::ArchivePlaceholder(home.ctx(), k.info, f));
  k.T.SetValue(2, "R123456");
  for (const auto& [f, v] : fields) ASSERT_TRUE(k.T.SetValue(f, v)) << f;
  ASSERT_TRUE(k.T.Post());
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::nHour, "R123456"));
}

TEST(FieldAccess, TextsOfTheShownRecord) {
  dbtest::DbHome home;
  ListHourRow(home, {{5, QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC)},
                     {18, "01.03.2024 23:59:59"},
                     {7, QDate(2031, 11, 24)},
                     {8, "7:05"},
                     {17, "first\r\nsecond\tthird"},
                     {6, "  42 "}});
  struct Case {
    int slot, field;
    QString text;
  };
  // The inserted row is record 2 because a new table already holds the placeholder row. A slot or
  // field that does not exist gives an empty text, not an error.
  const Case cases[] = {
      {2, 1, "2"},                        // the record number
      {2, 2, "R123456"},
      {2, 5, "01.03.2024"},               // a date-time at exactly midnight shows no time
      {2, 18, "01.03.2024 23:59:59"},
      {2, 7, "24.11.2031"},
      {2, 8, "07:05:00"},
      {2, 17, "firstsecondthird"},        // characters below 0x20 dropped
      {2, 6, "42"},
      {2, 54, ""},                        // past the list
      {2, 0, ""},
      {24, 1, ""},                        // no such slot
      {0, 1, ""},
      {3, 1, ""},                         // the daily data source shows nothing
      {15, 1, ""},                        // the newer hourly one neither
  };
  for (const Case& c : cases) EXPECT_EQ(database::GetFieldBD(home.ctx(), c.slot, c.field), c.text) << c.slot << "/" << c.field;
  // The shortening happens only in the shown text: the midnight that slot 2 leaves out is still in
  // the value, and the padded 42 is an integer by now.
  EXPECT_EQ(home.ts().Of(kind::nHour).Q.Value(5).toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(home.ts().Of(kind::nHour).Q.Value(6), QVariant(qint64(42)));

  // Slot 2 reads through the query, so closing the query empties it; none of the empty answers may
  // raise a message.
  home.ts().Of(kind::nHour).Q.Close();
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 2, 2), "");
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST(FieldAccess, NewerTablesAreReadWithTheOlderNamesAndTheAlarmList) {
  dbtest::DbHome home;
  ASSERT_TRUE(database::SelCorKind(home.ctx(), kind::Hour, "0"));  // the placeholder row is left out
  database::KindTables& h = home.ts().Of(kind::Hour);
  h.Dat.Bind(&h.T);
  h.Nav.BtnClick(database::NavigatorBD::Btn::First);
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 15, 2), "0");
  // The placeholder row takes its moment from the fixed clock of DbHome, so an exact text can be
  // expected. The alarm table below shows the same clock, but its time field 15 has the seconds at
  // 0.
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 15, 18), "05.03.2024 14:07:09");

  database::OpenTab_nAlarmH(home.ctx(), "0");
  database::KindTables& ah = home.ts().Of(kind::nAlarmH);
  ah.Dat.Bind(&ah.T);
  ASSERT_TRUE(ah.T.Open());
  EXPECT_EQ(database::FieldNameNAlarm(home.ctx(), 15), "anSumTime");
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 20, 15), "14:07:00");
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 20, 11), "05.03.2024 14:07:09");
  EXPECT_EQ(database::GetFieldBD(home.ctx(), 19, 15), "");
}

TEST(FieldAccess, SetFieldWritesTheOlderArchiveTablesOnly) {
  dbtest::DbHome home;
  database::OpenTab_nMeas(home.ctx(), "R123456");
  database::KindTables& k = home.ts().Of(kind::nMeas);
  ASSERT_TRUE(k.T.Open());
  EXPECT_FALSE(database::SetFieldBD(home.ctx(), 9, 6, "1.5"));  // not inserting
  ASSERT_EQ(home.ui().messages.size(), 1);
  k.T.Insert();
  EXPECT_TRUE(database::SetFieldBD(home.ctx(), 9, 2, "R123456"));
  EXPECT_TRUE(database::SetFieldBD(home.ctx(), 9, 5, "02.01.2000 00:00"));
  EXPECT_TRUE(database::SetFieldBD(home.ctx(), 9, 6, "1.5"));
  // The three refused calls from here on add only one message between them: the write without
  // Insert gave the first, and the total ends at 2.
  EXPECT_FALSE(database::SetFieldBD(home.ctx(), 9, 16, "x"));  // past the list
  EXPECT_FALSE(database::SetFieldBD(home.ctx(), 10, 2, "x"));
  EXPECT_FALSE(database::SetFieldBD(home.ctx(), 1, 2, "x"));
  EXPECT_EQ(home.ui().messages.size(), 2);
  // Drops the half-filled row with its 1.5; the next row gets fields 2 and 5 only, so iP has to
  // arrive in the file as NULL.
  k.T.Cancel();
  k.T.Insert();
  EXPECT_TRUE(database::SetFieldBD(home.ctx(), 9, 2, "R123456"));
  EXPECT_TRUE(database::SetFieldBD(home.ctx(), 9, 5, "02.01.2000 00:00"));
  ASSERT_TRUE(k.T.Post());
  const QVariantMap row = dbtest::RawRows(k.TabPathBD, "nMeas").last();
  EXPECT_EQ(row.value("iIdentif"), "R123456");
  EXPECT_EQ(row.value("iDateTime"), "2000-01-02 00:00:00");
  EXPECT_TRUE(row.value("iP").isNull());
}

TEST(FieldValues, DatesAreStoredAsIsoTextAndShownInTheProgramsNotation) {
  shell::State s;
  struct Case {
    FieldType type;
    QVariant in;
    QString stored, shown;
  };
  // Midnight decides the shown form: 23:59:59 plus one second is stored as 2031-11-25 00:00:00 and
  // shown as 25.11.2031 alone. The two-digit year 24 is read as 2024.
  const Case cases[] = {
      {FieldType::DateTime, "01.01.2000", "2000-01-01 00:00:00", "01.01.2000"},
      {FieldType::DateTime, "24.11.2031 23:59:59", "2031-11-24 23:59:59", "24.11.2031 23:59:59"},
      {FieldType::DateTime, QDateTime(QDate(2031, 11, 24), QTime(23, 59, 59), Qt::UTC).addSecs(1), "2031-11-25 00:00:00",
       "25.11.2031"},
      {FieldType::DateTime, QDateTime(QDate(2024, 7, 1), QTime(12, 30), Qt::LocalTime), "2024-07-01 12:30:00",
       "01.07.2024 12:30:00"},  // the wall-clock value, whatever the zone
      {FieldType::DateTime, "5.3.24 7:05", "2024-03-05 07:05:00", "05.03.2024 07:05:00"},
      {FieldType::DateTime, "31.12.1999 23:59", "1999-12-31 23:59:00", "31.12.1999 23:59:00"},
      {FieldType::Date, "01.01.2000", "2000-01-01", "01.01.2000"},
      {FieldType::Date, QDateTime(QDate(2031, 11, 24), QTime(12, 0), Qt::UTC), "2031-11-24", "24.11.2031"},
      {FieldType::Time, "00:00", "00:00:00", "00:00:00"},
      {FieldType::Time, "23:59:59", "23:59:59", "23:59:59"},
      {FieldType::Integer, " -7 ", "-7", "-7"},
      {FieldType::Float, "0.1", "0.1", "0.1"},
      {FieldType::Float, "1e20", "1e+20", "1E20"},
      {FieldType::Float, "-1.5e-7", "-1.5e-07", "-1.5E-7"},
      {FieldType::Text, "abcdef", "abcde", "abcde"},  // a text field of 5
  };
  for (const Case& c : cases) {
    // Every case gets the width 5, yet only the text is cut to it; a date-time keeps its 19
    // characters.
    const std::optional<QVariant> stored = database::ToStored(s, c.type, 5, c.in);
    ASSERT_TRUE(stored) << c.in.toString().toStdString();
    EXPECT_EQ(stored->toString(), c.stored) << c.in.toString().toStdString();
    EXPECT_EQ(database::DisplayText(c.type, *stored), c.shown) << c.in.toString().toStdString();
  }
  // Refused input gives no value at all. A Date field refuses a text with a time, although it
  // takes a date-time value and drops the time.
  for (const auto& [type, in] : std::initializer_list<std::pair<FieldType, QVariant>>{
           {FieldType::Date, "32.01.2000"}, {FieldType::Date, "01.01.2000 10:00"}, {FieldType::Time, "24:00"},
           {FieldType::DateTime, "01.13.2000"}, {FieldType::DateTime, "01.01.2000 25:00"}, {FieldType::Integer, "1.5"},
           {FieldType::Integer, "x"}, {FieldType::Float, "1,5"}, {FieldType::Float, "nan"}})
    EXPECT_FALSE(database::ToStored(s, type, 0, in)) << in.toString().toStdString();
  // Empty text is not refused: for a number field it counts as a missing value and becomes null.
  EXPECT_TRUE(database::ToStored(s, FieldType::Integer, 0, "")->isNull());
  EXPECT_EQ(database::DisplayText(FieldType::DateTime, QVariant()), "");
  EXPECT_EQ(database::TypedValue(FieldType::DateTime, "2031-11-24 23:59:59").toDateTime(),
            QDateTime(QDate(2031, 11, 24), QTime(23, 59, 59), Qt::UTC));
}

}  // namespace
