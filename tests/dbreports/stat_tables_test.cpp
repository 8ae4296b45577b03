// The statistics tables of one corrector on tables the program made: SQLite files through Qt
// SQL and its SQLite driver.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bodies_fixture.h"
#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/table_set.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/statistics/put_set_file.h"
#include "dbreports/statistics/stat_builders.h"
#include "dbreports/statistics/stat_start_meter.h"
#include "dbreports/statistics/stat_table.h"
#include "polling/packs/tuning_file.h"
#include "reports/bd_report_hooks.h"

namespace {

using namespace dbreportstest;

// The widths of the 18 columns as the table lays them out.
constexpr int kWidth[18] = {5, 10, 5, 12, 12, 12, 12, 8, 8, 8, 8, 12, 12, 12, 12, 12, 3, 12};

// A row of the chosen columns ("1" in the set): each cell padded to its width, never cut.
QString Row(const char* set, const QStringList& cells) {
  QString line = "|";
  int c = 0;
  for (int k = 0; k < 18 && set[k]; ++k)
    if (set[k] == '1') line += cells.value(c++).leftJustified(kWidth[k]) + "|";
  return line;
}

class StatTables : public ::testing::Test {
 protected:
  StatTables() {
    db.ctx().Part<polling::TuningOptions>().CsvDelim = QLatin1Char(';');
    auto& csv = db.ctx().Part<dbreports::ReportCsvHooks>();
    csv.RepCsvOpen = [this] { return csvOpen; };
    csv.RepCsvTotals = [this] { return csvTotals; };
    csv.WrCsvLine = [this](const QString& line) { csvLines << line; };
  }
  void Columns(const char* set) { db.ctx().Part<dbreports::StatSelection>().PutSetStr = QString::fromLatin1(set); }
  int Width() { return db.ctx().Part<dbreports::StatTable>().StatTabWidth; }
  QString Rule() { return QString(Width(), u'-'); }
  reports::ReportState& rep() { return db.ctx().Part<reports::ReportState>(); }

  // Hourly rows, written in one run of the table: the fields given over the defaults
  // (record number n, stamp t, volumes 0, pressure 0.5 МПа, temperature 20, factors 1).
  void Hours(const QList<std::pair<QDateTime, QMap<int, QVariant>>>& rows) {
    database::OpenTabKind(db.ctx(), kind::nHour, BodiesDb::kId);
    database::KindTables& k = db.ts().Of(kind::nHour);
    ASSERT_TRUE(k.T.Open());
    ASSERT_TRUE(k.T.BeginRun());
    int n = 0;
    for (const auto& [t, given] : rows) {
      QMap<int, QVariant> f{{6, ++n}, {7, t.date()}, {8, t.time()}, {9, "0"},  {10, "0"}, {11, "0"},
                            {12, "0"}, {13, "0.5"},  {14, "20"},    {15, "1"}, {16, "1"}, {17, "0"},
                            {18, t},   {22, QStringLiteral(u"МПа")}};
      for (auto it = given.begin(); it != given.end(); ++it) f[it.key()] = it.value();
      k.T.Insert();
      for (int pos = 2; pos <= k.info.limit; ++pos)
        k.T.SetValue(pos, database::ArchivePlaceholder(db.ctx(), k.info, pos));
      k.T.SetValue(2, QString::fromLatin1(BodiesDb::kId));
      for (auto it = f.begin(); it != f.end(); ++it) ASSERT_TRUE(k.T.SetValue(it.key(), it.value())) << it.key();
      ASSERT_TRUE(k.T.Post());
    }
    ASSERT_TRUE(k.T.EndRun());
    db.ts().CloseTabBD(kind::nHour);
  }
  // The hourly archive over the month of March 2024 (contract day 1, 10:00) or a period, from
  // the start time 10:00.
  void Month() {
    db.rec().SetRadio(R::RadioButton_SumHour);
    db.Report(R::RadioButton2, "05.03.2024", {}, true);
    db.rec().SetText(R::TimePickerBeg, "10:00");
  }
  void Period(const QString& from, const QString& fromTime, const QString& to, const QString& toTime) {
    db.rec().SetRadio(R::RadioButton_SumHour);
    db.Report(R::RadioButton6, from, to, true);
    db.rec().SetText(R::TimePickerBeg, fromTime);
    db.rec().SetText(R::TimePickerEnd, toTime);
  }
  // The header and the builder into a fresh report file; its answer in `wrote`.
  template <class Builder>
  QStringList Table(Builder builder, bool* wrote = nullptr) {
    return db.Run([&] {
      dbreports::PrStatColHeader(db.ctx());
      const bool w = builder(db.ctx());
      if (wrote) *wrote = w;
    });
  }
  // The March hours: a start meter of 1010, two gas days of rows, a row without a date and
  // one after the month.
  void MarchHours() {
    db.DayRow(QDate(2024, 2, 29), {{17, "1000"}});
    Hours({{At(29, 12, 2), {{9, "10"}}},
           {At(1, 10), {{9, "1.5"}, {11, "0.5"}, {17, QStringLiteral(u"0И  REF-0001-ABCD")}}},
           {At(2, 9), {{9, "2"}, {13, "5.0"}, {22, QStringLiteral(u"кгс/см2")}}},
           {At(15, 12), {{9, "3.25"}, {11, "0.25"}, {13, "0.6"}, {17, QStringLiteral(u"00В")}}},
           {At(15, 13), {{7, QVariant()}, {9, "50"}}},
           {At(1, 9, 4), {{9, "1"}, {13, "0.4"}}},
           {At(1, 10, 4), {{9, "100"}}}});
  }

  BodiesDb db;
  bool csvOpen = false, csvTotals = true;
  QStringList csvLines;
};

// Date, time, Vраб, Vавр, P, Vсчетч., Vраб+авр, Vраб.н.итог, И/В, Справка.
const char* const kHourSet = "011101010001101011";

TEST_F(StatTables, TheHeaderIsAsWideAsTheChosenColumns) {
  const struct {
    const char* set;
    bool group;
    int width;
  } cases[] = {
      {"111111111111111111", false, 194},
      {"", false, 1},
      {"000000000000000000", false, 1},
      {"111111111111111111", true, 126},  // a group report leaves out ном., P, T, the factors, the meter, Справка
      {kHourSet, false, 109},
  };
  db.Report(R::RadioButton1, "04.03.2024", {}, true);
  for (const auto& c : cases) {
    Columns(c.set);
    db.rec().SetRadio(c.group ? R::RadioButton_Group : R::RadioButton_Cor);
    csvOpen = true;
    csvLines.clear();
    const QStringList lines = db.Run([&] { dbreports::PrStatColHeader(db.ctx()); });
    SCOPED_TRACE(c.set);
    EXPECT_EQ(Width(), c.width);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString(c.width, u'-'));
    EXPECT_EQ(lines[2], lines[0]);
    EXPECT_EQ(lines[1].size(), c.width);
    EXPECT_EQ(csvLines.size(), 1);
  }
  Columns("111111111111111111");
  db.rec().SetRadio(R::RadioButton_Cor);
  csvLines.clear();
  const QStringList all = db.Run([&] { dbreports::PrStatColHeader(db.ctx()); });
  EXPECT_TRUE(all[1].startsWith(QStringLiteral(u"|ном. |дата      |время|Vраб        |")));
  EXPECT_TRUE(all[1].endsWith(QStringLiteral(u"|Vстд.н.итог |И/В|Справка     |")));
  ASSERT_EQ(csvLines.size(), 1);
  EXPECT_TRUE(csvLines[0].startsWith(QStringLiteral(u"ном. ;дата      ;время;")));
  EXPECT_TRUE(csvLines[0].endsWith(QStringLiteral(u";И/В;Справка     ;")));
  Columns("");
  EXPECT_EQ(db.Run([&] { dbreports::PrStatColHeader(db.ctx()); }), (QStringList{"-", "|", "-"}));
}

TEST_F(StatTables, FlagBitsPrintAsMarksAndReferenceTextsGiveThem) {
  const std::pair<quint8, const char*> bits[] = {{0, "-|-"}, {1, "*|-"}, {2, "-|*"}, {3, "*|*"}, {4, "-|-"}, {7, "-|-"}};
  for (const auto& [b, text] : bits) EXPECT_EQ(dbreports::IvFlagsText(b), QString::fromLatin1(text)) << int(b);

  Columns("000000000000000010");
  db.Report(R::RadioButton1, "04.03.2024", {}, true);
  Hours({{At(4, 10), {{17, QStringLiteral(u"?ИВ")}}}, {At(4, 11), {{17, QStringLiteral(u"??В")}}}, {At(4, 12), {{17, ""}}}});
  const QStringList lines = Table([](auto& ctx) { return dbreports::PrStatHourDay(ctx, false); });
  const QString rule(5, u'-');
  const QStringList golden{rule,    QStringLiteral(u"|И/В|"), rule, "|*|*|", rule, "|-|*|", rule,
                           "|-|-|", rule, QStringLiteral(u"Итог:"), rule, "|*|*|", rule};
  EXPECT_EQ(lines, golden);
}

// The daily meter of the day before the start, plus the hours from that day's contract hour to
// the hour before the start unless the daily archive is chosen.
TEST_F(StatTables, TheStartMeterAddsTheHoursBeforeTheStart) {
  db.DayRow(QDate(2024, 2, 29), {{17, "1000"}});
  QList<std::pair<QDateTime, QMap<int, QVariant>>> rows;
  rows.append({At(29, 9, 2), {{9, "700"}}});
  for (int h = 0; h < 24; ++h) rows.append({At(29, 10, 2).addSecs(3600 * h), {{9, "1.5"}, {11, "0.5"}}});
  rows.append({At(1, 10), {{9, "700"}}});
  Hours(rows);
  db.ctx().shell.PeriodStart = At(1, 10);
  db.rec().SetRadio(R::RadioButton_SumHour);
  EXPECT_DOUBLE_EQ(dbreports::StatStartMeter(db.ctx()), 1048);
  db.rec().SetRadio(R::RadioButton_SumDay);
  EXPECT_DOUBLE_EQ(dbreports::StatStartMeter(db.ctx()), 1000);
  db.ctx().shell.PeriodStart = At(3, 10);
  EXPECT_DOUBLE_EQ(dbreports::StatStartMeter(db.ctx()), 0);
}

// The March table: the hour rows (when printed) with their running meter and totals, a
// subtotal row for each gas day with records, the caption and the totals.
QStringList MarchGolden(bool hourRows) {
  const QString rule(109, u'-');
  QStringList lines{rule,
                    Row(kHourSet, {"дата", "время", "Vраб", "Vавр", "P", "Vсчетч.", "Vраб+авр", "Vраб.н.итог", "И/В", "Справка"}),
                    rule};
  auto add = [&](bool hourRow, const QStringList& cells) {
    if (hourRow && !hourRows) return;
    lines << Row(kHourSet, cells) << rule;
  };
  add(true, {"01.03.2024", "10:00", "1.5", "0.5", "0.500", "1012.00", "2.00", "2.00", "*|-", "REF-0001-ABC"});
  // кгс/см2 shown in МПа, and averaged in МПа
  add(true, {"02.03.2024", "09:00", "2", "0", "0.490", "1014.00", "2.00", "4.00", "-|-", ""});
  add(false, {"01.03.2024", "--", "3.50", "0.50", "0.495", "1014.00", "4.00", "4.00", "*|-", "--"});
  add(true, {"15.03.2024", "12:00", "3.25", "0.25", "0.600", "1017.50", "3.50", "7.50", "-|*", ""});
  add(false, {"15.03.2024", "--", "3.25", "0.25", "0.600", "1017.50", "3.50", "7.50", "-|*", "--"});
  add(true, {"01.04.2024", "09:00", "1", "0", "0.400", "1018.50", "1.00", "8.50", "-|-", ""});
  add(false, {"31.03.2024", "--", "1.00", "0.00", "0.400", "1018.50", "1.00", "8.50", "-|-", "--"});
  lines << QStringLiteral(u"Итог:") << rule;
  add(false, {"--", "--", "7.75", "0.75", "0.498", "1018.50", "8.50", "--", "*|*", "--"});
  return lines;
}

TEST_F(StatTables, HourlyMonthWithAndWithoutHourRows) {
  Columns(kHourSet);
  Month();
  MarchHours();
  for (quint8 hourRows : {1, 0}) {
    rep().PrintHourRows = hourRows;
    bool wrote = false;
    EXPECT_EQ(Table(dbreports::PrStatHourArc, &wrote), MarchGolden(hourRows == 1)) << int(hourRows);
    EXPECT_TRUE(wrote);
    EXPECT_EQ(rep().RepDateEnd, "01.04.2024");
    EXPECT_EQ(db.ctx().shell.PeriodStart, At(1, 10));
    EXPECT_EQ(db.ctx().shell.PeriodEnd, At(1, 9, 4));
  }
}

// Rows and header go to the CSV file as the report has them; subtotals and totals only with
// "Строка итогов"; caption and rules never. The report keeps every line either way.
TEST_F(StatTables, RowsGoToCsvAndTotalsOnlyWhenChosen) {
  Columns("010100000000000010");
  Month();
  MarchHours();
  rep().PrintHourRows = 1;
  csvOpen = true;
  const QStringList withTotals = Table(dbreports::PrStatHourArc);
  const QStringList golden{QStringLiteral(u"дата      ;Vраб        ;И/В;"),
                           "01.03.2024;1.5         ;*;-;",
                           "02.03.2024;2           ;-;-;",
                           "01.03.2024;3.50        ;*;-;",
                           "15.03.2024;3.25        ;-;*;",
                           "15.03.2024;3.25        ;-;*;",
                           "01.04.2024;1           ;-;-;",
                           "31.03.2024;1.00        ;-;-;",
                           "--        ;7.75        ;*;*;"};
  EXPECT_EQ(csvLines, golden);
  csvLines.clear();
  csvTotals = false;
  const QStringList withoutTotals = Table(dbreports::PrStatHourArc);
  EXPECT_EQ(csvLines, (QStringList{golden[0], golden[1], golden[2], golden[4], golden[6]}));
  EXPECT_EQ(withoutTotals, withTotals);
}

TEST_F(StatTables, DailyOverAPeriod) {
  const char* set = "110010101111010111";
  Columns(set);
  db.Report(R::RadioButton6, "02.03.2024", "04.03.2024", true);
  db.DayRow(QDate(2024, 3, 1), {{6, 10}, {10, "7"}});
  db.DayRow(QDate(2024, 3, 2), {{6, 11}, {10, "100.5"}, {12, "1.5"}, {14, "-2.5"}, {15, "0.99712"}, {16, "1.0123"},
                                {17, "5000.25"}, {18, QStringLiteral(u"0И")}});
  db.DayRow(QDate(2024, 3, 3), {{6, 12}, {10, "99.5"}, {12, "0"}, {14, "-1.5"}, {15, "0.99700"}, {16, "1.0100"},
                                {17, "5100.75"}, {18, QStringLiteral(u"00В")}});
  db.DayRow(QDate(2024, 3, 4), {{6, 13}, {10, "50"}, {12, "0"}, {14, "0"}, {15, "1"}, {16, "1"}, {17, "5200"}, {18, ""}});
  db.DayRow(QDate(2024, 3, 5), {{6, 14}, {10, "9"}});
  bool wrote = false;
  const QStringList lines = Table(dbreports::PrStatDayArc, &wrote);
  EXPECT_TRUE(wrote);
  const QString rule(127, u'-');
  const QStringList golden{
      rule,
      Row(set, {"ном.", "дата", "Vстд", "Vстд.авр", "T", "Kсжим", "Kкорр", "Vсчетч.", "Vстд.+ст.авр", "Vстд.н.итог",
                "И/В", "Справка"}),
      rule,
      Row(set, {"11", "02.03.2024", "100.5", "1.5", "-2.5", "0.99712", "1.0123", "5000.25", "102.00", "102.00", "*|-", "--"}),
      rule,
      Row(set, {"12", "03.03.2024", "99.5", "0", "-1.5", "0.99700", "1.0100", "5100.75", "99.50", "201.50", "-|*", "--"}),
      rule,
      Row(set, {"13", "04.03.2024", "50", "0", "0", "1", "1", "5200", "50.00", "251.50", "-|-", "--"}),
      rule,
      QStringLiteral(u"Итог:"),
      rule,
      Row(set, {"--", "--", "250.00", "1.50", "-1.33", "0.9980", "1.0074", "5200.00", "251.50", "--", "*|*", "--"}),
      rule,
  };
  EXPECT_EQ(lines, golden);
}

// Every record of a gas day counts, however many there are.
TEST_F(StatTables, AGasDayOf120RecordsCountsThemAll) {
  const char* set = "01011";
  Columns(set);
  Period("01.03.2024", "10:00", "02.03.2024", "09:59");
  QList<std::pair<QDateTime, QMap<int, QVariant>>> rows;
  for (int i = 0; i < 120; ++i) rows.append({At(1, 10).addSecs(12 * 60 * i), {{9, "1"}, {10, "0.5"}}});
  rows.append({At(2, 10), {{9, "1"}}});
  Hours(rows);
  const QStringList lines = Table(dbreports::PrStatHourArc);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[3], Row(set, {"01.03.2024", "120.00", "60.00"}));
  EXPECT_EQ(lines[7], Row(set, {"--", "120.00", "60.00"}));
}

// Records go to the gas day of their time stamp whatever order they were stored in; one stamped
// after the last minute of a gas day and before the next one belongs to none.
TEST_F(StatTables, RecordsGoToTheGasDayOfTheirStamp) {
  const char* set = "0111";
  Columns(set);
  Period("01.03.2024", "10:00", "03.03.2024", "09:59");
  Hours({{At(2, 11), {{9, "4"}}},
         {At(1, 12), {{9, "1"}}},
         {At(2, 9).addSecs(59 * 60 + 30), {{9, "100"}}},
         {At(1, 13), {{9, "2"}}}});
  rep().PrintHourRows = 1;
  const QStringList lines = Table(dbreports::PrStatHourArc);
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines[3], Row(set, {"01.03.2024", "12:00", "1"}));
  EXPECT_EQ(lines[5], Row(set, {"01.03.2024", "13:00", "2"}));
  EXPECT_EQ(lines[7], Row(set, {"01.03.2024", "--", "3.00"}));
  EXPECT_EQ(lines[9], Row(set, {"02.03.2024", "11:00", "4"}));
  EXPECT_EQ(lines[11], Row(set, {"02.03.2024", "--", "4.00"}));
  EXPECT_EQ(lines[15], Row(set, {"--", "--", "7.00"}));
}

// A month of hourly 123.456 sums to 91851.264: the sums, the meter and the running volumes
// keep double precision (single precision gives 91850.805).
TEST_F(StatTables, AMonthOfHoursSumsWithoutLosingDecimals) {
  const char* set = "000100000001101";
  Columns(set);
  Month();
  db.ctx().shell.VolDecimals = 3;
  QList<std::pair<QDateTime, QMap<int, QVariant>>> rows;
  for (int h = 0; h < 744; ++h) rows.append({At(1, 10).addSecs(3600 * h), {{9, "123.456"}}});
  Hours(rows);
  const QStringList lines = Table(dbreports::PrStatHourArc);
  ASSERT_EQ(lines.size(), 3 + 31 * 2 + 4);
  EXPECT_EQ(lines[lines.size() - 6], Row(set, {"2962.944", "91851.264", "2962.944", "91851.264"}));
  EXPECT_EQ(lines[lines.size() - 2], Row(set, {"91851.264", "91851.264", "91851.264", "--"}));
}

// A gas day by hours, in English: no caption before the totals; a long cell widens its row
// and leaves the rules as wide as the header.
TEST_F(StatTables, OneGasDayInEnglishWithALongCell) {
  const char* set = "001100001000000000";
  Columns(set);
  db.ctx().Part<reports::PageSetupState>().LangRep = 3;
  db.Report(R::RadioButton1, "04.03.2024", {}, true);
  Hours({{At(4, 9), {{9, "100"}}},
         {At(4, 10), {{9, "1.25"}, {14, "-12.345678"}}},
         {At(5, 9).addSecs(1800), {{9, "2.5"}, {14, "-10"}}},
         {At(5, 10), {{9, "100"}}}});
  bool wrote = false;
  const QStringList lines = Table([](auto& ctx) { return dbreports::PrStatHourDay(ctx, false); }, &wrote);
  EXPECT_TRUE(wrote);
  const QString rule(29, u'-');
  const QStringList golden{rule, Row(set, {"время", "Vраб", "T"}),     rule,
                           Row(set, {"10:00", "1.25", "-12.345678"}), rule,
                           Row(set, {"09:30", "2.5", "-10"}),         rule,
                           rule,                                      Row(set, {"--", "3.75", "-11.17"}),
                           rule};
  EXPECT_EQ(lines, golden);
  EXPECT_EQ(lines[3].size(), 31);
  EXPECT_EQ(rep().RepDateEnd, "05.03.2024");

  const QStringList totalsOnly = Table([](auto& ctx) { return dbreports::PrStatHourDay(ctx, true); });
  EXPECT_EQ(totalsOnly, (QStringList{rule, golden[1], rule, golden[8], rule}));
}

// Records whose date is no date are left out; with none left the table writes nothing and
// the no-data line follows.
TEST_F(StatTables, NoValidRecordGivesTheNoDataLine) {
  Columns("01");
  db.Report(R::RadioButton1, "04.03.2024", {}, true);
  Hours({{At(4, 12), {{7, QVariant()}, {9, "5"}}}});
  const auto& bd = db.ctx().Part<reports::BdReportHooks>();
  ASSERT_TRUE(bd.PrStatHourDay && bd.PrNoDataLine && bd.PrStatColHeader);
  const QStringList lines = db.Run([&] {
    bd.PrStatColHeader();
    if (!bd.PrStatHourDay(0)) bd.PrNoDataLine();
  });
  EXPECT_EQ(lines, (QStringList{"------------", QStringLiteral(u"|дата      |"), "------------",
                                QStringLiteral(u"-- нет данных --"), "------------"}));
  db.ctx().Part<dbreports::StatTable>().StatTabWidth = 0;
  EXPECT_EQ(db.Run([&] { bd.PrNoDataLine(); }), (QStringList{QStringLiteral(u"-- нет данных --"), ""}));
}

// A field that is no number counts 0 silently; an empty one counts 0 with one message a run.
TEST_F(StatTables, BadNumbersCountZeroWithOneMessageARun) {
  const char* set = "000110000000000000";
  Columns(set);
  Period("04.03.2024", "10:00", "05.03.2024", "09:59");
  Hours({{At(4, 10), {{9, ""}, {10, "x2"}}}, {At(4, 11), {{9, ""}, {10, "3"}}}, {At(4, 12), {{9, "4"}, {10, "5"}}}});
  const QStringList lines = Table(dbreports::PrStatHourArc);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[7], Row(set, {"4.00", "8.00"}));
  EXPECT_EQ(db.ui().messages.size(), 1) << db.ui().messages.join("; ").toStdString();
  Table(dbreports::PrStatHourArc);
  EXPECT_EQ(db.ui().messages.size(), 2) << db.ui().messages.join("; ").toStdString();
}

// The pause of each gas day hands the stop key its chance: the run ends after the day in hand
// and writes the totals of what it counted; a request already set writes nothing.
TEST_F(StatTables, AStopRequestEndsTheRunWithTheTotalsSoFar) {
  const char* set = "0101";
  Columns(set);
  Period("01.03.2024", "10:00", "04.03.2024", "09:59");
  Hours({{At(1, 12), {{9, "1"}}}, {At(2, 12), {{9, "2"}}}, {At(3, 12), {{9, "4"}}}});
  QMetaObject::invokeMethod(
      &db.ctx(), [this] { rep().RepStopFlag = 1; }, Qt::QueuedConnection);
  const QStringList lines = Table(dbreports::PrStatHourArc);
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(lines[3], Row(set, {"01.03.2024", "1.00"}));
  EXPECT_EQ(lines[7], Row(set, {"--", "1.00"}));
  bool wrote = true;
  EXPECT_EQ(Table(dbreports::PrStatHourArc, &wrote).size(), 3);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(Table(dbreports::PrStatDayArc, &wrote).size(), 3);
  EXPECT_FALSE(wrote);
}

}  // namespace
