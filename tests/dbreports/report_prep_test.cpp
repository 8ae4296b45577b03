/*
 * Covers the steps that prepare a report from the database: setting its period, finding out
 * whether there are rows for it, loading the parameters of the day before, and composing the line
 * of units. A test stores hourly, daily or monthly rows, sets the period button and dates, calls
 * one step and then reads the shared report state. The contract hour is 10:00, so a gas day runs
 * from 10:00 to 09:59 of the next calendar day. Whether totals come from the hours or from stored
 * records decides which table is searched.
 */
#include <gtest/gtest.h>

#include "dbreports/queries/day_params.h"
#include "dbreports/queries/month_row.h"
#include "dbreports/queries/report_data_check.h"
#include "dbreports/queries/units_line.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "reports/cor_report_state.h"
#include "reports/page_geom.h"
#include "reports/report_state.h"
#include "report_db.h"

namespace {

using namespace dbreportstest;

// The report window's corrector t000815 and a report kind of the test's choosing.
class Prep : public ::testing::Test {
 protected:
  Prep() { db.ReportOn("t000815"); }
  // Sets both the window and the report state, since the steps under test draw on the two
  // together. The last argument selects totals from the hourly rows instead of the stored daily or
  // monthly records.
  void Report(R::Id period, const QString& from, const QString& to = {}, bool byHours = false) {
    db.rec().SetRadio(period);
    db.rec().SetText(R::DatePickerBeg, from);
    auto& r = db.ctx().Part<reports::ReportState>();
    r.RepDateBeg = from;
    r.RepDateEnd = to;
    db.ctx().Part<reports::PageSetupState>().RepTotalsByHour = byHours ? 1 : 0;
  }
  const reports::CorReportState& texts() { return db.ctx().Part<reports::CorReportState>(); }
  // The parameter table is shared state that the loading step changes in place, so tests put known
  // values in it first.
  std::array<QByteArray, params::kParamSlots>& table() { return db.ctx().Part<params::ParamState>().ParamTable; }
  ReportDb db;
};

TEST_F(Prep, AMonthWithHourlyRowsAndNoMonthlyRecordHasDataOnlyWithTotalsFromTheHours) {
  db.Hour("t000815", At(15, 10));
  Report(R::RadioButton2, "05.03.2024", {}, true);
  EXPECT_TRUE(dbreports::BdRepDataPresent(db.ctx()));
  // Any date in March stands for the whole month: 05.03 becomes 01.03 10:00 to 01.04 09:59.
  EXPECT_EQ(db.ctx().shell.PeriodStart, QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
  EXPECT_EQ(db.ctx().shell.PeriodEnd, QDateTime(QDate(2024, 4, 1), QTime(9, 59)));
  EXPECT_EQ(db.ctx().Part<reports::ReportState>().RepDateEnd, "01.04.2024");
  EXPECT_EQ(texts().RepPeriodBegText, "01.03.2024 10:00");
  EXPECT_EQ(texts().RepPeriodEndText, "01.04.2024 09:59");

  // The hourly row is still there, but without totals from the hours only a monthly record counts,
  // so the answer changes once one is appended.
  Report(R::RadioButton2, "05.03.2024", {}, false);
  EXPECT_FALSE(dbreports::BdRepDataPresent(db.ctx()));
  db.Append(kind::nMon, "t000815", {{7, QDate(2024, 3, 1)}});
  EXPECT_TRUE(dbreports::BdRepDataPresent(db.ctx()));
  EXPECT_TRUE(db.ui().messages.isEmpty()) << db.ui().messages.join("; ").toStdString();
}

// The hourly row is at 12:00 on 04.03. The gas day of 03.03 ends at 09:59 on 04.03 and misses it,
// while the gas day of 04.03 includes it. For the same reason the range 01.03 to 03.03 has no
// hourly data.
TEST_F(Prep, EachPeriodKindLooksForItsRows) {
  db.Hour("t000815", At(4, 12));
  db.Day("t000815", QDate(2024, 3, 4));
  const struct {
    R::Id period;
    const char *from, *to;
    bool byHours, data;
    const char *beg, *end;
  } cases[] = {
      {R::RadioButton1, "04.03.2024", "", false, true, "04.03.2024 10:00", "05.03.2024 09:59"},
      {R::RadioButton1, "05.03.2024", "", false, false, "05.03.2024 10:00", "06.03.2024 09:59"},
      {R::RadioButton1, "04.03.2024", "", true, true, "04.03.2024 10:00", "05.03.2024 09:59"},
      {R::RadioButton1, "03.03.2024", "", true, false, "03.03.2024 10:00", "04.03.2024 09:59"},
      // From the daily records the dates run to that of the end of the last gas day.
      {R::RadioButton6, "01.03.2024", "02.03.2024", false, false, "01.03.2024", "03.03.2024"},
      {R::RadioButton6, "01.03.2024", "03.03.2024", false, true, "01.03.2024", "04.03.2024"},
      {R::RadioButton6, "01.03.2024", "03.03.2024", true, false, "01.03.2024 10:00", "04.03.2024 09:59"},
      {R::RadioButton6, "04.03.2024", "04.03.2024", true, true, "04.03.2024 10:00", "05.03.2024 09:59"},
  };
  for (const auto& c : cases) {
    Report(c.period, c.from, c.to, c.byHours);
    EXPECT_EQ(dbreports::BdRepDataPresent(db.ctx()), c.data) << c.from << " " << c.to << " " << c.byHours;
    EXPECT_EQ(texts().RepPeriodBegText, c.beg) << c.from;
    EXPECT_EQ(texts().RepPeriodEndText, c.end) << c.from;
  }
  EXPECT_TRUE(db.ui().messages.isEmpty()) << db.ui().messages.join("; ").toStdString();
}

// 31.02 is not a date and is reported with the rejected text at the end of the message. A range
// whose end lies before its start has no data either. With a button that sets no period there is
// nothing to look for, and the answer is true.
TEST_F(Prep, APeriodThatCannotBeSetHasNoDataAndNoPeriodButtonNeedsNone) {
  db.Hour("t000815", At(4, 12));
  Report(R::RadioButton1, "31.02.2024", {}, true);
  EXPECT_FALSE(dbreports::BdRepDataPresent(db.ctx()));
  ASSERT_EQ(db.ui().messages.size(), 1);
  EXPECT_TRUE(db.ui().messages[0].endsWith("31.02.2024"));
  Report(R::RadioButton6, "05.03.2024", "04.03.2024", true);
  EXPECT_FALSE(dbreports::BdRepDataPresent(db.ctx()));
  Report(R::RadioButton8, "", {}, true);
  EXPECT_TRUE(dbreports::BdRepDataPresent(db.ctx()));
}

// The day is ignored and the month and year are matched: 15.03.2024 finds the row of 01.03.2024,
// but 15.03.2023 does not. An unreadable date, another corrector and an empty identifier all find
// nothing.
TEST_F(Prep, TheMonthlyRowOfAMonthIsFoundAndTheQueryStaysOnIt) {
  db.Append(kind::nMon, "t000815", {{7, QDate(2024, 2, 1)}});
  db.Append(kind::nMon, "t000815", {{7, QDate(2024, 3, 1)}});
  db.Append(kind::nMon, "t000815", {{7, QDate(2024, 4, 1)}});
  EXPECT_TRUE(dbreports::MonthRowExistsBD(db.ctx(), "15.03.2024"));
  EXPECT_EQ(database::GetFieldBD(db.ctx(), 4, 1), "3");
  EXPECT_FALSE(dbreports::MonthRowExistsBD(db.ctx(), "15.03.2023"));
  EXPECT_FALSE(dbreports::MonthRowExistsBD(db.ctx(), "bad"));
  db.ReportOn("t000816");
  EXPECT_FALSE(dbreports::MonthRowExistsBD(db.ctx(), "15.03.2024"));
  db.ReportOn("");
  EXPECT_FALSE(dbreports::MonthRowExistsBD(db.ctx(), "15.03.2024"));
}

// A group is eight hex digits, so group 3 takes digits 24 to 31 counted from 0. With 31 digits its
// last one is missing and the result is empty, not three bytes, while 24 digits still hold group 2
// in full.
TEST_F(Prep, HexBlockGroupsAreFourBytesOrNothing) {
  const QString block = "3333333F0000803F000000000A010200";
  EXPECT_EQ(dbreports::HexBlockToBytes(block, 0), QByteArray::fromHex("3333333F"));
  EXPECT_EQ(dbreports::HexBlockToBytes(block, 3), QByteArray::fromHex("0A010200"));
  EXPECT_EQ(dbreports::HexBlockToBytes(block.left(31), 3), QByteArray());
  EXPECT_EQ(dbreports::HexBlockToBytes(block.left(24), 2), QByteArray::fromHex("00000000"));
  EXPECT_EQ(dbreports::HexBlockToBytes(block, 4), QByteArray());
}

// The first three groups are little-endian floats for slots 51 to 53: 3333333F is 0x3F333333, or
// 0.7, and 0000803F is 1. From the last group, 0A and 01 go to bytes 2 and 3 of slot 1, and 02
// goes to byte 2 of slot 2, so "XYZW" keeps its W.
TEST_F(Prep, TheParametersOfTheDayBeforeComeFromItsParameterBlock) {
  const QString good = "3333333F0000803F000000000A010200";
  const struct {
    const char* what;
    QString block;
    QDate day;
    bool byHours, loaded;
  } cases[] = {
      {"the day before's block", good, QDate(2024, 3, 4), false, true},
      {"lower-case digits", good.toLower(), QDate(2024, 3, 4), false, true},
      {"totals from the hours", good, QDate(2024, 3, 4), true, false},
      {"no record of the day before", good, QDate(2024, 3, 3), false, false},
      {"a block of 30 digits", good.left(30), QDate(2024, 3, 4), false, false},
      {"a block with a letter that is no digit", good.left(31) + "G", QDate(2024, 3, 4), false, false},
      {"a block with a blank", good.left(16) + " " + good.mid(17), QDate(2024, 3, 4), false, false},
      {"no block", "", QDate(2024, 3, 4), false, false},
  };
  for (const auto& c : cases) {
    // Each case gets its own database, because a daily row left by one case would be found by the
    // next.
    ReportDb fresh;
    fresh.ReportOn("t000815");
    fresh.Day("t000815", c.day, c.block);
    fresh.rec().SetRadio(R::RadioButton1);
    fresh.ctx().Part<reports::ReportState>().RepDateBeg = "05.03.2024";
    fresh.ctx().Part<reports::PageSetupState>().RepTotalsByHour = c.byHours ? 1 : 0;
    auto& t = fresh.ctx().Part<params::ParamState>().ParamTable;
    t[1] = "AB";
    t[2] = "XYZW";
    // The value "9" occurs in none of the loaded results, so a slot that still holds it was not
    // written.
    t[51] = t[52] = t[53] = "9";
    dbreports::LdParFromDayBD(fresh.ctx());
    const auto& s = fresh.ctx().Part<reports::CorReportState>();
    // The report day is 05.03, so both ends name 10:00 on 04.03, and they are set even when no
    // block is loaded.
    EXPECT_EQ(s.RepPeriodBegText, "04.03.2024 10:00") << c.what;
    EXPECT_EQ(s.RepPeriodEndText, "04.03.2024 10:00") << c.what;
    if (c.loaded) {
      EXPECT_EQ(t[51], "0.7") << c.what;
      EXPECT_EQ(t[52], "1") << c.what;
      EXPECT_EQ(t[53], "0") << c.what;
      EXPECT_EQ(t[1], QByteArray("AB\x0A\x01", 4)) << c.what;
      EXPECT_EQ(t[2], QByteArray("XY\x02W", 4)) << c.what;
    } else {
      // Loading is all or nothing. The block of 30 digits has three whole groups, and still slot
      // 51 must stay as it was.
      EXPECT_EQ(t[51], "9") << c.what;
      EXPECT_EQ(t[53], "9") << c.what;
      EXPECT_EQ(t[1], "AB") << c.what;
      EXPECT_EQ(t[2], "XYZW") << c.what;
    }
    EXPECT_TRUE(fresh.ui().messages.isEmpty()) << c.what;
  }
}

TEST_F(Prep, WithoutAPeriodTheParameterTableIsLeftAsItIs) {
  db.Day("t000815", QDate(2024, 3, 4), "3333333F0000803F000000000A010200");
  // This leftover period start would lead to the stored row of 04.03, so an unchanged table shows
  // that it is not used when no period button is chosen.
  db.ctx().shell.PeriodStart = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
  Report(R::RadioButton8, "");
  table()[51] = "9";
  dbreports::LdParFromDayBD(db.ctx());
  EXPECT_EQ(table()[51], "9");
  Report(R::RadioButton1, "05.13.2024");
  dbreports::LdParFromDayBD(db.ctx());
  EXPECT_EQ(table()[51], "9");
  // The one message comes from month 13; the call without a period adds none.
  EXPECT_EQ(db.ui().messages.size(), 1);
}

// The report language picks the opening words, and the English line starts directly with the
// bracket. The split into Vраб and Vстд needs both a mass model and a volume unit in kilograms;
// with only one of them the plain V(м.куб) is printed.
TEST_F(Prep, TheUnitsLineFollowsTheReportLanguageAndTheCorrectorsUnits) {
  const struct {
    quint8 langRep, langUi;
    QString press, vol;
    bool massModel;
    QString line;
  } cases[] = {
      {1, 1, QStringLiteral(u"МПа"), QStringLiteral(u"м.куб"), false,
       QStringLiteral(u"розмірність змінних: P(МПа), T(град.С), Q(м.куб/час), V(м.куб)")},
      {3, 3, QStringLiteral(u"кгс/см2"), QStringLiteral(u"m.cube"), false,
       QStringLiteral(u"(kgf/cm2), T(град.С), Q(м.куб/час), V(м.куб)")},
      {3, 3, QStringLiteral(u"MPa"), QStringLiteral(u"m.cube"), false, QStringLiteral(u"(MPa), T(град.С), Q(м.куб/час), V(м.куб)")},
      {3, 3, QStringLiteral(u"МПа"), QStringLiteral(u"m.cube"), false,
       QStringLiteral(u"(kgf/cm2), T(град.С), Q(м.куб/час), V(м.куб)")},
      {2, 2, QStringLiteral(u"кгс/см2"), QStringLiteral(u"кг"), true,
       QStringLiteral(u"размерность переменных: P(кгс/см2), T(град.С), Q(м.куб/час), Vраб(м.куб), Vстд(кг)")},
      {2, 2, QStringLiteral(u"МПа"), QStringLiteral(u"м.куб"), true,
       QStringLiteral(u"размерность переменных: P(МПа), T(град.С), Q(м.куб/час), V(м.куб)")},
      {2, 2, QStringLiteral(u"МПа"), QStringLiteral(u"кг"), false,
       QStringLiteral(u"размерность переменных: P(МПа), T(град.С), Q(м.куб/час), V(м.куб)")},
      {1, 3, QStringLiteral(u"kg"), QStringLiteral(u"kg"), true,
       QStringLiteral(u"розмірність змінних: P(kgf/cm2), T(град.С), Q(м.куб/час), Vраб(м.куб), Vстд(кг)")},
  };
  // All cases share one context, so each sets all five inputs again and nothing carries over from
  // the case before.
  for (const auto& c : cases) {
    db.ctx().Part<reports::PageSetupState>().LangRep = c.langRep;
    db.ctx().shell.LangUI = c.langUi;
    auto& ps = db.ctx().Part<params::ParamState>();
    ps.PressUnitText = c.press;
    ps.VolUnitText = c.vol;
    db.ctx().Part<params::ModelProfile>().Set(1, c.massModel);
    EXPECT_EQ(dbreports::PrUnitsLine(db.ctx()), c.line) << c.line.toStdString();
  }
}

}  // namespace
