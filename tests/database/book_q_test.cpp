/*
 * Checks the row that WrBookQRec adds to a corrector's read-book table: the tests set the shared
 * state it draws on and read the table file back. They fill WriteState, PollFlags and, for the
 * report name, CorrectRecord in the context of a RegistryHome, call the writer and compare slices
 * of the last row. Slices count from 0 but field positions from 1, so row[9] is field 10 and
 * mid(41, 3) covers fields 42 to 44. State lasts from one write to the next within a test, so a
 * second write also sees what was set for the first.
 */
#include <gtest/gtest.h>

#include "database/book_q.h"
#include "database/write_state.h"
#include "database/write_task_flags.h"
#include "shell/poll_flags.h"
#include "registry_fixture.h"
#include "shell/dates.h"

namespace {

namespace kind = database::kind;
using database::WriteState;
using dbtest::RegistryHome;

const QString kEpoch = "2000-01-01 00:00:00";

// UTC keeps the given hour in whatever time zone the tests run, so Stored yields the same text
// everywhere.
QDateTime At(int day, int hour) { return QDateTime(QDate(2024, 3, day), QTime(hour, 0), Qt::UTC); }
QString Stored(const QDateTime& t) { return t.toString("yyyy-MM-dd HH:mm:ss"); }

class BookQ : public ::testing::Test {
 protected:
  // A failed registration is fatal here, so GoogleTest skips the test body instead of running it
  // without a corrector.
  void SetUp() override { ASSERT_TRUE(home.Register("123456")); }
  // The read-book rows of the corrector, placeholder first, by field position.
  QList<QStringList> Rows() {
    QList<QStringList> out;
    for (const QVariantMap& r : dbtest::RawRows(home.Path("BookQ\\b_t123456.db"), "BookQ")) {
      QStringList fields;
      // Names are looked up by position, so the tests depend on the order of the 47 fields and not
      // on their names. Field pos lands at index pos - 1.
      for (int pos = 1; pos <= 47; ++pos) fields << r.value(home.FieldName(kind::BookQ, pos)).toString();
      out << fields;
    }
    return out;
  }
  // With no rows the index is -1, for which QList::value returns an empty list instead of failing.
  QStringList Last() { return Rows().value(Rows().size() - 1); }
  WriteState& book() { return home.ctx().Part<WriteState>(); }
  polling::PollFlags& poll() { return home.ctx().Part<polling::PollFlags>(); }

  RegistryHome home;
};

TEST_F(BookQ, TheNewTableHoldsItsPlaceholderRow) {
  database::OpenTab_BookQ(home.ctx(), "t123456");
  const QList<QStringList> rows = Rows();
  ASSERT_EQ(rows.size(), 1);
  const QStringList& p = rows[0];
  EXPECT_EQ(p.mid(1, 3), QStringList({"0", "0", "0"}));
  EXPECT_EQ(p[4], "2024-03-05 14:07:09");
  EXPECT_EQ(p.mid(5, 2), QStringList({"0", "0"}));
  EXPECT_EQ(p.mid(7, 2), QStringList({QString(16, '0'), QString(16, '0')}));
  for (int pos = 10; pos <= 38; ++pos)  // date-times 01.01.2000 00:00, numbers "0"
    EXPECT_EQ(p[pos - 1], database::FieldType::Integer == home.ts().Defs(kind::BookQ).TypeAt(pos) ? "0" : kEpoch) << pos;
  for (int pos = 39; pos <= 43; ++pos) EXPECT_EQ(p[pos - 1], kEpoch) << pos;
  EXPECT_EQ(p.mid(43), QStringList({"0", "--", "--", "0"}));
}

TEST_F(BookQ, ACorrectorThatIsNotRegisteredGetsNoRow) {
  EXPECT_FALSE(database::WrBookQRec(home.ctx(), "t999999"));
  EXPECT_FALSE(database::WrBookQRec(home.ctx(), ""));
  EXPECT_FALSE(home.Exists("BookQ\\b_t999999.db"));
  EXPECT_FALSE(home.Exists("BookQ\\b_t123456.db"));
}

TEST_F(BookQ, AnUnknownSourceIsStoredAsUnknownAndStaysSo) {
  for (quint8 code : {quint8(0), quint8(9), quint8(200)}) {
    // The writer puts 8 back into DataSrcKind, so the code under test has to be set again on each
    // pass.
    book().DataSrcKind = code;
    ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
    const QStringList row = Last();
    EXPECT_EQ(row.mid(1, 4), QStringList({"t123456", "123456", QStringLiteral(u"ТАВО-2.01  "), "2024-03-05 14:07:09"}));
    EXPECT_EQ(row[5], "8") << int(code);
    EXPECT_EQ(row[6], QStringLiteral(u"неизвестно"));
    EXPECT_EQ(book().DataSrcKind, 8);
  }
}

TEST_F(BookQ, WithoutKindsAskedBothFlagFieldsHoldElevenZeros) {
  book().DataSrcKind = database::src::CableRead;
  // An empty ArcFlagsRd decides the outcome: the "0110" in ArcFlagsWr is dropped, and ArcFlagsRd
  // itself is filled with zeros. Both are therefore set anew before the second write.
  book().ArcFlagsRd.clear();
  book().ArcFlagsWr = "0110";
  ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
  EXPECT_EQ(Last().mid(5, 4), QStringList({"5", QStringLiteral(u"кабель"), "00000000000", "00000000000"}));
  EXPECT_EQ(book().ArcFlagsRd, "00000000000");

  book().ArcFlagsRd = "01001000000";
  book().ArcFlagsWr = "01000000000";
  ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
  EXPECT_EQ(Last().mid(7, 2), QStringList({"01001000000", "01000000000"}));
}

TEST_F(BookQ, OnlyAModemPollStoresItsConnection) {
  // The stamps and the 61 seconds stay set for the three cases, so the source kind alone decides
  // whether they are stored.
  poll().ConnectStamp = {At(5, 13), At(5, 14)};
  poll().ConnSec = 61;
  struct Case {
    quint8 source;
    QStringList connection;  // fields 42, 43, 44
  };
  const Case cases[] = {
      {database::src::ModemPoll, {Stored(At(5, 13)), Stored(At(5, 14)), "61"}},
      {database::src::CablePoll, {kEpoch, kEpoch, "0"}},
      {database::src::Drn, {kEpoch, kEpoch, "0"}},
  };
  for (const Case& c : cases) {
    book().DataSrcKind = c.source;
    ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
    EXPECT_EQ(Last().mid(41, 3), c.connection) << int(c.source);
  }
}

TEST_F(BookQ, ThePollsTimesOutcomeAndTheReportFileGoIntoTheirFields) {
  poll().GasWriteTime = At(5, 10);
  poll().InstantTime = shell::ZeroDateTime();  // a time of 0 is stored as 01.01.2000 00:00
  book().ParFileTime = At(5, 11);
  home.ctx().Part<params::CorrectRecord>().OpenDialog1FileName = "Report/r.prt";
  book().DataSrcKind = database::src::ReportFile;
  ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
  QStringList row = Last();
  EXPECT_EQ(row[9], Stored(At(5, 11)));
  EXPECT_EQ(row.mid(38, 3), QStringList({Stored(At(5, 10)), kEpoch, kEpoch}));
  EXPECT_EQ(row.mid(44, 3), QStringList({"--", "Report/r.prt", "0"}));

  // The report name is still set from the first write, yet field 46 must now be "--" because the
  // source is a cable poll.
  poll().PollResultText = QStringLiteral(u"нет связи с прибором");
  book().DataSrcKind = database::src::CablePoll;
  ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
  row = Last();
  EXPECT_EQ(row.mid(44, 2), QStringList({QStringLiteral(u"нет связи с прибором"), "--"}));
}

TEST_F(BookQ, TheFirstAndLastRecordsFillTheSevenGroupsWithoutTheNewerHourlyAlarms) {
  auto& fl = book().FirstLastRec;
  // The first index is 0 for the first record and 1 for the last; the second is the kind less 2.
  // Day, hour and number all encode the kind, so a value in a wrong group shows: kind 5 gives 501
  // and 502.
  for (int kind = 2; kind <= 9; ++kind) {
    fl.DT[0][kind - 2] = At(kind, 1);
    fl.Num[0][kind - 2] = kind * 100 + 1;
    fl.DT[1][kind - 2] = At(kind, 2);
    fl.Num[1][kind - 2] = kind * 100 + 2;
  }
  ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
  const QStringList row = Last();
  const int kinds[] = {2, 3, 4, 5, 6, 8, 9};
  for (int g = 0; g < 7; ++g) {
    // Four fields to a group, from field 11: group 3 is kind 5 in fields 23 to 26, and group 6 is
    // kind 9 in fields 35 to 38.
    const int k = kinds[g], first = 11 + 4 * g;
    EXPECT_EQ(row.mid(first - 1, 4), QStringList({Stored(At(k, 1)), QString::number(k * 100 + 1), Stored(At(k, 2)),
                                                  QString::number(k * 100 + 2)}))
        << "group " << g << " " << home.FieldName(kind::BookQ, first).toStdString();
  }
  for (const QString& kind7 : {QString("701"), QString("702"), Stored(At(7, 1)), Stored(At(7, 2))})
    EXPECT_FALSE(row.contains(kind7)) << kind7.toStdString();

  database::ResetFirstLastRec(home.ctx());
  ASSERT_TRUE(database::WrBookQRec(home.ctx(), "t123456"));
  const QStringList none = Last();
  // After the reset a group without records holds the zero date-time and the number -1, not 0.
  // Index pos - 1 is the date-time field, index pos the number after it.
  for (int pos = 11; pos <= 38; pos += 2) {
    EXPECT_EQ(none[pos - 1], kEpoch) << pos;
    EXPECT_EQ(none[pos], "-1") << pos + 1;
  }
  EXPECT_EQ(none[9], kEpoch);
}

}  // namespace
