/*
 * Drives SetPrintKuBdView through a table of radio-button and check-box combinations and compares
 * the report window that results with what the row expects. A ViewCase carries both the inputs and
 * the expectations, and the parameterized test replays one row on a new fixture, so no state
 * passes from row to row. Two plain tests sit beside the table for what one call can't show: a
 * second call after the report kind has changed, and the condition under which a ticked filter
 * counts.
 */
#include <gtest/gtest.h>

#include "dbreports/dispatch/print_ku_view.h"
#include "report_db.h"

namespace {

using namespace dbreportstest;

// The first letter is a Latin "C" and the rest is Cyrillic, so it is joined from two pieces; a
// Cyrillic letter there looks the same but would fail the caption comparison. The rows of kCases
// copy this string while they are being initialized, so it has to stay defined above them.
const QString kConnDated = QLatin1Char('C') + QStringLiteral(u"оед.\"модем БД\" за время...");

// One combination of the database panel and what its view must be.
struct ViewCase {
  // Also becomes the last part of the test's name, so it has to be unique within the table and
  // keep to plain letters and digits.
  const char* name;
  // Selected in list order. A row may leave groups out: ListOfGas gives a kind and an object and
  // sets nothing else.
  QList<R::Id> radios;  // kind, object, statistics archive, period, poll choice, alarm layout
  bool dataQuest = false;
  bool filter = false;
  // Ids that must be visible after the call. An id that appears in neither this list nor the
  // hidden one is not checked, so a row states just the controls it is about.
  QList<R::Id> shown = {};
  QList<R::Id> hidden = {};
  // Read after the call, so it can differ from the radios put in. In
  // OperativeForcesPeriodAndCorrector the inputs are RadioButton_Group and RadioButton2, while
  // RadioButton_Cor and RadioButton6 must end up checked.
  QList<R::Id> checked = {};
  // An empty text means the label is not compared.
  QString label1 = {};
  int dateTimeWidth = 0;  // 0: not asked
  // Zero means not asked here too, so a row can't demand a left position of 0.
  int printBdLeft = 0;
  // Expected captions by control, for the buttons whose wording changes with the date box and the
  // chosen object.
  QList<std::pair<R::Id, QString>> captions = {};
};

// GoogleTest finds this overload through the argument's type and uses it to show the parameter of
// a failed test; without it the struct would be printed as raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class PrintKuView : public ReportDb, public ::testing::TestWithParam<ViewCase> {};

// The inputs are all in place before the single call, and what follows just reads the result. The
// checks are EXPECT, not ASSERT, so one wrong control doesn't hide the others in the same row, and
// the message names the control.
TEST_P(PrintKuView, FollowsTheRules) {
  const ViewCase& c = GetParam();
  rec().SetChecked(R::CheckBox_PrintBD, true);
  rec().Geom.Panel3Width = 120;
  for (R::Id id : c.radios) rec().SetRadio(id);
  rec().SetChecked(R::CheckBox_DataQuest, c.dataQuest);
  rec().SetChecked(R::CheckBox_Org, c.filter);
  // Filled in for all rows, so that c.filter alone decides whether the filter is on; a ticked box
  // with an empty text may not count, as the last test shows for another box.
  rec().SetText(R::Edit_Org, QStringLiteral(u"Газ"));

  dbreports::SetPrintKuBdView(ctx());

  for (R::Id id : c.shown) EXPECT_TRUE(rec().Visible(id)) << rec().Name(id).toStdString() << " hidden";
  for (R::Id id : c.hidden) EXPECT_FALSE(rec().Visible(id)) << rec().Name(id).toStdString() << " shown";
  for (R::Id id : c.checked) EXPECT_TRUE(rec().Checked(id)) << rec().Name(id).toStdString() << " not checked";
  if (!c.label1.isEmpty()) EXPECT_EQ(rec().Caption(R::Label1), c.label1);
  if (c.dateTimeWidth) EXPECT_EQ(rec().Geom.DateTimeWidth, c.dateTimeWidth);
  if (c.printBdLeft) EXPECT_EQ(rec().Geom.PrintBDLeft, c.printBdLeft);
  for (const auto& [id, caption] : c.captions) EXPECT_EQ(rec().Caption(id), caption) << rec().Name(id).toStdString();
}

// The fields are positional and a row may stop early, leaving the rest at their defaults. A row
// that needs a late field must fill the gap: LastConnectionOfAGroup writes {}, {}, 0, 0 to skip
// the checked list, the label and both sizes before it reaches its captions.
const ViewCase kCases[] = {
    {"OperativeForcesPeriodAndCorrector",  // with the CSV file but no statistics menu
     {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_Oper, R::RadioButton2},
     false, false,
     {R::TimePickerBeg, R::TimePickerEnd, R::DatePickerEnd, R::Label2},
     {R::RadioButton_Group, R::Panel_Full, R::Panel3, R::putStat},
     {R::RadioButton6, R::RadioButton_Cor},
     QStringLiteral(u"Начало"), 230, 14},
    {"DailyOfADayShowsTheDateOnly",
     {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay, R::RadioButton1},
     false, false,
     {R::DatePickerBeg, R::Panel_SelBD, R::Panel_StatD, R::Panel_Index, R::fExcel_csv, R::putStat},
     {R::Label2, R::DatePickerEnd, R::TimePickerBeg, R::RadioButton8, R::RadioButton4, R::ComboBox_Group,
      R::RadioButton_Gas},
     {R::RadioButton1},
     QStringLiteral(u"Дата"), 152, 130},
    {"DailyOverAPeriodShowsBothDates",
     {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay, R::RadioButton6},
     false, false,
     {R::Label2, R::DatePickerEnd},
     {R::TimePickerBeg},
     {},
     QStringLiteral(u"Начало"), 152},
    {"HourlyOfAMonthShowsTheBeginWithTime",
     {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour, R::RadioButton2},
     false, false,
     {R::TimePickerBeg},
     {R::Label2, R::DatePickerEnd, R::TimePickerEnd},
     {},
     QStringLiteral(u"Начало"), 230},
    {"GroupHourlyOfADayBecomesAPeriod",
     {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumHour, R::RadioButton1},
     false, false,
     {R::TimePickerBeg, R::DatePickerEnd, R::ComboBox_Group, R::cbSpecTab},
     {R::RadioButton1, R::RadioButton2, R::RadioButton_Oper, R::Panel_CorBD, R::Panel_SelBD},
     {R::RadioButton6},
     QStringLiteral(u"Начало"), 230},
    {"GroupAlarmTableShowsBeginAndEndWithTimes",
     {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_Alar, R::rbGrAl_Tab, R::RadioButton1},
     false, false,
     {R::TimePickerBeg, R::TimePickerEnd, R::DatePickerEnd, R::Label2, R::pTablCor},
     {R::CheckBox_ShortAl, R::fExcel_csv, R::putStat},
     {R::RadioButton6, R::CheckBox_ShortAl},
     QStringLiteral(u"Начало"), 230},
    {"ServiceArchiveLeavesTheParameterPrintout",
     {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_Spec, R::RadioButton8},
     false, false,
     {R::TimePickerBeg, R::DatePickerEnd},
     {R::RadioButton8, R::fExcel_csv, R::putStat},
     {R::RadioButton6},
     QStringLiteral(u"Начало"), 230},
    {"CorrectorReport",
     {R::RadioButton_Report, R::RadioButton_Group, R::RadioButton2},
     false, false,
     {R::CheckBox_PrVstd, R::CheckBox_Es, R::dimen_Es, R::Panel_SelBD, R::Panel3, R::RadioButton4, R::RadioButton8},
     {R::Panel_Index, R::Panel_StatD, R::Panel_Quest, R::Panel_Full},
     {R::RadioButton_Cor},
     QStringLiteral(u"Дата"), 152, 578},
    {"DatedPollOfACorrector",
     {R::RadioButton_Quest, R::RadioButton_Cor, R::RadioButton_TimeQuest, R::RadioButton2},
     true, false,
     {R::Panel_Quest, R::Panel_Index, R::Panel_DateTime, R::TimePickerBeg, R::CheckBox_TypeQuest, R::ComboBox_TypeQuest},
     {R::Panel3, R::Panel_StatD, R::RadioButton_Gas, R::DatePickerEnd, R::RadioButton4},
     {},
     QStringLiteral(u"Начало"), 230, 14,
     {{R::RadioButton_TimeQuest, QStringLiteral(u"Опрос за время...")}, {R::RadioButton_TimeMod, kConnDated}}},
    {"LastConnectionOfAGroup",
     {R::RadioButton_Quest, R::RadioButton_Group, R::RadioButton_TimeMod, R::RadioButton6},
     false, false,
     {R::ComboBox_Group, R::Panel_Quest},
     {R::Panel_DateTime, R::CheckBox_TypeQuest, R::ComboBox_TypeQuest, R::Panel_SelBD, R::Panel_CorBD},
     {},
     {}, 0, 0,
     {{R::RadioButton_TimeQuest, QStringLiteral(u"Последний опрос")},
      {R::RadioButton_TimeMod, QStringLiteral(u"Последнее соед.\"модем БД\"")}}},
    {"DatedConnectionHidesThePollKind",
     {R::RadioButton_Quest, R::RadioButton_Cor, R::RadioButton_TimeMod},
     true, false,
     {R::Panel_DateTime, R::Panel_CorBD},
     {R::CheckBox_TypeQuest, R::ComboBox_TypeQuest},
     {},
     {}, 0, 0,
     {{R::RadioButton_TimeMod, kConnDated}}},
    {"PollWithAFilterShowsTheRegistryRow",
     {R::RadioButton_Quest, R::RadioButton_Group, R::RadioButton_TimeQuest},
     false, true,
     {R::Panel_CorBD},
     {R::Panel_SelBD}},
    {"ListOfCorrectors",
     {R::RadioButton_Index, R::RadioButton_Cor, R::RadioButton_Short},
     false, false,
     {R::Panel_Full, R::Panel_SelBD, R::Panel_Index, R::RadioButton_Gas},
     {R::Panel_DateTime, R::Panel_StatD, R::ComboBox_Group, R::Panel3},
     {},
     {}, 0, 14},
    {"ListOfGas",
     {R::RadioButton_Index, R::RadioButton_Gas},
     false, false,
     {R::RadioButton_Gas},
     {R::Panel_Full, R::Panel_CorBD, R::Panel_SelBD}},
    {"ListOfAGroup",
     {R::RadioButton_Index, R::RadioButton_Group},
     false, false,
     {R::ComboBox_Group, R::Panel_Full},
     {R::Panel_CorBD, R::Panel_SelBD}},
    {"ListOfAGroupWithAFilter",
     {R::RadioButton_Index, R::RadioButton_Group},
     false, true,
     {R::ComboBox_Group, R::Panel_CorBD}},
};

// A fixture without a parameter, for tests that change the form between several calls.
class ViewDb : public ::testing::Test, public ReportDb {};

// Registers one test per row, with names such as
// Combinations/PrintKuView.FollowsTheRules/ListOfGas.
INSTANTIATE_TEST_SUITE_P(Combinations, PrintKuView, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The statistics view disables the gas button, so the list view has to enable it again and not
// just show it. Both calls work on the same form, because the fault this guards against would
// appear only in the second one. The ASSERT in the middle keeps the test meaningful: if the button
// had never been disabled, the final checks would prove nothing.
TEST_F(ViewDb, GasIsEnabledAgainByTheListAfterStatistics) {
  rec().SetChecked(R::CheckBox_PrintBD, true);
  rec().SetRadio(R::RadioButton_StatD);
  dbreports::SetPrintKuBdView(ctx());
  ASSERT_FALSE(rec().Enabled(R::RadioButton_Gas));
  rec().SetRadio(R::RadioButton_Index);
  dbreports::SetPrintKuBdView(ctx());
  EXPECT_TRUE(rec().Enabled(R::RadioButton_Gas));
  EXPECT_TRUE(rec().Visible(R::RadioButton_Gas));
}

// Walks one filter through three states: ticked with no text gives false, ticked with "067" gives
// true, and unticked with the text still there gives false again. Both halves are needed, and a
// leftover text doesn't keep a filter on.
TEST_F(ViewDb, AFilterCountsOnlyWithItsText) {
  rec().SetChecked(R::CheckBox_TelCor, true);
  EXPECT_FALSE(dbreports::AnyBdFilterOn(ctx()));
  rec().SetText(R::Edit_TelCor, QStringLiteral("067"));
  EXPECT_TRUE(dbreports::AnyBdFilterOn(ctx()));
  rec().SetChecked(R::CheckBox_TelCor, false);
  EXPECT_FALSE(dbreports::AnyBdFilterOn(ctx()));
}

}  // namespace
