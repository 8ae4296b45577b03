/*
 * Checks the writers of single report sections against exact lines of text. A test fills the
 * archive grids, opens a report for a kind and a period, calls one section writer and reads RepDay
 * back. StringGrid6 holds hourly rows, StringGrid1 daily, StringGrid3 monthly and StringGrid2 the
 * interventions. Sums and meter readings that the writers leave in CorReportState are checked
 * beside the text. The period check and the sensor captions are tested here too, by their return
 * values.
 */
#include <gtest/gtest.h>

#include "params/param_state.h"
#include "reports/bd_report_hooks.h"
#include "reports/cor_report_state.h"
#include "reports/day_table.h"
#include "reports/hour_table.h"
#include "reports/interventions.h"
#include "reports/page_geom.h"
#include "reports/period_check.h"
#include "reports/prev_volumes.h"
#include "reports/report_run.h"
#include "reports/sensor_captions.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/report_file.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// A Russian report of an older corrector with contract day 1 and contract hour 10:00; the
// grids are filled by each case.
class Sections : public ReportsTest {
 protected:
  void SetUp() override {
    ctx().shell.LangUI = 2;
    ctx().shell.VolDecimals = 2;
    ctx().Part<p::ParamState>().PressUnitText = QStringLiteral("кгс/см2");
    auto& sh = ctx().Part<shell::Hooks>();
    // The hook reads the edit field at each call, so the contract hour follows MaskEdit3, which is
    // filled a few lines below.
    sh.ContractHourText = [this] { return cor().Text(p::MaskEdit3); };
    sh.ContractDayText = [] { return QStringLiteral("1"); };
    sh.CorNumKnown = [] { return true; };
    cor().SetText(p::MaskEdit3, QStringLiteral("10:00"));
    for (const char* g : {"StringGrid6", "StringGrid2", "StringGrid1", "StringGrid3"}) {
      // Sixteen columns hold the row number and the fifteen cells of a full daily row. The one row
      // left is the heading, so a grid starts without data.
      Grid(g).SetColCount(16);
      Grid(g).SetRowCount(1);
    }
  }
  shell::GridModel& Grid(const char* name) { return cor().Grid(QString::fromLatin1(name)); }
  // Row 0 is the heading, so the first added row is row 1 and carries "1" in column 0. The given
  // cells therefore start at column 1, with the date first and, where given, the time second.
  void Add(const char* grid, const QStringList& cells) {
    shell::GridModel& g = Grid(grid);
    const int row = g.RowCount();
    g.SetRowCount(row + 1);
    g.SetRowTexts(row, QStringList{QString::number(row)} + cells);
  }
  // An empty end date means a period of one day. The ASSERT leaves only this function, so after a
  // failed open the calling test still runs on. Each successful open starts RepDay afresh, which
  // lets a loop compare the lines of one case alone.
  void Open(R::Id kind, const QString& from, const QString& to = {}) {
    rec().SetRadio(kind);
    rec().SetText(R::DatePickerBeg, from);
    rec().SetText(R::DatePickerEnd, to.isEmpty() ? from : to);
    ASSERT_EQ(reports::OpenReport(ctx()), 1);
  }
  // The report must be closed before its file is read, or lines could still be waiting in a
  // buffer. The text ends in CRLF, so the last item of the split is empty and is dropped. An empty
  // file also splits into one empty item and so gives an empty list.
  QStringList Lines() {
    shell::CloseRepFile(ctx());
    QStringList lines = shell::FromCp1251(home.Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
  reports::CorReportState& totals() { return ctx().Part<reports::CorReportState>(); }
  // Two days of the daily grid: a flagged one and one whose compressibility is invalid; and a
  // row after the period.
  void TwoDays(const char* energy1 = "", const char* energy2 = "") {
    // The flag cell works by position: И in the second place prints as |*|-| and В in the third as
    // |-|*|.
    Add("StringGrid1", {S("01.03.2024"), S("10:00"), S("100.5"), S("90.25"), S("1"), S("0.5"), S("1.200"), S("5.50"),
                        S("0.98"), S("1.1"), S("5100.5"), S(" И "), QString(), S(energy1), S("--")});
    // The asterisks stand in the compressibility cell, and they keep this day's pressure and
    // temperature out of the averages.
    Add("StringGrid1", {S("02.03.2024"), S("10:00"), S("200"), S("180"), S("0"), S("0"), S("1.400"), S("6.50"),
                        S("*****"), S("1.2"), S("5300.5"), S("  В"), QString(), S(energy2), S("8000")});
    // The large values would show at once in the sums or the meter reading if a row after the end
    // date were taken in.
    Add("StringGrid1", {S("03.03.2024"), S("10:00"), S("999"), S("999"), S("0"), S("0"), S("1"), S("1"), S("1"),
                        S("1"), S("9999"), S("   "), QString(), QString(), S("--")});
  }
};

TEST_F(Sections, DailyRowsOfAPeriodAndTheirTotal) {
  TwoDays();
  Open(R::RadioButton6, S("01.03.2024"), S("02.03.2024"));
  reports::PrDayTabFromDaily(ctx());
  // For the first day 90.25 + 0.5 = 90.75, and the running column adds the second day's 180 to
  // reach 270.75. The averages in the total row are 1.200 and 5.50, the first day's own values,
  // because the second day is left out of them. A flag set on either day is set in the total.
  // Cells are printed as the archive has them, while calculated values get the two decimals of
  // VolDecimals.
  EXPECT_EQ(Lines(), WithRules({
                         S("|01.03.2024|100.5     |90.25     |1         |0.5       |90.75      |90.75      |1.200    "
                           "|5.50   |*|-|"),
                         S("|02.03.2024|200       |180       |0         |0         |180.00     |270.75     |1.400    "
                           "|6.50   |-|*|"),
                         S("| Итого :  |300.50    |270.25    |1.00      |0.50      |270.75     |   ---     |1.200    "
                           "|5.50   |*|*|"),
                     }));
  // Meter readings are not summed: they come from the last row inside the period, here 02.03.2024.
  EXPECT_EQ(totals().VmeterText, S("5300.5"));
  EXPECT_EQ(totals().VstdTotalText, S("8000"));
  EXPECT_DOUBLE_EQ(totals().RepVolWork, 300.5);
  EXPECT_DOUBLE_EQ(totals().RepVolAlarm, 1);
  EXPECT_DOUBLE_EQ(totals().RepVolStd, 270.25);
  EXPECT_DOUBLE_EQ(totals().RepVolStdAlarm, 0.5);
}

TEST_F(Sections, DailyRowsWithHeatEnergyShowTheEnergyOrThreeDashes) {
  ctx().Part<p::ModelProfile>().Set(2, true);
  rec().SetChecked(R::CheckBox_Es, true);
  ctx().shell.UnitIdx = 3;  // MJ: a GJ text times 1000 with one place
  TwoDays("0.25", "");
  Open(R::RadioButton6, S("01.03.2024"), S("02.03.2024"));
  reports::PrDayTabFromDaily(ctx());
  const QStringList lines = Lines();
  // A rule follows each row, so two days and the total make six lines, with the rows at 0, 2 and
  // 4.
  ASSERT_EQ(lines.size(), 6);
  // Offset 67 is the column that holds the running volume when energy is off. The text 0.25
  // becomes 0.25 * 1000 = 250.0, and the day without energy shows dashes and adds nothing to the
  // sum.
  EXPECT_EQ(lines[0].mid(67, 12), S("|250.0      "));
  EXPECT_EQ(lines[2].mid(67, 12), S("|---        "));
  EXPECT_EQ(lines[4].mid(67, 12), S("|250.0      "));
  EXPECT_DOUBLE_EQ(totals().EnergySum, 250);
}

TEST_F(Sections, DailyRowsOfTheShortEditions) {
  struct Case {
    quint8 edition;
    QStringList rows;
  };
  // Edition 3 adds the working and alarm volumes, 100.5 + 1 = 101.50. Edition 5 adds the next two
  // cells, 100.5 + 90.25 = 190.75, and prints no flags. Edition 6 shows the alarm cell alone and
  // has no total row.
  const Case cases[] = {
      {3,
       {S("|01.03.2024|100.5     |1         |101.50    |101.50     |*|-|"),
        S("|02.03.2024|200       |0         |200.00    |301.50     |-|*|"),
        S("| Итого :  |300.50    |1.00      |301.50    |-\"\"-       |*|*|")}},
      {5,
       {S("|01.03.2024|100.5     |90.25     |190.75    |190.75     |"),
        S("|02.03.2024|200       |180       |380.00    |570.75     |"),
        S("| Итого :  |300.50    |270.25    |570.75    |-\"\"-       |")}},
      {6, {S("|01.03.2024|1                 |"), S("|02.03.2024|0                 |")}},
  };
  // The grids are filled once, before the loop, because opening or closing a report does not empty
  // them; filling them for each case would double the rows.
  TwoDays();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    ctx().shell.ProgEdition = c.edition;
    Open(R::RadioButton6, S("01.03.2024"), S("02.03.2024"));
    reports::PrDayTabFromDaily(ctx());
    EXPECT_EQ(Lines(), WithRules(c.rows));
  }
}

TEST_F(Sections, EnglishDailyHeaderWithEnergy) {
  ctx().shell.LangUI = 3;
  // The test sets the report language apart from the window language, and both are English here.
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  ctx().Part<p::ParamState>().PressUnitText = QStringLiteral("kgf/cm2");
  ctx().Part<p::ParamState>().EnergyUnitText = QStringLiteral("Gcal");
  ctx().Part<p::ModelProfile>().Set(2, true);
  rec().SetChecked(R::CheckBox_Es, true);
  Open(R::RadioButton2, S("01.03.2024"));
  reports::PrDayTabHead(ctx());
  // The rules and the text lines between them are 102 characters wide, the width of the daily
  // rows, so a change to one column has to be made in the rows as well. The flag columns keep
  // their Cyrillic letters in the English heading.
  const QStringList golden = {
      S("                        Daily data"),
      QString(),
      QString(102, QLatin1Char('-')),
      S("| Date     |Gas volume work      |Gas volume alarm     |Vst.c+     |Volume     |Average value    |И|В|"),
      S("|          |-------------------------------------------|Vst.c.alr. |energy     |-----------------| | |"),
      S("|          |at w.c.   |at std.c. |at w.c..  |at std.c. |for day    |           |pres. abs|tem-re | | |"),
      S("|          |m.cube    |m.cube    | m.cube   |m.cube    |           |Gcal       |kgf/cm2  |deg.С  | | |"),
      QStringLiteral("|") + QString(100, QLatin1Char('-')) + QStringLiteral("|"),
  };
  EXPECT_EQ(Lines(), golden);
}

TEST_F(Sections, HourlyRowsAndDayTotalOfTheShortEditions) {
  for (const char* t : {"10:00", "11:00"})
    Add("StringGrid6", {S("05.03.2024"), S(t), S("1.5"), S("2"), S("0.25"), S("0"), S("4"), S("20"), S("0.98"),
                        S("1.5"), S(" И ")});
  // The daily row holds exactly the sum of the two hours, 2 * 1.5 = 3 and 2 * 0.25 = 0.5, so the
  // day total must read the same whether RepTotalsByHour is 1 or 0.
  Add("StringGrid1", {S("05.03.2024"), S("10:00"), S("3"), S("4"), S("0.5"), S("0"), S("4"), S("20"), S("0.98"),
                      S("1.5"), S("100"), S("   "), QString(), QString(), S("--")});
  struct Case {
    quint8 edition, byHour;
    QStringList rows;
  };
  // Edition 3 adds the working and alarm volumes, 1.5 + 0.25 = 1.75 an hour and 3.50 for the day.
  // Edition 5 adds 1.5 + 2 = 3.50 and reaches 7.00.
  const Case cases[] = {
      {3, 1,
       {S("|05.03.2024|10:00 |1.5       |0.25      |1.75      |*|-|"),
        S("|05.03.2024|11:00 |1.5       |0.25      |1.75      |*|-|"),
        S("|Итого за сутки:  |3.00      |0.50      |3.50      |*|-|")}},
      {3, 0,
       {S("|05.03.2024|10:00 |1.5       |0.25      |1.75      |*|-|"),
        S("|05.03.2024|11:00 |1.5       |0.25      |1.75      |*|-|"),
        S("|Итого за сутки:  |3.00      |0.50      |3.50      |*|-|")}},
      {5, 1,
       {S("|05.03.2024|10:00 |1.5       |2         |3.50      |"),
        S("|05.03.2024|11:00 |1.5       |2         |3.50      |"),
        S("|Итого за сутки:  |3.00      |4.00      |7.00      |")}},
      {6, 1, {S("|05.03.2024|10:00 |0.25              |"), S("|05.03.2024|11:00 |0.25              |")}},
  };
  for (const Case& c : cases) {
    // A quint8 would go into the message as a character, so both numbers are turned into int.
    SCOPED_TRACE(testing::Message() << int(c.edition) << " by hour " << int(c.byHour));
    ctx().shell.ProgEdition = c.edition;
    ctx().Part<reports::PageSetupState>().RepTotalsByHour = c.byHour;
    Open(R::RadioButton1, S("05.03.2024"));
    reports::PrHourTabRows(ctx());
    if (c.edition != 6) reports::PrHourTabTotal(ctx());
    EXPECT_EQ(Lines(), WithRules(c.rows));
  }
}

// The previous volumes, with the total standard volume slots marked.
class PrevVolumes : public Sections {
 protected:
  // The base SetUp has to come first, since it cuts the grids back to their heading and would drop
  // the rows added here. Each replaced hook writes a marker line, so the report shows which of
  // them ran and at which place.
  void SetUp() override {
    Sections::SetUp();
    auto& bd = ctx().Part<reports::BdReportHooks>();
    bd.CalcVstdStartTotal = [this] { reports::WrRepLine(ctx(), QStringLiteral("CALC")); };
    bd.PrVstdStartValue = [this] { reports::WrRepLine(ctx(), QStringLiteral("VSTD ") + QString::number(totals().VstdStartVal)); };
    bd.PrBdPrevVolumes = [this](quint8 d) { reports::WrRepLine(ctx(), QStringLiteral("DB ") + QString::number(d)); };
    // The last cell, "--", means no total standard volume, which leads to CALC; the monthly row
    // has 5000 there and leads to VSTD 5000. The 77 stands in the cell that holds the flags in
    // other tests, and edition 5 takes its meter reading from it.
    Add("StringGrid1", {S("04.03.2024"), S("10:00"), S("10.5"), S("9"), S("0.5"), S("0.25"), S("1"), S("1"), S("1"),
                        S("1"), S("1234.5"), S("77"), QString(), QString(), S("--")});
    Add("StringGrid3", {S("01.02.2024"), S("10:00"), S("300"), S("250"), S("2"), S("1"), S("1"), S("1"), S("1"),
                        S("1"), S("4000"), S("   "), QString(), QString(), S("5000")});
  }
};

TEST_F(PrevVolumes, DayMonthAndTheShortEdition) {
  struct Case {
    const char* name;
    quint8 edition;
    R::Id kind;
    QStringList lines;
    double meter;
  };
  // A start of 05.03.2024 looks back to the daily row of 04.03 or, for the month kind, to the
  // monthly row of 01.02. The day gives 10.5 + 0.5 = 11.000 and 9 + 0.25 = 9.250. Edition 5 adds
  // 10.5 + 9 = 19.500 and leaves out the line for the standard volume, and the period kind looks
  // at the previous day as well.
  const Case cases[] = {
      {"day", 0, R::RadioButton1,
       {S("Объем за прошлый день      | Vраб.+Vраб.авр. =10.5+0.5=11.000"),
        S("(м.куб.)                   | Vст.у+Vст.у.авр.=9+0.25=9.250"), QString(),
        S("Показания счетчика на начало 05.03.2024 - 1234.5(м.куб)"), S("CALC")},
       1234.5},
      {"edition 5", 5, R::RadioButton6,
       {S("Объем за прошлый день      | Vраб.+Vраб.авр. =10.5+9=19.500"), QString(),
        S("Показания счетчика на начало 05.03.2024 - 77(м.куб)"), S("CALC")},
       77},
      {"month", 0, R::RadioButton2,
       {S("Объем за прошлый месяц     | Vраб.+Vраб.авр. =300+2=302.000"),
        S("(м.куб.)                   | Vст.у+Vст.у.авр.=250+1=251.000"), QString(),
        S("Показания счетчика на начало месяца  - 4000(м.куб)"), S("VSTD 5000")},
       4000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx().shell.ProgEdition = c.edition;
    Open(c.kind, S("05.03.2024"));
    reports::PrPrevVolumes(ctx(), 3);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_DOUBLE_EQ(totals().MeterStartVol, c.meter);
  }
}

TEST_F(PrevVolumes, ABadStartDateWritesNothingAndTheDatabaseTakesItsOwnWay) {
  Open(R::RadioButton1, S("05.03.2024"));
  // The bad date is set only after opening, because OpenReport itself would refuse it and
  // PrPrevVolumes would not be reached.
  rec().SetText(R::DatePickerBeg, S("31.02.2024"));
  reports::PrPrevVolumes(ctx(), 2);
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_EQ(messages().value(0), S("ОШИБКА ФОРМАТА ДАТЫ : 31.02.2024"));
  Open(R::RadioButton1, S("05.03.2024"));
  // With the database ticked, the hook gets the number passed in, here 2, and nothing from the
  // grids is written.
  rec().SetChecked(R::CheckBox_PrintBD, true);
  reports::PrPrevVolumes(ctx(), 2);
  EXPECT_EQ(Lines(), QStringList{S("DB 2")});
}

TEST_F(Sections, InterventionsOfTheGasDayOrNone) {
  const QStringList inside1 = {S("05.03.2024"), S("12:30"), S("Оператор"), S("Плотность"), S("0.68"), S("0.70")};
  const QStringList inside2 = {S("06.03.2024"), S("09:59"), S("Admin"), S("Ксжим"), S("1"), S("2")};
  // With contract hour 10:00 the gas day of 05.03 runs from 05.03 10:00 up to, but not including,
  // 06.03 10:00. So 09:59 on 05.03 is too early, 09:59 on 06.03 belongs to it and 10:00 on 06.03
  // is too late. A row with an unreadable date is passed over.
  Add("StringGrid2", {S("05.03.2024"), S("09:59"), S("Early"), S("x"), S("1"), S("2")});
  Add("StringGrid2", inside2);
  Add("StringGrid2", inside1);
  Add("StringGrid2", {S("06.03.2024"), S("10:00"), S("Late"), S("x"), S("1"), S("2")});
  Add("StringGrid2", {S("bad"), S("10:00"), S("Bad"), S("x"), S("1"), S("2")});
  Open(R::RadioButton1, S("05.03.2024"));
  reports::PrIntervRows(ctx());
  const QString rule = QStringLiteral("|") + QString(93, QLatin1Char('-')) + QStringLiteral("|");
  // Rows come out in grid order and are not sorted by time: the entry of 06.03 was added first and
  // is printed first.
  EXPECT_EQ(Lines(), (QStringList{
                         S("|06.03.2024|09:59|Admin     |Ксжим                          |1               |2      "
                           "         |"),
                         rule,
                         S("|05.03.2024|12:30|Оператор  |Плотность                      |0.68            |0.70   "
                           "         |"),
                         rule,
                     }));
  // No row falls into this gas day, so one line saying there were no records takes the place of
  // the table rows.
  Open(R::RadioButton1, S("07.03.2024"));
  reports::PrIntervRows(ctx());
  EXPECT_EQ(Lines(), (QStringList{S("|                                      Записей не было                           "
                                    "             |"),
                                  rule}));
}

TEST_F(Sections, ThePeriodCheckLooksWhereTheTotalsComeFrom) {
  // Each grid gets one row with a date of its own, so the answer shows which grid was searched.
  // The day 05.03 is found by hour and missing by day, and 04.03 is found by day.
  Add("StringGrid6", {S("05.03.2024"), S("11:00")});
  Add("StringGrid1", {S("04.03.2024")});
  Add("StringGrid3", {S("01.02.2024")});
  struct Case {
    const char* name;
    R::Id kind;
    quint8 byHour;
    const char* from;
    const char* to;
    bool has;
  };
  // For the month kind the day of the start date does not matter: 20.03 finds the hourly row of
  // 05.03, and 20.02 the monthly row of 01.02.
  const Case cases[] = {
      {"hourly day", R::RadioButton1, 1, "05.03.2024", "", true},
      {"hourly day before the row", R::RadioButton1, 1, "06.03.2024", "", false},
      {"daily day", R::RadioButton1, 0, "04.03.2024", "", true},
      {"daily day missing", R::RadioButton1, 0, "05.03.2024", "", false},
      {"hourly month", R::RadioButton2, 1, "20.03.2024", "", true},
      {"monthly month", R::RadioButton2, 0, "20.02.2024", "", true},
      {"a month without a monthly record", R::RadioButton2, 0, "20.03.2024", "", false},
      {"daily period", R::RadioButton6, 0, "01.03.2024", "04.03.2024", true},
      {"daily period after", R::RadioButton6, 0, "05.03.2024", "09.03.2024", false},
      {"hourly period", R::RadioButton6, 1, "05.03.2024", "05.03.2024", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx().Part<reports::PageSetupState>().RepTotalsByHour = c.byHour;
    Open(c.kind, S(c.from), c.to[0] ? S(c.to) : QString());
    EXPECT_EQ(reports::PeriodHasData(ctx()), c.has);
    shell::CloseRepFile(ctx());
  }
  // Finding no data is an answer and not an error, so none of the cases above shows a message.
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_FALSE(reports::DailyHasDays(ctx(), S("05.03.2024"), S("04.03.2024")));
  EXPECT_EQ(messages().value(0), S("ОШИБКА!!! НАЧАЛО > КОНЦА"));
  // The message names the end date 99.99, and the start with one-digit day and month draws none
  // ahead of it.
  EXPECT_FALSE(reports::DailyHasDays(ctx(), S("5.3.2024"), S("99.99")));
  EXPECT_EQ(messages().value(1), S("ОШИБКА ФОРМАТА ДАТЫ : 99.99"));
  EXPECT_FALSE(reports::InPeriod(ctx(), S("32.01.2024"), S("10:00")));
}

TEST_F(Sections, ChannelCaptionsFollowThePresentSensors) {
  auto& s = totals();
  // Zero means an absent sensor, so analog sensors 1, 3 and 9 are present. Each present one takes
  // the next two channels: 1 and 2, 3 and 4, 5 and 6, which leaves channel 7 without a type.
  // Discrete channels start at 19, after room for nine analog pairs; type 2 takes 19 and 20, type
  // 13 takes 21 and 22, and 23 is undefined again.
  s.AnaSensTypes = {1, 0, 13, 0, 0, 0, 0, 0, 23};
  s.DiscrSensTypes = {0, 2, 13, 0};
  struct Case {
    quint8 lang;
    int channel;
    const char* caption;
  };
  // Language 3 changes only the sensor name inside the quotes; the words before it stay Russian,
  // as channels 1 and 3 show.
  const Case cases[] = {
      {2, 1, "Отказ аналог.  датчика \"Pабс1\""},
      {2, 2, "Знач.вышло за  порог \"Pабс1\""},
      {2, 3, "Q < нижнего    порога \"Q1-расход\""},  // sensor 3: sensor 2 is absent
      {2, 4, "Q > верхнего   порога \"Q1-расход\""},
      {2, 5, "Отс.ток при вкл.крана \"Iwrk\""},
      {2, 6, "Ток превысил порог знач. \"Iwrk\""},
      {2, 7, "тип датчика не определен"},
      {2, 19, "Дискр.  датчик \"затопления  \"1\"\""},
      {1, 20, "Дискр.  датчик \"затоплення \"1\"\""},
      {2, 21, "Дискр.  датчик \"\""},  // no name above type 12
      {2, 23, "тип датчика не определен"},
      {3, 3, "Q < нижнего    порога \"Q1-flow\""},
      {3, 1, "Отказ аналог.  датчика \"Pabs1\""},
      {2, 0, "тип датчика не определен"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    ctx().shell.LangUI = c.lang;
    EXPECT_EQ(reports::DiscrSensCaption(ctx(), c.channel), S(c.caption));
  }
  // The second argument is the language: 1 gives Ukrainian, 2 Russian and 3 English. Discrete type
  // 12 still has a name, which makes 13 the first one without.
  EXPECT_EQ(reports::AnaSensTypeName(16, 2), S("*"));
  EXPECT_EQ(reports::DiscrSensTypeName(5, 3), S("magnetic influence \"0\""));
  EXPECT_EQ(reports::DiscrSensTypeName(12, 1), S("Кран закритий"));
}

}  // namespace
