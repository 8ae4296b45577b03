/*
 * Checks the report lines that give the standard volume total at the start and at the end of a
 * period, run against a fixture database. A test writes daily rows, sets the form fields and
 * flags, then runs the printing code and compares the returned lines exactly. The start total
 * comes from a stored value or is worked back from the shown total, so rows and flags must be in
 * place before the print runs. The numbers computed on the way are also checked in the shared
 * state.
 */
#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "dbreports/bodies/prev_volumes_bd.h"
#include "dbreports/bodies/vstd_lines.h"
#include "params/model_profile.h"

namespace {

using namespace dbreportstest;

// A day report of 05.03.2024 with "Vстд.об" ticked and the total shown.
class StartTotals : public ::testing::Test {
 protected:
  // The shown total 5000 and today's 10 and 2 are the inputs of the computed start: 5000 - 12 =
  // 4988 before any daily row is subtracted.
  StartTotals() {
    db.Report(R::RadioButton1, "05.03.2024", {}, false);
    db.rec().SetChecked(R::CheckBox_PrVstd, true);
    db.cor().SetVisible(params::LabeledEdit16, true);
    db.cor().SetText(params::LabeledEdit16, "5000");
    db.cor().SetText(params::StaticText18, "10");
    db.cor().SetText(params::StaticText8, "2");
  }
  // Returns only the lines of this run, so one test can call it repeatedly after changing flags or
  // adding rows.
  QStringList Prev() {
    return db.Run([this] { dbreports::PrBdPrevVolumes(db.ctx(), 2); });
  }
  // Columns 9 and 11 are fixed at 10 and 1, which gives the 11.00 in PrevLines. Column 17 is the
  // meter reading and is the same in every row, so it does not show which day was read.
  void Daily(int day, const QString& std, const QString& stdAlarm, const QString& total, const QString& newTotal = "0") {
    db.DayRow(QDate(2024, 3, day), {{9, "10"}, {10, std}, {11, "1"}, {12, stdAlarm}, {17, "555.5"}, {27, total}, {33, newTotal}});
  }
  // The sum is passed as text and not added up here, so the caller states the rounding it expects,
  // such as 9.50 for 9 and 0.5.
  QStringList PrevLines(const char* std, const char* stdAlarm, const char* sum) {
    return {QStringLiteral(u"Объем за прошлый день      | Vраб.+Vраб.авр. =10+1=11.00"),
            QStringLiteral(u"(м.куб.)                   | Vст.у+Vст.у.авр.=") + std + "+" + stdAlarm + "=" + sum,
            QString(), QStringLiteral(u"Показания счетчика на начало 05.03.2024 - 555.5(м.куб)")};
  }
  BodiesDb db;
};

TEST_F(StartTotals, AStoredTotalOfThePreviousDayIsPrintedAndNothingSubtracted) {
  // The leading letter of the stored total is dropped and 1000.5 is printed with two decimals. Had
  // day 5 been subtracted from the shown total, the line would read 4887.00.
  Daily(4, "9", "0.5", "v1000.5");
  Daily(5, "100", "1", "--");
  EXPECT_EQ(Prev(), PrevLines("9", "0.5", "9.50") << QStringLiteral(u"Vстандартный ОБЩИЙ на начало - 1000.50(м.куб)"));
  EXPECT_DOUBLE_EQ(db.st().MeterStartVol, 555.5);
}

// Without a stored total the start is the shown total less today's and every day's standard
// volumes from the start date on.
TEST_F(StartTotals, WithoutAStoredTotalItIsComputedBackFromTheShownTotal) {
  // The row of the 4th only feeds the previous-day lines. The start is 5000 - (10 + 2) - (100 + 1)
  // - (120 + 0) = 4767.
  Daily(4, "9", "0.5", "--");
  Daily(5, "100", "1", "--");
  Daily(6, "120", "0", "--");
  EXPECT_EQ(Prev(), PrevLines("9", "0.5", "9.50") << QStringLiteral(u"Vстандартный ОБЩИЙ на начало - 4767.00(м.куб)"));
  EXPECT_DOUBLE_EQ(db.st().VstdStartVal, 4767);
}

// The newer type prints its stored total as it stands; edition 3 prints no start line; an
// English report only the start line.
TEST_F(StartTotals, NewerTypesEditionsAndLanguages) {
  Daily(4, "9", "0.5", "--", "777.125");
  db.ctx().Part<params::ModelProfile>().NewCorFlag = 1;
  // Index 4 is the line after the four of PrevLines. Three decimals survive here, while the other
  // start totals are cut to two.
  EXPECT_EQ(Prev().value(4), QStringLiteral(u"Vстандартный ОБЩИЙ на начало - 777.125(м.куб)"));
  db.ctx().Part<params::ModelProfile>().NewCorFlag = 0;
  db.ctx().Part<reports::PageSetupState>().LangRep = 3;
  EXPECT_EQ(Prev(), QStringList{}) << "no daily row from the start date: no start line";
  // With a row on the start date the total can be worked back: 5000 - 12 - 101 = 4887.
  Daily(5, "100", "1", "--");
  EXPECT_EQ(Prev(), QStringList{"Standard GENERAL to start - 4887.00(m.cube)"});
  db.ctx().shell.ProgEdition = 3;
  EXPECT_EQ(Prev(), QStringList{});
}

TEST_F(StartTotals, TheEndLines) {
  db.st().VstdEndVal = 1234.567;
  db.st().VstdEndExt = 99.5;
  db.st().EnergyEndExt = 2.5;
  db.ctx().Part<params::ModelProfile>().Set(2, true);
  db.rec().SetChecked(R::CheckBox_Es, true);
  db.Report(R::RadioButton2, "05.03.2024", {}, false);
  // Both printers share one run, so their lines come back in call order. The three state values
  // differ, which shows what each line was printed from.
  const QStringList lines = db.Run([this] {
    dbreports::PrVstdEndValue(db.ctx());
    dbreports::PrVstdEndText(db.ctx());
  });
  EXPECT_EQ(lines, (QStringList{QStringLiteral(u"Vстандартный ОБЩИЙ на конец - 1234.57(м.куб)"),
                                QStringLiteral(u"Vстандартный ОБЩИЙ на конец - 99.50(м.куб)"),
                                QStringLiteral(u"Общий объем энергии на конец - 2.5000(Гкал)")}));
}

}  // namespace
