#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "dbreports/bodies/day_body.h"

namespace {

using namespace dbreportstest;

class DayBody : public ::testing::Test {
 protected:
  QStringList Day(const QString& date, bool byHours = true) {
    db.Report(R::RadioButton1, date, {}, byHours);
    return db.Run([this] {
      dbreports::PrBdHourRows(db.ctx());
      dbreports::PrBdDayTotals(db.ctx());
    });
  }
  // An hour line as the day table lays it out.
  static QString HourLine(const char* date, const char* time, const QStringList& cells, const char* flags = "|-|-|") {
    QString line = C(date, 10) + C(time, 6);
    for (const QString& c : cells) line += C(c, 10);
    return line + flags;
  }
  BodiesDb db;
};

// The contract hour of the day before (0A) starts the gas day at 10:00 although the edit shows
// 09:00; the report day's own record (0B) moves the next day to 11:00, so 25 hours print.
TEST_F(DayBody, TheStoredContractHoursSetTheGasDayAndTheEditIsRestored) {
  db.cor().SetText(params::MaskEdit3, "09:00");
  db.DayRow(QDate(2024, 3, 3), {{19, BodiesDb::Block("0A")}});
  db.DayRow(QDate(2024, 3, 4), {{19, BodiesDb::Block("0B")}});
  db.HourRow(At(4, 9), {"9", "9", "0", "0"});
  db.HourRow(At(4, 10), {"1.5", "1.4", "0", "0"}, "5.0", QStringLiteral(u"кгс/см2"), "20.5", "0.98766", QStringLiteral(u"0ИВ"));
  db.HourRow(At(5, 10).addSecs(1800), {"2", "2", "0", "0"});
  db.HourRow(At(5, 11), {"7", "7", "0", "0"});
  QStringList shown;
  QObject::connect(&db.cor(), &shell::ControlRecord::Changed, [&](int id) {
    if (id == params::MaskEdit3) shown << db.cor().Text(params::MaskEdit3);
  });
  const QStringList lines = Day("04.03.2024");
  QStringList golden = Framed(HourLine("04.03.2024", "10:00", {"1.5", "1.4", "0", "0", "0.490", "20.5", "0.98766"}, "|*|*|"));
  golden << Framed(HourLine("05.03.2024", "10:30", {"2", "2", "0", "0", "0.500", "20", "1"}));
  golden << Framed(QStringLiteral("|Итого за сутки:  ") + C("3.50", 10) + C("3.40", 10) + C("0.00", 10) + C("0.00", 10) +
                   C("0.4952", 10) + C("20.25", 10) + C("  0.99383", 10) + "|*|*|");
  EXPECT_EQ(lines, golden);
  EXPECT_EQ(db.st().RepPeriodBegText, "04.03.2024 10:00");
  EXPECT_EQ(db.st().RepPeriodEndText, "05.03.2024 10:59");
  EXPECT_EQ(shown.value(0), "10:00");
  EXPECT_TRUE(shown.contains("11:00"));
  EXPECT_EQ(db.cor().Text(params::MaskEdit3), "09:00");
  EXPECT_DOUBLE_EQ(db.st().RepVolStd, 3.4);
}

// Blocks that are not 32 hexadecimal digits, or whose hour is above 23, leave the hour as it is.
TEST_F(DayBody, BadParameterBlocksLeaveTheContractHour) {
  for (const QString& block : {BodiesDb::Block("18"), BodiesDb::Block("0X"), QString("0A")}) {
    BodiesDb fresh;
    fresh.DayRow(QDate(2024, 3, 3), {{19, block}});
    fresh.HourRow(At(4, 10), {"1", "1", "0", "0"});
    fresh.Report(R::RadioButton1, "04.03.2024", {}, true);
    fresh.Run([&] { dbreports::PrBdHourRows(fresh.ctx()); });
    EXPECT_EQ(fresh.st().RepPeriodBegText, "04.03.2024 10:00") << block.toStdString();
    EXPECT_EQ(fresh.st().RepPeriodEndText, "05.03.2024 09:59") << block.toStdString();
  }
}

// Two rows of one hour print both and count as two hours in the averages.
TEST_F(DayBody, TwoRowsOfOneHourPrintBothAndCountTwice) {
  db.HourRow(At(4, 12), {"1", "2", "0.5", "0.25"}, "0.5", QStringLiteral(u"МПа"), "10", "1");
  db.HourRow(At(4, 12).addSecs(1800), {"3", "4", "0.5", "0.25"}, "0.7", QStringLiteral(u"МПа"), "20", "2");
  const QStringList lines = Day("04.03.2024");
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], HourLine("04.03.2024", "12:00", {"1", "2", "0.5", "0.25", "0.500", "10", "1"}));
  EXPECT_EQ(lines[2], HourLine("04.03.2024", "12:30", {"3", "4", "0.5", "0.25", "0.700", "20", "2"}));
  EXPECT_EQ(lines[4], QStringLiteral("|Итого за сутки:  ") + C("4.00", 10) + C("6.00", 10) + C("1.00", 10) +
                          C("0.50", 10) + C("0.6000", 10) + C("15.00", 10) + C("  1.5", 10) + "|-|-|");
  EXPECT_EQ(db.st().DaySums[12], 2);
}

// No hourly row: four zero sums and four invalid marks; the English label.
TEST_F(DayBody, ADayWithoutHoursPrintsZeroSumsAndFourMarks) {
  db.ctx().Part<reports::PageSetupState>().LangRep = 3;
  const QString zero = C("0.00", 10), mark = C("*****", 10);
  EXPECT_EQ(Day("04.03.2024"), Framed("|Total per day :  " + zero + zero + zero + zero + mark + mark + mark + mark + "|-|-|"));
}

// From the daily record: its four volumes, its pressure converted, temperature and coefficient
// as stored; without the record only the label and the marks.
TEST_F(DayBody, TheDailyRecordGivesTheTotalsWhenTheHoursDoNot) {
  EXPECT_EQ(Day("04.03.2024", false), Framed(QStringLiteral("|Итого за сутки:  |-|-|")));
  db.DayRow(QDate(2024, 3, 4), {{9, "100.5"}, {10, "90"}, {11, "1"}, {12, "2"}, {13, "5.0"}, {14, "-3.5"}, {16, "0.97"},
                                {24, QStringLiteral(u"кгс/см2")}});
  EXPECT_EQ(Day("04.03.2024", false),
            Framed(QStringLiteral("|Итого за сутки:  ") + C("100.50", 10) + C("90.00", 10) + C("1.00", 10) + C("2.00", 10) +
                   C("0.490", 10) + C("-3.5", 10) + C("0.97", 10) + "|-|-|"));
  EXPECT_DOUBLE_EQ(db.st().RepVolAlarm, 1);
  EXPECT_DOUBLE_EQ(db.st().RepVolStdAlarm, 2);
}

// A number field that does not read counts 0; empty ones count 0 with one message for the run.
TEST_F(DayBody, BadNumbersCountZeroWithOneMessage) {
  db.HourRow(At(4, 12), {"", "x1", "", "2"});
  db.HourRow(At(4, 13), {"", "3", "", "2"});
  const QStringList lines = Day("04.03.2024");
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[4].mid(18, 44), C("0.00", 10) + C("3.00", 10) + C("0.00", 10) + C("4.00", 10));
  EXPECT_EQ(db.ui().messages.size(), 1) << db.ui().messages.join("; ").toStdString();
  Day("04.03.2024");  // a second body of the same run shows no second message
  EXPECT_EQ(db.ui().messages.size(), 1) << db.ui().messages.join("; ").toStdString();
}

}  // namespace
