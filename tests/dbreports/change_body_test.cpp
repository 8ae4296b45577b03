/*
 * Checks the table of interventions that PrBdChangeRep writes into the report file. Each test
 * appends change records, sets a period in the report window, runs the body and compares the lines
 * read back. Every row is followed by its rule line, and an empty period has a frame of its own.
 */
#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "dbreports/bodies/change_body.h"

namespace {

using namespace dbreportstest;

class Interventions : public ::testing::Test {
 protected:
  // Uses totals by hours. The test of daily records calls db.Report and db.Run directly because it
  // needs the other setting.
  QStringList Run(R::Id period, const QString& from, const QString& to = {}) {
    db.Report(period, from, to, true);
    return db.Run([this] { dbreports::PrBdChangeRep(db.ctx()); });
  }
  void Change(const QDateTime& t, const QString& name) {
    // Field 14 holds the full stamp by which a period selects the row; fields 7 and 8 hold the
    // same moment split into date and time.
    db.Append(database::kind::nChang, BodiesDb::kId,
              {{7, t.date()}, {8, t.time()}, {9, QStringLiteral(u"Оператор")}, {10, name}, {11, "1.5"}, {12, "2.5"}, {14, t}});
  }
  // Builds the expected row. leftJustified pads but does not cut, so a name longer than 31
  // characters widens the row: 40 characters give 95 + 9 = 104.
  static QString Row(const char* date, const char* time, const QString& name) {
    return QStringLiteral("|") + QString(date) + "|" + QString(time) + QStringLiteral(u"|Оператор  |") +
           name.leftJustified(31) + "|" + QString("1.5").leftJustified(16) + "|" + QString("2.5").leftJustified(16) + "|";
  }
  BodiesDb db;
};

// The date cell is 9 wide and a date of ten characters overflows it: 95 characters, as the
// empty frame; a parameter name of 40 characters widens its row only.
TEST_F(Interventions, RowsOfTheGasDayEachFramed) {
  // With the contract hour at 10:00 the gas day of 04.03 starts at 10:00 and ends before 10:00 on
  // 05.03. The row at 09:00 and the one exactly at the closing hour are both left out.
  const QString longName(40, QChar(u'П'));
  Change(At(4, 9), "before the day");
  Change(At(4, 11), QStringLiteral(u"Давление"));
  Change(At(4, 12), longName);
  Change(At(5, 10), "after the day");
  const QStringList lines = Run(R::RadioButton1, "04.03.2024");
  QStringList golden = Framed(Row("04.03.2024", "11:00", QStringLiteral(u"Давление")));
  golden << Framed(Row("04.03.2024", "12:00", longName));
  EXPECT_EQ(lines, golden);
  EXPECT_EQ(lines[0].size(), 95);
  EXPECT_EQ(lines[2].size(), 104);
}

TEST_F(Interventions, AnEmptyPeriodPrintsTheFrameInTheReportLanguage) {
  const QString rule = "|" + QString(93, QLatin1Char('-')) + "|";
  // The text has 15 characters, and 38 + 15 + 40 gives the 93 between the bars. Report language 3
  // prints the rule line alone.
  EXPECT_EQ(Run(R::RadioButton2, "04.03.2024"),
            (QStringList{"|" + QString(38, ' ') + QStringLiteral(u"Записей не было") + QString(40, ' ') + "|", rule}));
  db.ctx().Part<reports::PageSetupState>().LangRep = 1;
  EXPECT_EQ(Run(R::RadioButton2, "04.03.2024").value(0), "|" + QString(38, ' ') + QStringLiteral(u"Записів не було") + QString(40, ' ') + "|");
  db.ctx().Part<reports::PageSetupState>().LangRep = 3;
  EXPECT_EQ(Run(R::RadioButton2, "04.03.2024"), QStringList{rule});
  EXPECT_EQ(rule.size(), 95);
}

// A period from the daily records is narrowed to their stamps; without a record, nothing.
TEST_F(Interventions, APeriodFromTheDailyRecordsNeedsThem) {
  Change(At(2, 11), QStringLiteral(u"Давление"));
  db.ctx().Part<reports::PageSetupState>().RepTotalsByHour = 0;
  db.Report(R::RadioButton6, "01.03.2024", "03.03.2024", false);
  // No daily record exists yet, so not even the empty frame is written.
  EXPECT_EQ(db.Run([this] { dbreports::PrBdChangeRep(db.ctx()); }), QStringList{});
  db.DayRow(QDate(2024, 3, 2), {});
  db.Report(R::RadioButton6, "01.03.2024", "03.03.2024", false);
  const QStringList one = db.Run([this] { dbreports::PrBdChangeRep(db.ctx()); });
  ASSERT_EQ(one.size(), 2) << "one record: the period is its stamp";
  EXPECT_TRUE(one[0].contains(QStringLiteral(u"Записей не было")));
  db.DayRow(QDate(2024, 3, 3), {});
  db.Report(R::RadioButton6, "01.03.2024", "03.03.2024", false);
  // The stamps are now 02.03 10:00 and 03.03 10:00, and the change at 02.03 11:00 falls between
  // them. With the first record alone the period was the single moment 10:00 and missed it.
  EXPECT_EQ(db.Run([this] { dbreports::PrBdChangeRep(db.ctx()); }), Framed(Row("02.03.2024", "11:00", QStringLiteral(u"Давление"))));
}

}  // namespace
