/*
 * Checks the alarm table built from archive records, the legends printed with it and the helpers
 * that read alarm words. Each test fills the alarm grid, and where totals matter the daily and
 * monthly grids, then builds the report and compares its lines. A record holds the current and the
 * previous alarm word; a bit that differs between them begins or ends a situation, and bit 0x4000
 * marks the day summary that closes a contract day. Durations therefore run from a begin record to
 * an end record or to the next summary.
 */
#include <gtest/gtest.h>

#include "reports/alarm_items.h"
#include "reports/alarm_lines.h"
#include "reports/alarm_legends.h"
#include "reports/alarm_table.h"
#include "reports/page_geom.h"
#include "reports/report_run.h"
#include "contract_report_fixture.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
// 102 dashes between two bars make 104 characters, the full width of a table row.
const QString kRule = QStringLiteral("|") + QString(102, QLatin1Char('-')) + QStringLiteral("|");

// The alarm table of an older corrector in Russian: contract day 1, contract hour 10:00, the
// day-summary records at 10:00.
class AlarmTable : public ContractReportTest {
 protected:
  // A row count of 1 leaves just the heading row, so the first record added becomes row 1.
  void SetUp() override {
    alarms().SetColCount(7);
    alarms().SetRowCount(1);
    daily().SetColCount(14);
    daily().SetRowCount(1);
    monthly().SetColCount(8);
    monthly().SetRowCount(1);
  }
  shell::GridModel& alarms() { return cor().Grid(QStringLiteral("StringGrid4")); }
  shell::GridModel& daily() { return cor().Grid(QStringLiteral("StringGrid1")); }
  shell::GridModel& monthly() { return cor().Grid(QStringLiteral("StringGrid3")); }
  // Appends a row and puts its own number in column 0, so the given cells start at column 1.
  static void Add(shell::GridModel& g, const QStringList& cells) {
    const int row = g.RowCount();
    g.SetRowCount(row + 1);
    g.SetRowTexts(row, QStringList{QString::number(row)} + cells);
  }
  // An alarm that begins on 01.03 at 14:30 and clears on 02.03 at 16:45.
  void AddAcrossTwoDays() {
    for (const QStringList& r : AcrossTwoDays()) Add(alarms(), r);
  }
  // The cells are date, time, current word, previous word and two volumes. The situation lasts
  // 19:30 up to the summary of 02.03 at 10:00 and another 06:45 up to 16:45, together 26:15, which
  // prints as one day and 02:15.
  static QList<QStringList> AcrossTwoDays() {
    return {
        {"01.03.2024", "10:00", "4000", "0000", "0", "0"},
        {"01.03.2024", "14:30", "0001", "0000", "1.5", "1.7"},
        {"02.03.2024", "10:00", "4001", "0001", "12.25", "13.5"},
        {"02.03.2024", "16:45", "0000", "0001", "2.5", "2.9"},
        {"03.03.2024", "10:00", "4000", "0000", "20", "21"},
    };
  }
  // The empty cells push the volumes to columns 5 and 6, the same columns as in the alarm grid.
  // The figures differ from those of the alarm records, so a total taken from the wrong grid shows
  // up.
  void AddArchiveVolumes() {
    Add(daily(), {"01.03.2024", "", "", "", "3.25", "3.5"});
    Add(daily(), {"02.03.2024", "", "", "", "4.75", "5.25"});
    Add(monthly(), {"01.03.2024", "", "", "", "40.5", "44.25"});
  }
  QStringList Run(R::Id kind, const QString& from, const QString& to = {}) {
    return Build(&reports::PrAlarmTabRows, kind, from, to);
  }
};

// Built from S and kRule, so it must stay below them: objects at namespace scope in one source
// file are initialised in the order of their definitions.
const QStringList kDayOfMarch1 = {
    S("|01.03.2024|14:30| НАЧАЛО : Откл.датчика давления(работа по Pconst)|1.5        |1.7        |00:00      |"),
    kRule,
    S("|Сум. время      |Откл.датчика давления(работа по Pconst)          |    --     | --        |19:30      |"),
    kRule,
    S("|01.03.2024| --  | Итого за сутки :                                |3.25       |3.5        |19:30      |"),
    kRule,
};

TEST_F(AlarmTable, DayReportClosesTheDayAtTheNextDaySummary) {
  AddAcrossTwoDays();
  AddArchiveVolumes();
  EXPECT_EQ(Run(R::RadioButton1, QStringLiteral("01.03.2024")), kDayOfMarch1);
  // Building the report must leave the contract hour field as it was.
  EXPECT_EQ(cor().Text(p::MaskEdit3), QStringLiteral("10:00"));
}

// Rows 4 and 5 hold the earliest records: the day is walked from row 4 to the end and on
// from row 1.
TEST_F(AlarmTable, WrappedArchiveIsWalkedFromItsEarliestRecord) {
  const QList<QStringList> rows = AcrossTwoDays();
  // The list order 2, 3, 4, 0, 1 puts the opening summary of 01.03 in row 4 and the begin record
  // in row 5, while the summary that closes the day is in row 1.
  for (int i : {2, 3, 4, 0, 1}) Add(alarms(), rows[i]);
  AddArchiveVolumes();
  EXPECT_EQ(Run(R::RadioButton1, QStringLiteral("01.03.2024")), kDayOfMarch1);
}

TEST_F(AlarmTable, MonthCarriesTheSituationAcrossDaysAndSumsItsDuration) {
  AddAcrossTwoDays();
  AddArchiveVolumes();
  // The situation still open at 10:00 on 02.03 gets a continuation row with zero volumes, then an
  // end row whose 06:45 counts from that hour and not from 14:30. Contract day 03.03 has no
  // situation and prints nothing. Day totals repeat the archive text, while the month total is
  // formatted to two decimals, so 40.5 becomes 40.50.
  const QStringList golden = {
      S("|01.03.2024|14:30| НАЧАЛО : Откл.датчика давления(работа по Pconst)|1.5        |1.7        |00:00      |"),
      kRule,
      S("|01.03.2024| --  | Итого за сутки :                                |3.25       |3.5        |19:30      |"),
      kRule,
      S("|02.03.2024|10:00| ПРОДОЛЖ: Откл.датчика давления(работа по Pconst)|0          |0          |0          |"),
      kRule,
      S("|02.03.2024|16:45| КОНЕЦ  : Откл.датчика давления(работа по Pconst)|2.5        |2.9        |06:45      |"),
      kRule,
      S("|02.03.2024| --  | Итого за сутки :                                |4.75       |5.25       |06:45      |"),
      kRule,
      S("|Сум. время      |Откл.датчика давления(работа по Pconst)          |    --     | --        |1дн. 02:15 |"),
      kRule,
      S("|    --    | --  | Итого за месяц :                                |40.50      |44.25      |1дн. 02:15 |"),
      kRule,
  };
  // The date just picks the month; any day of March would select the same records.
  EXPECT_EQ(Run(R::RadioButton2, QStringLiteral("15.03.2024")), golden);
}

// From the hourly archive the day totals take the closing records' volumes and the month
// total their sum; a row with an invalid date, a non-hexadecimal word and a "*****" volume
// add nothing.
TEST_F(AlarmTable, TotalsFromTheAlarmRecordsSkipBadCells) {
  // With 1 the totals come from the alarm records instead of the daily and monthly grids.
  ctx().Part<reports::PageSetupState>().RepTotalsByHour = 1;
  AddAcrossTwoDays();
  Add(alarms(), {"32.03.2024", "12:00", "0002", "0000", "7", "7"});
  Add(alarms(), {"03.03.2024", "11:00", "zz", "0000", "*****", "x"});
  AddArchiveVolumes();
  const QStringList lines = Run(R::RadioButton2, QStringLiteral("15.03.2024"));
  // The same number of lines as without the two bad rows, so neither of them adds a line.
  ASSERT_EQ(lines.size(), 14);
  // 12.25 and 13.5 come from the summary of 02.03 at 10:00, which closes the day of 01.03. The
  // next day takes 20 and 21 from the summary of 03.03, and the month adds them up: 12.25 + 20 =
  // 32.25 and 13.5 + 21 = 34.50.
  EXPECT_EQ(lines[2], S("|01.03.2024| --  | Итого за сутки :                                |12.25      |13.5       |19:30      |"));
  EXPECT_EQ(lines[8], S("|02.03.2024| --  | Итого за сутки :                                |20         |21         |06:45      |"));
  EXPECT_EQ(lines[12], S("|    --    | --  | Итого за месяц :                                |32.25      |34.50      |1дн. 02:15 |"));
}

TEST_F(AlarmTable, TwoItemsOfOneRecordShareItsDateTimeAndVolumes) {
  Add(alarms(), {"05.03.2024", "10:00", "4000", "0000", "0", "0"});
  // 0x0003 against 0x0000 begins items 1 and 2 at once. The first gets the full row; the second
  // prints dashes where the shared values would be repeated.
  Add(alarms(), {"05.03.2024", "11:00", "0003", "0000", "0.5", "0.6"});
  Add(alarms(), {"06.03.2024", "10:00", "4003", "0003", "1", "1"});
  const QStringList lines = Run(R::RadioButton1, QStringLiteral("05.03.2024"));
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines.mid(0, 4),
            (QStringList{S("|05.03.2024|11:00| НАЧАЛО : Откл.датчика давления(работа по Pconst)|0.5        |0.6        "
                           "|00:00      |"),
                         kRule,
                         S("|       ---| --  | НАЧАЛО : Давл. газа меньше нижн. порог. знач.   |   ----    |   ----    "
                           "|   ----    |"),
                         kRule}));
}

// The short form keeps the item totals and the month total; the day totals stay only in a
// day report.
TEST_F(AlarmTable, ShortFormKeepsOnlyTheTotals) {
  rec().SetChecked(R::CheckBox_ShortAl, true);
  AddAcrossTwoDays();
  AddArchiveVolumes();
  const QStringList month = Run(R::RadioButton2, QStringLiteral("15.03.2024"));
  EXPECT_EQ(month,
            (QStringList{S("|Сум. время      |Откл.датчика давления(работа по Pconst)          |    --     | --        "
                           "|1дн. 02:15 |"),
                         kRule,
                         S("|    --    | --  | Итого за месяц :                                |40.50      |44.25      "
                           "|1дн. 02:15 |"),
                         kRule}));
  // Dropping the first two lines removes the begin row and its rule and keeps the item total and
  // the day total.
  EXPECT_EQ(Run(R::RadioButton1, QStringLiteral("01.03.2024")), kDayOfMarch1.mid(2));
}

TEST_F(AlarmTable, DayWithOnlyItsSummaryRecordHasNoEntries) {
  Add(alarms(), {"01.03.2024", "10:00", "4000", "0000", "0", "0"});
  // 42 blanks, the 15 characters of the text, 45 blanks and two bars make 104, so the closing line
  // of dashes fits exactly under it.
  const QStringList golden = {
      QStringLiteral("|") + QString(42, QLatin1Char(' ')) + S("Записей не было") + QString(45, QLatin1Char(' ')) +
          QStringLiteral("|"),
      QString(104, QLatin1Char('-')),
  };
  EXPECT_EQ(Run(R::RadioButton1, QStringLiteral("01.03.2024")), golden);
  EXPECT_EQ(golden[0].size(), 104);
}

TEST_F(AlarmTable, FlowSensorModelRenamesItemTwelve) {
  Add(alarms(), {"01.03.2024", "10:00", "4000", "0000", "0", "0"});
  // 0x0800 is the bit of item 12, whose wording depends on the model flag set below.
  Add(alarms(), {"01.03.2024", "12:00", "0800", "0000", "1", "1"});
  Add(alarms(), {"02.03.2024", "10:00", "4800", "0800", "1", "1"});
  ctx().Part<p::ModelProfile>().ModelFlags[9] = 1;
  const QStringList lines = Run(R::RadioButton1, QStringLiteral("01.03.2024"));
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines[0], S("|01.03.2024|12:00| НАЧАЛО : Отказ датчика расхода                  |1          |1          "
                        "|00:00      |"));
  // The same flag must also change the selection list, where item 12 has index 11.
  EXPECT_EQ(reports::FillAlarmMaskList(ctx())[11], S("12 Отказ датчика расхода"));
  // Report language 3 gives the English texts; item 2 is checked as well to show that an item the
  // flag does not touch keeps its ordinary wording.
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  EXPECT_EQ(reports::AlarmStartEndText(ctx(), 12, 0x0800, 0), S("BEGIN : Flow sensor error"));
  EXPECT_EQ(reports::AlarmStartEndText(ctx(), 2, 0x0002, 0), S("BEGIN: Pressure less gas threshold. value"));
}

// Texts of the begin and end of an item between two words.
TEST(AlarmStartEnd, ByTheTwoWords) {
  testsupport::TempHome home;
  struct Case {
    int k;
    quint16 cur, prev;
    // Item numbers are not bit positions here: item 7 is bit 0x0008 and item 4 is bit 0x0010. A
    // bit set in both words gives no text. Item 15 gives the day total label when its bit appears,
    // without a begin prefix, and nothing when the bit goes away.
    const char* text;
  } cases[] = {
      {7, 0x0008, 0x0000, "НАЧАЛО : Расх. газа меньше Qmin"},
      {4, 0x0000, 0x0010, "КОНЕЦ  : Откл.преобраз.темпер.(работа по Tconst)"},
      {4, 0x0010, 0x0010, ""},
      {15, 0x4000, 0x0000, "Итого за сутки :"},
      {15, 0x0000, 0x4000, ""},
      {16, 0x8000, 0x0000, "НАЧАЛО : Пропало питание счетчика"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(reports::AlarmStartEndText(home.ctx(), c.k, c.cur, c.prev), S(c.text));
  }
}

TEST(AlarmItems, MaskAndWordHelpers) {
  reports::AlarmMask m;
  // A default mask selects everything but item 15.
  EXPECT_EQ(reports::AlarmMask16(m), 0xBFFF);
  m.AlarmMaskWord = 0xFFFF;  // item 15 stays out even when its bit is set
  EXPECT_EQ(reports::AlarmMask16(m), 0xBFFF);
  // The mask word numbers its bits by item, so item 4 is 0x0008 and item 7 is 0x0040. The
  // conversion moves them to their places in the alarm word, 0x0010 and 0x0008, which together
  // give 0x0018.
  m.AlarmMaskWord = 0x0048;  // items 4 and 7
  EXPECT_EQ(reports::AlarmMask16(m), 0x0018);
  // Blanks are dropped before the hexadecimal digits are read. Text that is not hexadecimal or has
  // five digits, too many for 16 bits, reads as 0.
  EXPECT_EQ(reports::AlarmWordOf(QStringLiteral(" 40 01")), 0x4001);
  EXPECT_EQ(reports::AlarmWordOf(QStringLiteral("XYZ")), 0);
  EXPECT_EQ(reports::AlarmWordOf(QStringLiteral("12345")), 0);
  reports::AlarmState s;
  s.AlarmWordGr = 0x0008;
  EXPECT_TRUE(reports::AlarmBitSet(s, 7));
  EXPECT_FALSE(reports::AlarmBitSet(s, 4));
  // The day summary bit alone is no alarm; any other bit beside it, as in 0x4001, raises the flag.
  reports::SetOtherAlarmFlag(s, 0x4000);
  EXPECT_EQ(s.OtherAlarmFlag, 0);
  reports::SetOtherAlarmFlag(s, 0x4001);
  EXPECT_EQ(s.OtherAlarmFlag, 1);
}

class AlarmLegends : public AlarmTable {
 protected:
  // Runs a legend builder through the same report run as the table, so the legend is checked as
  // written text.
  QStringList Written(void (*builder)(shell::AppContext&)) {
    return Build(builder, R::RadioButton1, QStringLiteral("01.03.2024"));
  }
};

TEST_F(AlarmLegends, CodeLegendListsAllSixteenItemsWithTheirBits) {
  const QStringList lines = Written(&reports::PrAlarmCodeLegend);
  // Two lines and the title come first, then sixteen items and two closing lines, so item n stands
  // at index n + 2.
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QStringLiteral("////"));
  EXPECT_EQ(lines[2], S("                 Коды  аварийных ситуаций:"));
  EXPECT_EQ(lines[3], S("01 Откл.датчика давления(работа по Pconst)...........  0001"));
  // The codes are those of the alarm word and not of the mask word: item 7 shows 0008, although it
  // is 0x0040 in the mask.
  EXPECT_EQ(lines[9], S("07 Расх. газа меньше Qmin............................  0008"));
  EXPECT_EQ(lines[17], S("15 Итого за сутки :..................................  4000"));
  EXPECT_EQ(lines[18], S("16 Пропало питание счетчика..........................  8000"));
  EXPECT_EQ(lines[19], QStringLiteral("/////"));
  EXPECT_EQ(lines[20], QString());
}

TEST_F(AlarmLegends, GroupLegendFollowsTheMaskAndLeavesItemFifteenOut) {
  auto& m = ctx().Part<reports::AlarmMask>();
  m.AlarmMaskWord = 0xC041;  // items 1, 7, 15 and 16
  EXPECT_EQ(Written(&reports::PrGrAlarmLegend),
            (QStringList{QString(), S("           Номера внештатной ситуации в таблице:"),
                         S("Откл.датчика давления(работа по Pconst).............. - 01"),
                         S("Расх. газа меньше Qmin............................... - 07"),
                         S("Пропало питание счетчика............................. - 16"), QString()}));
  // Turning the number printing off suppresses the whole legend, heading and blank lines included,
  // whatever the mask selects.
  m.MaskPrnNum = 0;
  EXPECT_EQ(Written(&reports::PrGrAlarmLegend), QStringList());
}

}  // namespace
