/*
 * Drives ReadReportOptions and WriteReportOptions through the file report.000 in a test home
 * folder. A test puts code page 1251 lines there, reads them into the record's controls and checks
 * each control, or sets radio buttons and looks at the lines written back. A line has no name,
 * only its position, so both directions must agree on one order: dates and times first, then ticks
 * and radio codes.
 */
#include <gtest/gtest.h>

#include "reports/report_options_file.h"
#include "reports_fixture.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

const QString kReport000 = QStringLiteral("Current\\report.000");

class ReportOptions : public ReportsTest {
 protected:
  // Text that ends in CRLF splits into one empty item too many, and dropping it lets a test
  // compare the file with its plain list of lines.
  QStringList FileLines() {
    QStringList lines = shell::FromCp1251(home.Read(kReport000)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
};

TEST_F(ReportOptions, ChoicesRoundTripThroughTheFile) {
  // The sixth line, "2", selects RadioButton6, and the single "0" in twelfth place unticks
  // CheckBox_ShortAl.
  const QStringList file = {"01.02.2024", "07:30", "29.02.2024", "23:59", "1", "2", "3", "2", "2", "6", "1", "0", "1", "1"};
  home.Write(kReport000, Cp1251Lines(file));
  reports::ReadReportOptions(ctx());
  EXPECT_EQ(rec().Text(R::DatePickerBeg), QStringLiteral("01.02.2024"));
  EXPECT_EQ(rec().Text(R::TimePickerEnd), QStringLiteral("23:59"));
  EXPECT_TRUE(rec().Checked(R::CheckBox_PrintBD));
  EXPECT_TRUE(rec().Checked(R::RadioButton6));
  EXPECT_FALSE(rec().Checked(R::RadioButton2));
  EXPECT_TRUE(rec().Checked(R::RadioButton_Index));
  EXPECT_TRUE(rec().Checked(R::RadioButton_Group));
  EXPECT_TRUE(rec().Checked(R::RadioButton_Full));
  EXPECT_TRUE(rec().Checked(R::RadioButton_Meas));
  EXPECT_TRUE(rec().Checked(R::CheckBox_PrVstd));
  EXPECT_FALSE(rec().Checked(R::CheckBox_ShortAl));
  EXPECT_TRUE(rec().Checked(R::chItogVmVstd));
  reports::WriteReportOptions(ctx());
  EXPECT_EQ(FileLines(), file);
}

TEST_F(ReportOptions, DamagedLinesLeaveTheirControlsAsTheyWere) {
  rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
  rec().SetText(R::TimePickerBeg, QStringLiteral("08:00"));
  rec().SetText(R::DatePickerEnd, QStringLiteral("06.03.2024"));
  rec().SetText(R::TimePickerEnd, QStringLiteral("09:00"));
  rec().SetChecked(R::CheckBox_PrVstd, true);
  // Blanks go before parsing, so the third line becomes 07.03.2024 and " 1 " still ticks. A tick
  // line with other text, such as "yes" or "11", unticks, while a radio code out of range keeps
  // the current choice.
  const QStringList file = {"3/5/2024 AM", "25:99", " 0 7 . 0 3 . 2 0 2 4 ", "", "yes", "9", "0", "-1", "x", "7", " 1 ", "11"};
  home.Write(kReport000, Cp1251Lines(file + QStringList{"1", "1", "junk after the 14th", "1"}));
  reports::ReadReportOptions(ctx());
  EXPECT_EQ(rec().Text(R::DatePickerBeg), QStringLiteral("05.03.2024"));
  EXPECT_EQ(rec().Text(R::TimePickerBeg), QStringLiteral("08:00"));
  EXPECT_EQ(rec().Text(R::DatePickerEnd), QStringLiteral("07.03.2024")) << "blanks are removed first";
  EXPECT_EQ(rec().Text(R::TimePickerEnd), QStringLiteral("09:00"));
  EXPECT_FALSE(rec().Checked(R::CheckBox_PrintBD));
  EXPECT_TRUE(rec().Checked(R::RadioButton2)) << "code 9 leaves the month";
  EXPECT_TRUE(rec().Checked(R::RadioButton_Report));
  EXPECT_TRUE(rec().Checked(R::RadioButton_Cor));
  EXPECT_TRUE(rec().Checked(R::RadioButton_Short));
  EXPECT_TRUE(rec().Checked(R::RadioButton_SumDay));
  EXPECT_TRUE(rec().Checked(R::CheckBox_PrVstd));
  EXPECT_FALSE(rec().Checked(R::CheckBox_ShortAl)) << "only \"1\" ticks";
  EXPECT_TRUE(rec().Checked(R::chItogVmVstd));
}

TEST_F(ReportOptions, AMissingFileLeavesTheDefaultsAndRadioGroupsWriteTheirCodes) {
  reports::ReadReportOptions(ctx());
  EXPECT_TRUE(rec().Checked(R::RadioButton2));
  EXPECT_TRUE(rec().Checked(R::CheckBox_Parameter));
  rec().SetRadio(R::RadioButton1);
  rec().SetRadio(R::RadioButton_Quest);
  rec().SetRadio(R::RadioButton_Gas);
  rec().SetRadio(R::RadioButton_Spec);
  reports::WriteReportOptions(ctx());
  // Skips four date and time lines and the database tick, leaving the five radio codes;
  // RadioButton1 gives the leading "3".
  EXPECT_EQ(FileLines().mid(5, 5), (QStringList{"3", "4", "3", "1", "5"}));
  for (R::Id id : reports::kSubjects) rec().SetChecked(id, false);
  reports::WriteReportOptions(ctx());
  EXPECT_EQ(FileLines().at(7), QStringLiteral("1")) << "a group with none on writes 1";
}

}  // namespace
