/*
 * Checks the daily and hourly volume tables built from the hourly archive, and the flag columns
 * that both of them print. Each test fills the hourly grid, runs the table between opening and
 * closing the report and then reads the written file back. A day here is a contract day: it starts
 * at the contract hour, 10:00 unless rows of the daily grid give another, and so takes in the
 * early hours of the next calendar date. Volumes are summed over every record of the period, while
 * averages leave out records with an invalid factor.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "params/param_state.h"
#include "reports/cor_report_state.h"
#include "reports/day_table.h"
#include "reports/hour_table.h"
#include "reports/page_geom.h"
#include "reports/report_run.h"
#include "reports/table_cells.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/report_file.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
// Two characters shorter than the row between the bars, so the rule is always as wide as the row
// it follows.
QString Rule(const QString& line) {
  return QStringLiteral("|") + QString(line.size() - 2, QLatin1Char('-')) + QStringLiteral("|");
}

// A Russian report of an older corrector with contract day 1 and contract hour 10:00.
class DayTable : public ReportsTest {
 protected:
  // Interface language 2 is Russian, and two decimals fix the form of the volumes in the expected
  // rows.
  void SetUp() override {
    ctx().shell.LangUI = 2;
    ctx().shell.VolDecimals = 2;
    ctx().Part<p::ParamState>().PressUnitText = QStringLiteral("кгс/см2");
    auto& sh = ctx().Part<shell::Hooks>();
    // The hook reads the field at each call instead of keeping a copy, so a contract hour changed
    // during a run would be seen at once.
    sh.ContractHourText = [this] { return cor().Text(p::MaskEdit3); };
    sh.ContractDayText = [] { return QStringLiteral("1"); };
    sh.CorNumKnown = [] { return true; };
    cor().SetText(p::MaskEdit3, QStringLiteral("10:00"));
    rec().SetText(R::DatePickerBeg, QStringLiteral("01.03.2024"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("01.03.2024"));
    // Twelve columns: the row number, then date, time, four volumes, pressure, temperature, the
    // factor that may be invalid, one more value and the flags. The single row is the heading.
    hourly().SetColCount(12);
    hourly().SetRowCount(1);
    daily().SetColCount(16);
    daily().SetRowCount(1);
  }
  shell::GridModel& hourly() { return cor().Grid(QStringLiteral("StringGrid6")); }
  shell::GridModel& daily() { return cor().Grid(QStringLiteral("StringGrid1")); }
  void AddHour(const QStringList& cells) {
    const int row = hourly().RowCount();
    hourly().SetRowCount(row + 1);
    hourly().SetRowTexts(row, QStringList{QString::number(row)} + cells);
  }
  // A daily row whose service cell carries the contract hour (two hexadecimal characters).
  void AddDayHour(const QString& date, const QString& hexHour) {
    const int row = daily().RowCount();
    daily().SetRowCount(row + 1);
    daily().SetCell(1, row, date);
    // The cell has 32 characters, and the hour sits at offset 24: "0A" stands for 10:00 and "08"
    // for 08:00.
    daily().SetCell(13, row, QString(24, QLatin1Char('0')) + hexHour + QString(6, QLatin1Char('0')));
  }
  void Run(R::Id kind, const QString& from, const QString& to) {
    rec().SetRadio(kind);
    rec().SetText(R::DatePickerBeg, from);
    rec().SetText(R::DatePickerEnd, to);
    // A failed assertion leaves just this helper and not the calling test, which would go on to
    // compare whatever file exists.
    ASSERT_EQ(reports::OpenReport(ctx()), 1);
    reports::PrDayTabFromHours(ctx());
    // The report has to be closed before Lines reads the file.
    shell::CloseRepFile(ctx());
  }
  QStringList Lines() {
    QStringList lines = shell::FromCp1251(home.Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    // The text ends with a line break, so the split leaves an empty last element. An empty file
    // splits into one empty string, and removing it gives an empty list.
    lines.removeLast();
    return lines;
  }
  static QStringList WithRules(const QStringList& rows) {
    QStringList out;
    for (const QString& r : rows) out << r << Rule(r);
    return out;
  }
};

// The unit in the pressure column comes from the PressUnitText set by the fixture.
TEST_F(DayTable, HeaderWithoutEnergy) {
  ASSERT_EQ(reports::OpenReport(ctx()), 1);
  reports::PrDayTabHead(ctx());
  shell::CloseRepFile(ctx());
  const QStringList golden = {
      S("                        Суточные данные"),
      QString(),
      QString(102, QLatin1Char('-')),
      S("| Дата     |Объем газа раб.      |Объем газа авр.      |Vст.у+     |Vст.у+     |Среднее значение |И|В|"),
      S("|          |-------------------------------------------|Vст.у.авр. |Vст.у.авр. |-----------------| | |"),
      S("|          |при р.у.  |при ст.у. |при р.у.  |при ст.у. |за день    |нарастающим|давл. абс|тем-ри | | |"),
      S("|          |м.куб     |м.куб     | м.куб    |м.куб     |           |итогом     |кгс/см2  |град.С | | |"),
      QStringLiteral("|") + QString(100, QLatin1Char('-')) + QStringLiteral("|"),
  };
  EXPECT_EQ(Lines(), golden);
}

// 744 hourly volumes of 123.45: single-precision sums would print the month as 91846.77.
TEST_F(DayTable, MonthOfHourlyVolumesIsSummedWithoutLoss) {
  const QDateTime first(QDate(2024, 3, 1), QTime(10, 0));
  // 744 hours are 31 days of 24. The last record is 01.04 at 09:00, which still belongs to the
  // contract day of 31.03.
  for (int h = 0; h < 744; ++h) {
    const QDateTime t = first.addSecs(3600 * h);
    AddHour({t.toString(QStringLiteral("dd.MM.yyyy")), t.toString(QStringLiteral("HH:mm")), QStringLiteral("123.45"),
             QStringLiteral("123.45"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1.2"),
             QStringLiteral("10"), QStringLiteral("0.98"), QStringLiteral("1.1"), QStringLiteral("   ")});
  }
  Run(R::RadioButton2, QStringLiteral("15.03.2024"), QStringLiteral("15.03.2024"));
  const QStringList lines = Lines();
  ASSERT_EQ(lines.size(), 64);  // 31 days and the total, each with its rule line
  // A day is 24 x 123.45 = 2962.80. The second volume of the last pair runs on from day to day and
  // reaches 31 x 2962.80 = 91846.80 on the last one.
  EXPECT_EQ(lines[0], S("|01.03.2024|2962.80   |2962.80   |0.00      |0.00      |2962.80    |2962.80    |1.200    "
                        "|10.00  |-|-|"));
  EXPECT_EQ(lines[1], Rule(lines[0]));
  EXPECT_EQ(lines[60], S("|31.03.2024|2962.80   |2962.80   |0.00      |0.00      |2962.80    |91846.80   |1.200    "
                         "|10.00  |-|-|"));
  EXPECT_EQ(lines[62], S("| Итого :  |91846.80  |91846.80  |0.00      |0.00      |91846.80   |   ---     |1.200    "
                         "|10.00  |-|-|"));
  const auto& s = ctx().Part<reports::CorReportState>();
  // The sums left in the shared state must agree with the printed total, not just the rows.
  EXPECT_EQ(reports::VolText(ctx(), s.RepVolWork), QStringLiteral("91846.80"));
  EXPECT_EQ(reports::VolText(ctx(), s.RepVolStd), QStringLiteral("91846.80"));
}

TEST_F(DayTable, ContractHourChangeInvalidFactorAndFlags) {
  // The hour in a day's row is the one at which that day ends: the contract day of 01.03 starts at
  // 10:00, from the row of 29.02, and ends at 08:00 on 02.03, from its own row.
  AddDayHour(QStringLiteral("29.02.2024"), QStringLiteral("0A"));
  AddDayHour(QStringLiteral("01.03.2024"), QStringLiteral("08"));
  auto hour = [](const char* date, const char* time, const char* w, const char* s, const char* press, const char* temp,
                 const char* k, const char* flags) {
    return QStringList{S(date),
                       S(time),
                       S(w),
                       S(s),
                       QStringLiteral("0"),
                       QStringLiteral("0"),
                       S(press),
                       S(temp),
                       S(k),
                       QStringLiteral("1"),
                       S(flags)};
  };
  AddHour(hour("01.03.2024", "10:00", "10", "9", "2", "20", "0.98", "   "));
  // The invalid factor keeps pressure 8 and temperature 40 out of the averages, but the volumes 5
  // and 4 still count.
  AddHour(hour("01.03.2024", "11:00", "5", "4", "8", "40", "*****", "   "));
  // From 08:00 on 02.03 the next gas day has begun: the day before ends two hours early.
  AddHour(hour("02.03.2024", "08:00", "7", "6", "3", "10", "0.9", " ИВ"));
  AddHour(hour("31.01.2024", "12:00", "99", "99", "9", "9", "1", "   "));  // outside the period
  Run(R::RadioButton6, QStringLiteral("01.03.2024"), QStringLiteral("03.03.2024"));
  // Day one has 10 + 5 = 15 and 9 + 4 = 13 with the averages 2 and 20 of its one valid record. The
  // total averages 2 and 3 to 2.500 and 20 and 10 to 15.00, and it shows a flag that was set on
  // either day. The period includes 03.03, but a day without records prints no row.
  const QStringList golden = WithRules({
      S("|01.03.2024|15.00     |13.00     |0.00      |0.00      |13.00      |13.00      |2.000    |20.00  |-|-|"),
      S("|02.03.2024|7.00      |6.00      |0.00      |0.00      |6.00       |19.00      |3.000    |10.00  |*|*|"),
      S("| Итого :  |22.00     |19.00     |0.00      |0.00      |19.00      |   ---     |2.500    |15.00  |*|*|"),
  });
  EXPECT_EQ(Lines(), golden);
  // The run works with other contract hours for these days, yet the field must hold its own value
  // again afterwards.
  EXPECT_EQ(cor().Text(p::MaskEdit3), QStringLiteral("10:00"));
}

TEST_F(DayTable, PeriodWithoutValidFactorsOrRows) {
  AddHour({QStringLiteral("01.03.2024"), QStringLiteral("12:00"), QStringLiteral("4"), QStringLiteral("*****"),
           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("*****"),
           QStringLiteral("1"), QStringLiteral("   ")});
  Run(R::RadioButton6, QStringLiteral("01.03.2024"), QStringLiteral("01.03.2024"));
  // The invalid volume adds nothing and prints as 0.00, while the averages have no valid record to
  // rest on and print as stars.
  EXPECT_EQ(Lines(), WithRules({
                         S("|01.03.2024|4.00      |0.00      |0.00      |0.00      |0.00       |0.00       |*****    "
                           "|*****  |-|-|"),
                         S("| Итого :  |4.00      |0.00      |0.00      |0.00      |0.00       |   ---     |*****    "
                           "|*****  |-|-|"),
                     }));
  // Back to the heading row alone: an archive without records still prints the total row.
  hourly().SetColCount(12);
  hourly().SetRowCount(1);
  Run(R::RadioButton6, QStringLiteral("01.03.2024"), QStringLiteral("01.03.2024"));
  EXPECT_EQ(Lines(), WithRules({S("| Итого :  |0.00      |0.00      |0.00      |0.00      |0.00       |   ---     "
                                  "|*****    |*****  |-|-|")}));
}

// The day report of 05.03.2024: the hourly rows and the total.
class HourTable : public DayTable {
 protected:
  // The argument chooses the source of the day total: 1 computes it from the hourly records, 0
  // does not.
  void RunDay(quint8 byHour) {
    ctx().Part<reports::PageSetupState>().RepTotalsByHour = byHour;
    rec().SetRadio(R::RadioButton1);
    rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
    ASSERT_EQ(reports::OpenReport(ctx()), 1);
    reports::PrHourTabRows(ctx());
    reports::PrHourTabTotal(ctx());
    shell::CloseRepFile(ctx());
  }
  // Adds n records one hour apart with equal values, so the expected sums are simply the number of
  // slots times 1 and times 2.
  void AddHours(const QDateTime& first, int n, const QString& compr = QStringLiteral("0.98")) {
    for (int h = 0; h < n; ++h) {
      const QDateTime t = first.addSecs(3600 * h);
      AddHour({t.toString(QStringLiteral("dd.MM.yyyy")), t.toString(QStringLiteral("HH:mm")), QStringLiteral("1"),
               QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("20"),
               compr, QStringLiteral("1.5"), QStringLiteral("   ")});
    }
  }
};

TEST_F(HourTable, ContractHourMovedEarlierLeavesTwentyTwoSlots) {
  AddDayHour(QStringLiteral("04.03.2024"), QStringLiteral("0A"));
  AddDayHour(QStringLiteral("05.03.2024"), QStringLiteral("08"));
  // All 24 hours from 10:00 are present, so the records of 08:00 and 09:00 have to be left to the
  // next contract day.
  AddHours(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 24);
  RunDay(1);
  const QStringList lines = Lines();
  // Two lines for each of the 22 slots and two for the total.
  ASSERT_EQ(lines.size(), 2 * 22 + 2);
  EXPECT_EQ(lines[0],
            S("|05.03.2024|10:00 |1         |2         |0         |0         |4         |20        |1.5       "
              "|-|-|"));
  // Index 42 is slot 22, which is 21 hours after 10:00 and so 07:00 on the next date.
  EXPECT_EQ(lines[42].left(18), S("|06.03.2024|07:00 "));
  EXPECT_EQ(lines[44],
            S("|Итого за сутки:  |22.00     |44.00     |0.00      |0.00      |4.000     |20.00     |  1.5     "
              "|-|-|"));
  EXPECT_EQ(cor().Text(p::MaskEdit3), QStringLiteral("10:00"));
}

TEST_F(HourTable, InvalidFactorAndEmptyDays) {
  AddHours(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 1);
  AddHours(QDateTime(QDate(2024, 3, 5), QTime(11, 0)), 1, QStringLiteral("*****"));
  RunDay(1);
  QStringList lines = Lines();
  // Two hourly rows and the total, each with its rule: hours without a record print no row.
  ASSERT_EQ(lines.size(), 6);
  // Both records count in the volumes, 1 + 1 and 2 + 2, although one has an invalid factor.
  EXPECT_EQ(lines[4],
            S("|Итого за сутки:  |2.00      |4.00      |0.00      |0.00      |4.000     |20.00     |  1.5     "
              "|-|-|"));

  // Removes the records and keeps the heading, so the total has nothing to add up: sums print as
  // zero and averages as stars.
  hourly().SetRowCount(1);
  RunDay(1);
  EXPECT_EQ(Lines(), WithRules({S("|Итого за сутки:  |0.00      |0.00      |0.00      |0.00      |*****     |*****     "
                                  "|*****     |-|-|")}));
  // With 0 the total is not computed from hours, and the daily grid is empty as well, so only the
  // flag columns follow the label.
  RunDay(0);
  EXPECT_EQ(Lines(), WithRules({S("|Итого за сутки:  |-|-|")}));
}

TEST_F(HourTable, MoreThanFiftyFourRowsAreRefused) {
  // All 55 records carry the same date and hour, so they all fall into one day and exceed the
  // limit of 54 by one.
  for (int i = 0; i < 55; ++i) AddHours(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 1);
  ctx().Part<reports::PageSetupState>().RepTotalsByHour = 1;
  rec().SetRadio(R::RadioButton1);
  rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
  ASSERT_EQ(reports::OpenReport(ctx()), 1);
  // Only the rows are printed here, without the total, so that the refusal can be seen as an empty
  // file.
  reports::PrHourTabRows(ctx());
  shell::CloseRepFile(ctx());
  EXPECT_TRUE(Lines().isEmpty());
  // value(0) gives an empty string when no message was shown, so the check fails instead of
  // reading past the end of the list.
  EXPECT_EQ(messages().value(0), S("Превышено кол-во строк за сутки в часовом архиве !!!!"));
}

TEST(TableCells, FlagBitsAndColumns) {
  struct Case {
    const char* cell;
    quint8 before, bits;
    const char* cols;
  };
  // Position decides, not just the letter: the first flag counts only as the second character and
  // the second only as the third. Thus "ИВ" without the leading blank gives 0. Bits passed in are
  // kept, so 2 with " И" becomes 3, and a cell shorter than three characters is accepted.
  const Case cases[] = {{"", 0, 0, "|-|-|"},   {" И ", 0, 1, "|*|-|"}, {"  В", 0, 2, "|-|*|"}, {" ИВ", 0, 3, "|*|*|"},
                        {"ИВ", 0, 0, "|-|-|"}, {" И", 2, 3, "|*|*|"},  {" В И", 0, 0, "|-|-|"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const quint8 bits = reports::FlagBits(S(c.cell), c.before);
    EXPECT_EQ(bits, c.bits);
    EXPECT_EQ(reports::FlagCols(bits), QString::fromLatin1(c.cols));
  }
}

}  // namespace
