/*
 * Builds the printed alarm tables from grid rows filled in by hand and compares the resulting
 * lines with exact texts. A test sets the program edition, adds records to the daily or hourly
 * grid, then runs a header or row builder for a report kind and a date. The builders share the
 * DiagState part of the context: the diagnostic header leaves the table width there, and the
 * diagnostic rows leave their sums there for later readers. The closing tests take two number
 * helpers on their own, decimal text to thousandths and seconds to days and clock time.
 */
#include <gtest/gtest.h>

#include "archives/paged/arc_texts.h"
#include "reports/diag_table.h"
#include "reports/diag_walk.h"
#include "reports/out_range_table.h"
#include "reports/page_geom.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "contract_report_fixture.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
QString Dashes(int n) { return QString(n, QLatin1Char('-')); }

// The alarm archives of a newer corrector in Russian, contract day 1 and hour 10:00. Grid
// columns: 1 date, 2 time, 3 situation, 5 start, 7 end, 8 seconds, 9 duration, 10 repeats,
// 11 volume, 12 second volume, 13 peak, 16 code.
class DiagTable : public ContractReportTest {
 protected:
  // Edition 1 gives the 103-wide table. Both grids start with one row that holds no record, so the
  // first call of Add fills row 1.
  void SetUp() override {
    ctx().shell.ProgEdition = 1;
    for (auto* g : {&daily(), &hourly()}) {
      g->SetColCount(17);
      g->SetRowCount(1);
    }
  }
  shell::GridModel& daily() { return cor().Grid(QStringLiteral("StringGrid4")); }
  shell::GridModel& hourly() { return cor().Grid(QStringLiteral("strGr_AlHour")); }
  // The tests fill this by position, so the field order must follow the grid columns; columns 0,
  // 4, 6, 14 and 15 have no field.
  struct Rec {
    const char *date, *time, *sit, *start, *end, *secs, *dur, *repeats, *vol, *vol2, *peak, *code;
  };
  // Appends one record as a new last row. The texts fill columns 0 to 16 in order, so the empty
  // ones have to stay: without them the later cells would slide left and the code would miss
  // column 16.
  static void Add(shell::GridModel& g, const Rec& r) {
    const int row = g.RowCount();
    g.SetRowCount(row + 1);
    g.SetRowTexts(row, {QString::number(row), S(r.date), S(r.time), S(r.sit), QString(), S(r.start), QString(),
                        S(r.end), S(r.secs), S(r.dur), S(r.repeats), S(r.vol), S(r.vol2), S(r.peak), QString(),
                        QString(), S(r.code)});
  }
  // Three Pmin days: 3600 + 5400 + 81061 seconds, volumes 0.125 + 5 + "" and 1 + 2.5 + "*****".
  void AddPminDays() {
    Add(daily(), {"01.03.2024", "12:00", "Pmin", "01.03.2024 11:20:05", "01.03.2024 12:20:05", "3600",
                  "    01:00:00", "1", "0.125", "1", "5.1", "2"});
    Add(daily(), {"02.03.2024", "12:00", "Pmin", "02.03.2024 10:30:00", "02.03.2024 12:00:00", "5400",
                  "    01:30:00", "2", "5", "2.5", "5.3", "2"});
    // The empty volume and the stars both count as 0 in the sums, yet each is printed as it
    // stands.
    Add(daily(), {"03.03.2024", "12:00", "Pmin", "03.03.2024 10:00:00", "04.03.2024 08:31:01", "81061",
                  "    22:31:01", "3", "", "*****", "5.0", "2"});
  }
  QStringList Run(void (*builder)(shell::AppContext&), R::Id kind, const QString& date) {
    return Build(builder, kind, date);
  }
  // Runs the rows without PrDiagHead, so the width the header would have stored is set by hand: 90
  // for edition 3, which has one column less, otherwise 103.
  QStringList Rows(R::Id kind, const QString& date) {
    ctx().Part<reports::DiagState>().AlarmTabWidth = ctx().shell.ProgEdition == 3 ? 90 : 103;
    return Run(&reports::PrDiagRows, kind, date);
  }
};

// The first record of AddPminDays in the 103-wide table. Start and end are split: the dates go on
// this line, the clock times on the one below.
const QString kPmin1Upper =
    S("|01.03.2024|Pmin      |01.03.2024|01.03.2024|    01:00:00|1     |0.125       |1           |5.1        |");
// A daily record has "за день" under its date; an hourly one has its hour there, such as 11:00.
const QString kPmin1Lower =
    S("|за день   |          |  11:20:05|  12:20:05|            |      |            |            |           |");

TEST_F(DiagTable, HeaderSetsTheRuleWidth) {
  const QStringList golden = {
      QString(),
      S("         Диагностические сообщения о аварийных ситуациях"),
      QString(),
      Dashes(103),
      S("| Дата     | Ситуации | Начало   | Окончание|Продолжит.  |Кол-во|V газа      |V газа      |Пиковое    |"),
      S("|          |          |          |          |            |повтор|при авр.    |ст.у.       |значение   |"),
      Dashes(103),
  };
  EXPECT_EQ(Run(&reports::PrDiagHead, R::RadioButton1, QStringLiteral("01.03.2024")), golden);
  EXPECT_EQ(ctx().Part<reports::DiagState>().AlarmTabWidth, 103);
}

// Three records of two lines and a rule make 9 lines; the total line and its rule bring them to
// 11. The date only picks the month: no record lies on the 15th.
TEST_F(DiagTable, MonthSumsEverySituation) {
  AddPminDays();
  const QStringList lines = Rows(R::RadioButton2, QStringLiteral("15.03.2024"));
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines.mid(0, 3), (QStringList{kPmin1Upper, kPmin1Lower, Dashes(103)}));
  EXPECT_EQ(lines[6], S("|03.03.2024|Pmin      |03.03.2024|04.03.2024|    22:31:01|3     |            |*****       "
                        "|5.0        |"));
  // The 90061 seconds are one day and 3661 seconds, hence 01д.01:01:01. Repeats add up to 6, and
  // the volumes to 5.125, rounded to 5.13, and 3.5. Columns that cannot be added get ditto marks.
  EXPECT_EQ(lines[9], S("|за месяц  |Pmin      |-\"\"-      |-\"\"-      |01д.01:01:01|6     |5.13        |3.50        "
                        "|-\"\"-       |"));
  EXPECT_EQ(lines[10], Dashes(103));
  const auto& sums = ctx().Part<reports::DiagState>().DiagSums;
  // The sum is kept in thousandths, so it stays exact where the printed line is rounded. Records
  // of code 2 are found at index 1.
  EXPECT_EQ(sums.milliVol[1], 5125);
  EXPECT_EQ(sums.seconds[1], 90061);
}

// The report runs first so that index 1 holds sums to clear; on a fresh context the zeros would
// prove nothing.
TEST_F(DiagTable, ClearRepTotalsForgetsTheLastRun) {
  AddPminDays();
  Rows(R::RadioButton2, QStringLiteral("15.03.2024"));
  shell::Call(ctx().Part<reports::ReportHooks>().ClearRepTotals);
  const auto& sums = ctx().Part<reports::DiagState>().DiagSums;
  EXPECT_EQ(sums.present[1], 0);
  EXPECT_EQ(sums.milliVol[1], 0);
  EXPECT_EQ(sums.repeats[1], 0);
}

// The column left out is 12 characters and a bar, so the rule shrinks from 103 to 90. The peak
// moves next to the remaining volume in the record and in the total line alike.
TEST_F(DiagTable, EditionThreeLeavesOutTheStandardVolume) {
  ctx().shell.ProgEdition = 3;
  AddPminDays();
  const QStringList lines = Rows(R::RadioButton2, QStringLiteral("15.03.2024"));
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[0], S("|01.03.2024|Pmin      |01.03.2024|01.03.2024|    01:00:00|1     |0.125       |5.1        |"));
  EXPECT_EQ(lines[1], S("|за день   |          |  11:20:05|  12:20:05|            |      |            |           |"));
  EXPECT_EQ(lines[2], Dashes(90));
  EXPECT_EQ(lines[9], S("|за месяц  |Pmin      |-\"\"-      |-\"\"-      |01д.01:01:01|6     |5.13        |-\"\"-       |"));
}

// A day report: the hourly records of the gas day first, hour slot by hour slot, then the
// daily ones; no totals.
TEST_F(DiagTable, DayShowsHourlyRecordsSlotBySlotFirst) {
  // Stands above the 11:00 record in the grid but must print below it: the hour decides the order,
  // not the row.
  Add(hourly(), {"01.03.2024", "13:00", "Qmin", "01.03.2024 13:00:00", "01.03.2024 13:10:00", "600", "    00:10:00", "1",
                 "0.5", "0.4", "7", "4"});
  Add(hourly(), {"01.03.2024", "11:00", "Pmin", "01.03.2024 11:20:05", "01.03.2024 11:50:05", "1800", "    00:30:00",
                 "1", "0.1", "0.1", "5.1", "2"});
  // The gas day of 1 March runs until 10:00 on the 2nd, so this record already belongs to the next
  // one and must not appear.
  Add(hourly(), {"02.03.2024", "10:00", "Pmin", "02.03.2024 10:00:00", "02.03.2024 10:10:00", "600", "    00:10:00", "1",
                 "0.1", "0.1", "5.1", "2"});
  AddPminDays();
  const QStringList lines = Rows(R::RadioButton1, QStringLiteral("01.03.2024"));
  const QStringList golden = {
      S("|01.03.2024|Pmin      |01.03.2024|01.03.2024|    00:30:00|1     |0.1         |0.1         |5.1        |"),
      S("|11:00     |          |  11:20:05|  11:50:05|            |      |            |            |           |"),
      Dashes(103),
      S("|01.03.2024|Qmin      |01.03.2024|01.03.2024|    00:10:00|1     |0.5         |0.4         |7          |"),
      S("|13:00     |          |  13:00:00|  13:10:00|            |      |            |            |           |"),
      Dashes(103),
      kPmin1Upper,
      kPmin1Lower,
      Dashes(103),
  };
  EXPECT_EQ(lines, golden);
}

// An hourly record does not stand in for a daily one: its three lines are printed, and the
// no-entries line and a rule still follow.
TEST_F(DiagTable, HourlyRecordsWithoutADailyOneEndInNoEntries) {
  Add(hourly(), {"05.03.2024", "13:00", "Qmin", "05.03.2024 13:00:00", "05.03.2024 13:10:00", "600", "    00:10:00", "1",
                 "0.5", "0.4", "7", "4"});
  AddPminDays();
  const QStringList lines = Rows(R::RadioButton1, QStringLiteral("05.03.2024"));
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[4], Dashes(103));
  // Bars, blanks and the 15 letters and spaces of the text add up to the table width: 1 + 38 + 15
  // + 48 + 1 = 103.
  EXPECT_EQ(lines[3], QStringLiteral("|") + QString(38, QLatin1Char(' ')) + S("Записей не было") +
                          QString(48, QLatin1Char(' ')) + QStringLiteral("|"));
  // With this flag set the hourly part is dropped, so only the last two of the five lines remain.
  ctx().Part<reports::PageSetupState>().RepTotalsByHour = 1;
  EXPECT_EQ(Rows(R::RadioButton1, QStringLiteral("05.03.2024")), lines.mid(3));
}

// Code 30 has no name to print, so the number fills the situation column in place of the "?" from
// the grid. With nothing summed, even a month report ends after the record.
TEST_F(DiagTable, CodeOutsideTheTableIsPrintedAsItsNumberAndNotSummed) {
  Add(daily(), {"04.03.2024", "12:00", "?", "04.03.2024 11:00:00", "04.03.2024 11:01:40", "100", "    00:01:40", "1",
                "9", "9", "1", "30"});
  const QStringList lines = Rows(R::RadioButton2, QStringLiteral("15.03.2024"));
  ASSERT_EQ(lines.size(), 3);  // the record, no total line
  EXPECT_EQ(lines[0], S("|04.03.2024|30        |04.03.2024|04.03.2024|    00:01:40|1     |9           |9           "
                        "|1          |"));
}

class OutRangeTable : public DiagTable {
 protected:
  // The situation text has 20 characters and its column 15, so it has to run on into the second
  // line.
  void AddRecord() {
    Add(daily(), {"01.03.2024", "12:00", "Давление выше порога", "01.03.2024 11:20:05", "01.03.2024 12:20:05", "3600",
                  "    01:00:00", "1", "0.125", "1.1", "5.1", "3"});
  }
};

struct OutRangeCase {
  quint8 edition;
  int width;
  const char* upper;
  const char* lower;
};

TEST_F(OutRangeTable, RowsWithAndWithoutTheVolumeColumn) {
  // Edition 6 lacks the first volume, 10 characters and a bar, so 103 becomes 92. The situation is
  // cut after exactly 15 characters, even inside a word: "п" ends one line and "орога" starts the
  // next.
  const OutRangeCase cases[] = {
      {4, 103, "|01.03.2024|Давление выше п|01.03.2024|01.03.2024|    01:00:00|1     |0.125     |1.1       |5.1       |",
       "|          |орога          | 11:20:05 | 12:20:05 |            |      |          |          |          |"},
      {6, 92, "|01.03.2024|Давление выше п|01.03.2024|01.03.2024|    01:00:00|1     |1.1       |5.1       |",
       "|          |орога          | 11:20:05 | 12:20:05 |            |      |          |          |"},
  };
  AddRecord();
  for (const OutRangeCase& c : cases) {
    SCOPED_TRACE(c.edition);
    ctx().shell.ProgEdition = c.edition;
    // Edition 6 has a header builder of its own, while one row builder serves both widths. The
    // header runs first here, and the rows must come out as wide as its rule.
    const QStringList head =
        Run(c.edition == 6 ? &reports::PrOutRangeHead6 : &reports::PrOutRangeHead, R::RadioButton2, "15.03.2024");
    ASSERT_EQ(head.size(), 7);
    EXPECT_EQ(head[1], S("         Диагностические сообщения о внештатных ситуациях"));
    EXPECT_EQ(head[3], Dashes(c.width));
    EXPECT_EQ(head[4].size(), c.width);
    EXPECT_EQ(Run(&reports::PrOutRangeRows, R::RadioButton2, "15.03.2024"),
              (QStringList{S(c.upper), S(c.lower), Dashes(c.width)}));
  }
}

// In report language 3 the header is six empty lines without a rule, but the rows that follow must
// still get the full width of 103.
TEST_F(OutRangeTable, EnglishHeaderIsEmptyLinesAndRowsKeepTheirRules) {
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  ctx().shell.ProgEdition = 4;
  AddRecord();
  EXPECT_EQ(Run(&reports::PrOutRangeHead, R::RadioButton2, "15.03.2024"), QStringList(6, QString()));
  const QStringList rows = Run(&reports::PrOutRangeRows, R::RadioButton2, "15.03.2024");
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[2], Dashes(103));
  // No record: the out-of-range table has no English no-entries text.
  EXPECT_EQ(Run(&reports::PrOutRangeRows, R::RadioButton1, "20.03.2024"), (QStringList{QString(), Dashes(103)}));
}

// Half a thousandth rounds up, 1.2345 to 1235, and the carry goes through, 0.9996 to 1000. Comma
// and point both serve as decimal sign and outer blanks are ignored. A text that is not a number
// as a whole, such as 1a2, gives 0 and not its leading digits.
TEST(MilliValue, DecimalTextsAsThousandths) {
  const std::pair<const char*, qint64> cases[] = {
      {"12.5", 12500}, {"7", 7000},     {"", 0},        {"0.125", 125}, {"1.2345", 1235}, {"1.2344", 1234},
      {"-2.5", -2500}, {"3,25", 3250},  {"*****", 0},   {"1a2", 0},     {" 4.1 ", 4100},  {".5", 500},
      {"-", 0},        {"0.9996", 1000},
  };
  for (const auto& [text, milli] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(reports::MilliValue(QString::fromUtf8(text)), milli);
  }
}

// In 32 bits 2^33 would wrap to 0. It is 99420 days and 46592 seconds, that is 12:56:32. The day
// count has at least two digits and grows as needed.
TEST(DurationText, SumsBeyondThirtyTwoBits) {
  EXPECT_EQ(archives::DurationText(3600 + 5400 + 81061), S("01д.01:01:01"));
  EXPECT_EQ(archives::DurationText(quint64(300) * 86400 + 59), S("300д.00:00:59"));
  EXPECT_EQ(archives::DurationText(quint64(1) << 33), S("99420д.12:56:32"));
}

}  // namespace
